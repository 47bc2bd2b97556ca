#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"

namespace Hometide::HairCuttingGame {

/// Makes the girl blink now and then: every 1.5 to 4 s the eyes close and open again, quickly.
class GirlBlink : public Component {
public:
  Handle<SkinnedMeshRenderer> body;  ///< Its blend shape 1 closes the eyes.

protected:
  void OnFirstFrame() override { StartRoutine(Blink()); }

private:
  Routine Blink();
};

}  // namespace Hometide::HairCuttingGame
