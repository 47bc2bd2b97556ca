#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/particle_effect.h"
#include "engine/render/renderer.h"

namespace Hometide {

/// Emits, moves and draws particles. Without a material, billboards are unlit discs and meshes are toy-lit.
/// It has its own random numbers, so effects never change the course of a game. Disabling it clears it.
class ParticleSystem : public Renderer {
public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 spinAxis;
    Color color;
    float size;
    float angle;  ///< Degrees.
    float spin;
    float age;
    float lifetime;
  };

  ParticleEffect effect;

  explicit ParticleSystem(ParticleEffect effect = {}, MaterialRef material = nullptr);

  /// Starts a cycle; a looping system that is emitting carries on. Systems on children follow suit.
  void Play(bool withChildren = true);
  /// Ends emission; the particles live out their time.
  void Stop(bool withChildren = true);
  /// Removes the particles.
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool IsEmitting() const { return _emitting; }

  /// Whether it emits or still has particles.
  bool IsAlive() const { return _emitting || !_particles.empty(); }

  const std::vector<Particle>& Particles() const { return _particles; }

  bool DrawsInstances() const override { return effect.mesh != nullptr; }

  void Collect(DrawList& list) override;

protected:
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

private:
  std::vector<Handle<ParticleSystem>> Family(bool withChildren);
  void AdvanceEmission(float seconds);
  Particle Spawn();
  /// Where a particle starts and which way it goes, in the object's space.
  Ray SampleShape();
  float Pick(ParticleEffect::Range range);
  /// From the space that particles are kept in to the world.
  Mat4 SimulationToWorld() const;
  void BuildBillboards(const Camera& camera);
  void BuildInstances();

  std::vector<Particle> _particles;
  bool _emitting = false;
  float _cycleTime = 0;
  float _owed = 0;  // The fraction of a particle that the rate has yet to emit.
  RandomStream _random;
  MeshRef _billboards = Mesh::Create();
  std::vector<MeshInstance> _instances;
};

}  // namespace Hometide
