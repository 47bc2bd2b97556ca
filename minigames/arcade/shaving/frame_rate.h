#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace Hometide::ShavingGame {

/// The frame rate over the last few frames.
class FPSCounter : public Component {
public:
  int frameRange = 60;

  /// A frame that took no time is not counted.
  void AddFrame(float seconds);
  int AverageFPS() const;

protected:
  void OnLateFrame() override;

private:
  std::deque<int> _rates;
};

/// Writes the average of its object's counter to its object's label, in a colour that rates it.
class FPSDisplay : public Component {
protected:
  void OnFrame() override;
};

}  // namespace Hometide::ShavingGame
