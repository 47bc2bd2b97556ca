#pragma once

#include "engine/canvas/label.h"

namespace Hometide {

/// The mean frame rate over the last frames.
class FPSCounter : public Component {
public:
  int frameRange = 60;

  int AverageFPS() const { return _averageFps; }

protected:
  void OnFrame() override;

private:
  std::vector<int> _fpsBuffer;
  size_t _fpsBufferIndex = 0;
  int _averageFps = 0;
};

/// Shows the rate of the `FPSCounter` on its object, in two digits.
class FPSDisplay : public Component {
public:
  struct FPSColor {
    Color color;
    int minimumFps = 0;
  };

  Handle<Label> averageFPSLabel;
  std::vector<FPSColor> coloring;  ///< From the highest rate down.

protected:
  void OnFrame() override;
};

/// A line of small print in the top left corner, with the smoothed frame time.
class FPSDisplayer : public Component {
protected:
  void OnCreate() override;
  void OnFrame() override;

private:
  Handle<Label> _label;
  float _deltaTime = 0;
};

}  // namespace Hometide
