#pragma once

#include <functional>
#include <string>

#include "template/singleton_behaviour.h"

namespace Hometide {

/// Connects the result screens' buttons to the advertisements and to the level sequencer.
class TessarySetup : public SingletonBehaviour<TessarySetup> {
public:
  static constexpr float kInterstitialDelay = 0.25f;  ///< Real seconds.
  static constexpr int kRateUsShowLevel = 3;

  /// A load hook, after the first scene.
  static void Initialize();

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLevelClosed() override;

private:
  void BindResultButtons();
  void BindAdTriggers();
  Routine ShowInterstitial(std::string placement, std::function<void()> onComplete);
  void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onResult);

  bool _skipNextInterstitial = false;
  /// An advertisement that outlasts its level must not end the next one.
  int _levelsClosed = 0;
};

}  // namespace Hometide
