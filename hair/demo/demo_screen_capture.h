#pragma once

#include "engine/scene/component.h"

namespace Hometide::Tressora {

/// Saves "screenshot.png" in the data folder whenever `capture` is switched on.
class DemoScreenCapture : public Component {
public:
  int sizeFactor = 1;  ///< Times the screen's size.
  bool capture = false;

protected:
  void OnFrame() override;
};

}  // namespace Hometide::Tressora
