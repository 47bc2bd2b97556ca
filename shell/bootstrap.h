#pragma once

#include <functional>

#include "engine/canvas/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "platform/firebase.h"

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

  // Checks that the start-up flow does not run by itself.

  /// Gives up strand hair if the graphics driver complains of its storage blocks while this scene lasts.
  Routine ValidateTressoraPlugin();
  /// Gives up strand hair if the run so far has been too slow for it.
  static void ValidateTressoraPluginByFPS();
  /// Reports a remote-config fetch and ends the wait for it.
  void FetchComplete(Firebase::FetchOutcome outcome);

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
  bool _isCompleted = false;
};

}  // namespace Hometide
