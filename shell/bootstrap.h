#pragma once

#include <functional>

#include "engine/canvas/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Hometide {

/// The start-up scene's driver: consent, a bounded wait for the remote values, the splash, the first level.
class Bootstrap : public Component {
public:
  static constexpr float kServicesBudget = 4;  ///< Real seconds to wait for Firebase and the remote values.
  static constexpr float kShortestSplash = 3;  ///< Seconds.

  Handle<Picture> loadingImage;
  /// What follows the splash.
  std::function<void()> openFirstLevel;

  static bool IsFirstSession();

protected:
  void OnCreate() override;
  void OnEnable() override;

  void OnFirstFrame() override { StartRoutine(ChangeSceneWhenReady()); }

  void OnDisable() override;

private:
  Routine HandOverConsent();
  Routine ChangeSceneWhenReady();

  Tween _tweener;
  bool _isReady = false;
};

}  // namespace Hometide
