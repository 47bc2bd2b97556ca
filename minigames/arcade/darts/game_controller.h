#pragma once

#include <vector>

#include "engine/spline/spline.h"
#include "minigames/arcade/darts/dart_controller.h"
#include "minigames/arcade/darts/hand_ik.h"
#include "minigames/kit/pointer_relay.h"

namespace Hometide::Dart {

/// Moves the crosshair along its path, throws a dart at it on each tap, and keeps the score.
class GameController : public Component {
public:
  float currentSpeed = 1;        ///< Of the crosshair, in units per second.
  float currentRotateSpeed = 0;  ///< Of its path, in degrees per second.
  EndOfPath endOfPath = EndOfPath::Loop;
  float gravity = -10;
  float successScore = 40;

  Handle<MiniGame::InputReceiver> inputReceiver;
  Handle<Object> crosshair;
  Handle<Spline> crosshairPath;
  std::vector<Handle<DartController>> darts;  ///< Not yet handed out; the last goes first.
  Handle<Object> dartPosition;
  Handle<HandIK> handIK;

  /// With the dart and its points.
  Slot<DartController&, float> onDartCounted;

  float Score() const { return _score; }

  bool HasDartInHand() const { return static_cast<bool>(_currentDart); }

protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

private:
  void PrepareDart();
  void PointerDown(const PointerEvent&);
  void ThrowDart();
  void DartTriggeredPoint(DartController& dart, const PointArea* area);
  void ShowScore();

  int _dartCount = 0;  // not yet counted
  float _score = 0;
  float _distanceTravelled = 0;
  Handle<DartController> _currentDart;
};

}  // namespace Hometide::Dart
