#pragma once

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/sprite.h"

namespace Hometide::MiniGame {

/// The counters of a throwing game: an icon for each shot left, and one for each score still needed.
class ShotIcons {
public:
  /// Adds the two rows below the top bar. A row of none is left out.
  void AddIcons(Object& canvas, const Sprite& shot, int shotCount, int successCount);

  /// Hides a shot icon. Returns how many are left.
  int UIIconRemove();
  /// Lights a success icon. Returns how many are still unlit.
  int CheckSuccess();

  int BallsCount() const { return static_cast<int>(_ballUIIcons.size()); }

  int SuccessCount() const { return static_cast<int>(_successIcons.size()); }

private:
  std::vector<Handle<CanvasGroup>> _ballUIIcons;
  std::vector<Handle<CanvasGroup>> _successIcons;
};

}  // namespace Hometide::MiniGame
