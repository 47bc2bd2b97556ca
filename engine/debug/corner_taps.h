#pragma once

namespace Hometide {

/// Watches for three quick taps in the bottom left corner, with no touch elsewhere between them.
class CornerTaps {
public:
  /// Call it once a frame. True in the frame in which the third tap lifts.
  bool Completed();

private:
  int _taps = 0;
  float _deadline = 0;  ///< Real time by which the last tap must have lifted.
};

}  // namespace Hometide
