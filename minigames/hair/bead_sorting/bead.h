#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace Hometide::BeadSortingGame {

inline constexpr std::string_view kBeadTag = "Paper";

/// One bead. It is heavier in its own sector, so that the others do not knock it out.
class Bead : public Component {
public:
  static constexpr float kSettledMassFactor = 10;

  Handle<Renderer> renderer;  ///< The part that takes the colour.
  int ColorIndex = 0;
  /// How many of its own sector's triggers it is in.
  int CorrectColorZoneTriggerCount = 0;

  /// The bead that a collider belongs to, or null.
  static Bead* Of(const Collider& collider);

  void Initialize(MaterialRef material, int colorIndex);

  RigidBody& Rigidbody() const { return object().Require<RigidBody>(); }

  bool IsHeldByTube() const { return _isHeldByTube; }

  bool IsInCorrectColorZone() const { return _isInCorrectColorZone; }

  void SetHeldByTube(bool held);
  void SetInCorrectColorZone(bool inside);

protected:
  void OnCreate() override { _normalMass = Rigidbody().mass; }

private:
  void UpdateMass();

  float _normalMass = 1;
  bool _isHeldByTube = false;
  bool _isInCorrectColorZone = false;
};

/// Gives a bead the picture of a random animal.
class CandyWithAnimal : public Component {
public:
  Handle<Renderer> renderer;
  std::vector<TextureRef> animals;

protected:
  void OnFirstFrame() override;
};

}  // namespace Hometide::BeadSortingGame
