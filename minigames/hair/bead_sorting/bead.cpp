/*
 * Finds the bead behind a collider through the tag that Initialize sets, and derives the bead's
 * mass from two flags that the tube and the sectors change.
 */
#include "minigames/hair/bead_sorting/bead.h"

#include "template/helpers/extension_functions.h"

namespace Hometide::BeadSortingGame {

Bead* Bead::Of(const Collider& collider) {
  const RigidBody* body = collider.AttachedBody();
  return body && body->object().tag == kBeadTag ? body->object().Get<Bead>() : nullptr;
}

void Bead::Initialize(MaterialRef material, int colorIndex) {
  ColorIndex = colorIndex;
  object().SetTag(kBeadTag);
  renderer->SetMaterial(std::move(material));
}

void Bead::SetHeldByTube(bool held) {
  _isHeldByTube = held;
  UpdateMass();
}

void Bead::SetInCorrectColorZone(bool inside) {
  _isInCorrectColorZone = inside;
  UpdateMass();
}

void Bead::UpdateMass() {
  // Worked out afresh from the normal mass, so repeated calls never compound: a mass of 1 becomes
  // 10 at home and 1 again while the tube holds the bead.
  Rigidbody().mass = _normalMass * (_isInCorrectColorZone && !_isHeldByTube ? kSettledMassFactor : 1);
}

void CandyWithAnimal::OnFirstFrame() { renderer->OwnMaterial().SetTexture(GetRandomElement(animals)); }

}  // namespace Hometide::BeadSortingGame
