#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tween.h"
#include "minigames/hair/combing/comb_driver.h"

namespace Hometide::AndroidHairCombing {

/// Combs a mesh whose blend shapes hold its tangles. The path is divided into slots; the last slot has the
/// first blend shape.
class TestHairCombing : public HairCombingGame::CombDriver {
public:
  float scissorsRadius = 0.1f;  ///< The comb's reach, as a share of the path.
  float blendSpeed = 60;        ///< The weight that a stroke takes from a slot.

  Handle<SkinnedMeshRenderer> hair;
  std::vector<float> blendShapesNormalizedT;  ///< Where on the path each slot is.

protected:
  Routine ShowHair() override;
  void Stroke() override;
  void OnFrame() override;

private:
  struct CombSlot {
    float weight = 100;  ///< What its blend shape is heading for.
    Tween tween;
  };

  int ShapeOf(size_t slot) const { return static_cast<int>(_slots.size() - 1 - slot); }

  void TweenBlendShape(size_t slot, float target);

  std::vector<CombSlot> _slots;
};

}  // namespace Hometide::AndroidHairCombing
