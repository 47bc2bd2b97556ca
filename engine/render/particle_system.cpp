/*
 * Simulates particles on the CPU and rebuilds what is drawn at each Collect. Play only resets the
 * emission state; OnLateFrame then moves the particles, removes the expired ones and lets
 * AdvanceEmission add new ones through Emit and Spawn. Particles live in simulation space, which
 * is the world or the object's own space, and SimulationToWorld bridges the difference when
 * drawing. Switching worldSpace while particles are alive therefore reinterprets their positions.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Hometide {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
// Keeps the loop in AdvanceEmission finite: a looping cycle of no length would never use up the
// frame's time.
constexpr float kShortestCycle = 0.01f;

struct ParticleSeeds {
  RandomStream stream;
};

Image Disc() {
  constexpr int kSize = 64;
  Image disc(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Maps pixel centres to -1..1, so the first lies at 0.5 / 32 - 1 = -0.984. The disc is solid
      // up to 0.75 of its radius and fades out at the edge.
      const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
      disc.At(x, y) = Pixel::From({1, 1, 1, 1 - glm::smoothstep(0.75f, 1.0f, distance)});
    }
  }
  return disc;
}

MaterialRef DefaultMaterial(const ParticleEffect& effect) {
  static const TextureRef disc = Texture::CreateLazy(Disc);
  return effect.mesh ? Material::Toy() : Material::Unlit(kWhite, disc);
}

// Interpolates between evenly spaced keys. With three keys, a quarter of the way through life
// gives place 0.5, halfway between the first two; a single key is constant. The clamps keep the
// index valid at the very end.
template <class T>
T OverLife(const std::vector<T>& keys, const ParticleSystem::Particle& particle, T neutral) {
  if (keys.empty()) return neutral;
  const float place = particle.age / particle.lifetime * static_cast<float>(keys.size() - 1);
  const size_t index = std::min(static_cast<size_t>(place), keys.size() - 1);
  return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

Color PresentColor(const ParticleEffect& effect, const ParticleSystem::Particle& particle) {
  Color color = particle.color * OverLife(effect.tintOverLife, particle, kWhite);
  color.a *= OverLife(effect.alphaOverLife, particle, 1.0f);
  return color;
}

float PresentSize(const ParticleEffect& effect, const ParticleSystem::Particle& particle) {
  return particle.size * OverLife(effect.sizeOverLife, particle, 1.0f);
}

}  // namespace

// The base is initialised first, so DefaultMaterial reads the effect before it is moved into the
// member.
ParticleSystem::ParticleSystem(ParticleEffect effect, MaterialRef material)
    : Renderer(material ? std::move(material) : DefaultMaterial(effect)),
      effect(std::move(effect)),
      _random(PerRun<ParticleSeeds>().stream.Next()) {
  castShadows = false;
  receiveShadows = false;
}

std::vector<Handle<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  return object().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
  for (const auto& system : Family(withChildren)) {
    // A looping system that is already emitting keeps its place in the cycle; others start anew.
    // Live particles stay in either case.
    if (system->_emitting && system->effect.looping) continue;
    system->_emitting = true;
    system->_cycleTime = 0;
    system->_owed = 0;
  }
}

// Ends emission only; live particles go on until their lifetime is over.
void ParticleSystem::Stop(bool withChildren) {
  for (const auto& system : Family(withChildren)) system->_emitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
  for (const auto& system : Family(withChildren)) system->_particles.clear();
}

// Particles beyond maxParticles are dropped, not postponed.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && std::ssize(_particles) < effect.maxParticles; ++i)
    _particles.push_back(Spawn());
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (effect.playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop(false);
  Clear(false);
}

void ParticleSystem::OnLateFrame() {
  if (!IsAlive()) return;
  const float seconds = effect.realTime ? Time::RealDelta() : Time::Delta();
  Vec3 gravity = kGravity * effect.gravityModifier;
  // Local particles need gravity in the object's space. The conjugate of a unit quaternion is its
  // inverse, so down stays down in the world however the object is turned.
  if (!effect.worldSpace) gravity = glm::conjugate(object().Rotation()) * gravity;
  // Exponential decay makes the loss from drag independent of the frame rate: a drag of 1 keeps
  // about 37% after one second, in one step or in many.
  const float keptSpeed = std::exp(-effect.drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity = (particle.velocity + gravity * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  // Runs before emission, so that expired particles make room under maxParticles and new ones are
  // not aged in the frame of their birth.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  AdvanceEmission(seconds);
}

void ParticleSystem::AdvanceEmission(float seconds) {
  const float duration = std::max(effect.duration, kShortestCycle);
  // Splits the frame at the ends of cycles. With a duration of 1, a cycle time of 0.9 and a frame
  // of 0.3, the first pass covers 0.1 and a looping effect spends the other 0.2 in the next cycle.
  // Without looping, emission ends there.
  while (_emitting && seconds > 0) {
    const bool endsCycle = _cycleTime + seconds >= duration;
    const float until = endsCycle ? duration : _cycleTime + seconds;
    for (const ParticleEffect::Burst& burst : effect.bursts) {
      // The interval includes its start but not its end, so a burst on the border between two
      // steps fires once. A burst at or beyond the duration does not fire.
      if (burst.time >= _cycleTime && burst.time < until) Emit(burst.count);
    }
    // The fraction carries over to later frames: a rate of 10 over 0.25 seconds owes 2.5, emits 2
    // and keeps 0.5.
    _owed += effect.rate * (until - _cycleTime);
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    seconds = endsCycle ? seconds - (duration - _cycleTime) : 0;
    _cycleTime = endsCycle ? 0 : until;
    _emitting = !endsCycle || effect.looping;
  }
}

float ParticleSystem::Pick(ParticleEffect::Range range) { return _random.Range(range.min, range.max); }

Ray ParticleSystem::SampleShape() {
  const Vec3 axis = glm::normalize(effect.direction);
  // The helper axis must not be parallel to the direction, or the cross product would vanish; y
  // takes over when the direction is close to x.
  const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
  const Vec3 outwards = AngleAxis(Pick({0, 360}), axis) * side;
  switch (effect.shape) {
    case ParticleEffect::Shape::Cone: {
      // The square root spreads particles evenly over the disc: a quarter of them fall within half
      // the radius, which holds a quarter of the area. Tilt grows with the same share, so the
      // outermost particles lean furthest.
      const float share = std::sqrt(_random.Value());
      const float tilt = glm::radians(effect.coneAngle) * share;
      return {outwards * (effect.radius * share), axis * std::cos(tilt) + outwards * std::sin(tilt)};
    }
    case ParticleEffect::Shape::Ring: return {outwards * effect.radius, outwards};
    case ParticleEffect::Shape::Box:
      return {effect.boxSize * (Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f), axis};
    case ParticleEffect::Shape::Sphere: break;
  }
  const Vec3 direction = _random.OnUnitSphere();
  // The cube root does the same for a volume: a random value of 0.125 gives half the radius.
  return {direction * (effect.radius * std::cbrt(_random.Value())), direction};
}

ParticleSystem::Particle ParticleSystem::Spawn() {
  const Mat4 toSimulation = effect.worldSpace ? object().LocalToWorld() : Mat4(1);
  const Ray start = SampleShape();
  const bool spins = effect.spin.min != 0 || effect.spin.max != 0;
  // World-space particles take on the object's matrix once, at birth. The direction has w = 0, so
  // it ignores the object's position but its speed follows the scale. Size uses the length of the
  // x axis alone, which fits uniform scales. The smallest lifetime keeps OverLife from dividing by
  // zero.
  return {.position = Vec3(toSimulation * Vec4(start.origin, 1)),
          .velocity = Vec3(toSimulation * Vec4(start.direction * Pick(effect.speed), 0)),
          .spinAxis = _random.OnUnitSphere(),
          .color = effect.colors.empty() ? kWhite : effect.colors[_random.Next() % effect.colors.size()],
          .size = Pick(effect.size) * glm::length(Vec3(toSimulation[0])),
          .angle = spins ? Pick({0, 360}) : 0,
          .spin = Pick(effect.spin),
          .age = 0,
          .lifetime = std::max(Pick(effect.lifetime), 1e-4f)};
}

Mat4 ParticleSystem::SimulationToWorld() const {
  return effect.worldSpace ? Mat4(1) : object().LocalToWorld();
}

void ParticleSystem::BuildBillboards(const Camera& camera) {
  const Mat4 toWorld = SimulationToWorld();
  // This is 1 for world-space particles, whose size already includes the object's scale from
  // Spawn.
  const float scale = glm::length(Vec3(toWorld[0]));
  const glm::mat3 facing = glm::mat3_cast(camera.object().Rotation());
  MeshData& mesh = _billboards->Edit();
  mesh.vertices.clear();
  mesh.indices.clear();
  for (const Particle& particle : _particles) {
    const float width = PresentSize(effect, particle) * scale;
    // The transpose of a rotation is its inverse, so this expresses the travel in the camera's
    // axes; dropping z leaves the part visible on the screen.
    const Vec2 travel(glm::transpose(facing) * Vec3(toWorld * Vec4(particle.velocity * effect.stretch, 0)));
    const float drawnOut = glm::length(travel);
    const float angle = glm::radians(particle.angle);
    // A stretched billboard points along its travel and ignores its spin angle.
    const Vec2 up = drawnOut > 0 ? travel / drawnOut : Vec2(std::sin(angle), std::cos(angle));
    const Vec3 middle(toWorld * Vec4(particle.position, 1));
    const Color color = PresentColor(effect, particle);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      // Only the length grows: a width of 0.2 with a travel of 0.3 gives a quad 0.5 long.
      const Vec2 offset =
          Vec2(up.y, -up.x) * ((uv.x - 0.5f) * width) + up * ((uv.y - 0.5f) * (width + drawnOut));
      mesh.vertices.push_back(
          {.position = middle + facing * Vec3(offset, 0), .normal = -facing[2], .color = color, .uv = uv});
    }
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
  }
}

void ParticleSystem::BuildInstances() {
  _instances.clear();
  for (const Particle& particle : _particles) {
    // The rotation applies before the translation, so each copy tumbles around its own centre.
    const Mat4 placed = glm::rotate(glm::translate(Mat4(1), particle.position), glm::radians(particle.angle),
                                    particle.spinAxis);
    _instances.push_back(
        {glm::scale(placed, Vec3(PresentSize(effect, particle))), PresentColor(effect, particle)});
  }
}

void ParticleSystem::Collect(DrawList& list) {
  if (_particles.empty()) return;
  if (effect.mesh) {
    BuildInstances();
    list.AddInstances(*effect.mesh, SimulationToWorld(), _instances);
  } else {
    BuildBillboards(list.camera);
    // Needs no matrix, because BuildBillboards has already placed the vertices in the world.
    list.Add({.mesh = _billboards.get()});
  }
}

}  // namespace Hometide
