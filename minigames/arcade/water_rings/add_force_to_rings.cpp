/*
 * While Input::Pressed() holds, a frame pushes the listed rings with one impulse each, then plays
 * the jet, thumbs and haptics to match.
 */
#include "minigames/arcade/water_rings/add_force_to_rings.h"

#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "template/helpers/extension_functions.h"

namespace Hometide::WaterRing {

void AddForceToRings::AddExplosiveForceToRings() {
  for (const auto& ring : ringsInfluencedByPushing) {
    ring->AddExplosionForce(explosionForce, object().Position(), explosionRadius, upwardsModifier,
                            ForceMode::Impulse);
  }
}

void AddForceToRings::OnFrame() {
  buttonAnim->SetBool(kPushed, Input::Pressed());
  if (!Input::Pressed()) return;
  AddExplosiveForceToRings();
  particleSystem->Play();
  for (const auto& hand : thumbs) {
    // A new press may catch the thumb still rising from the last; the old tween would pull the
    // same blend shape the other way.
    KillTweens(*hand);
    TweenBlendShapeWeight(*hand, 0, 100, 0.08f).OnComplete([&skin = *hand] {
      TweenBlendShapeWeight(skin, 0, 0, 0.4f);
    });
  }
  Haptics::Play(Haptic::MediumImpact);
}

}  // namespace Hometide::WaterRing
