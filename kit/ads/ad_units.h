#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/core/slot.h"

// What each format's unit does whichever mediation serves it: the load state, the reloading, and the events
// that the facade listens to.
namespace Hometide::Wexa {

/// One unit id of the mediation. It reloads by itself, waiting ln(failures + 1) seconds.
class AdBase : public Tracked {
public:
  AdBase(std::string adUnit, bool autoFetch) : _adUnit(std::move(adUnit)), _autoFetch(autoFetch) {}

  /// Ends the unit's routines and subscriptions. A show that is under way completes as failed.
  virtual void Destroy();

  Slot<> OnAdLoaded;
  Slot<> OnAdFailed;

protected:
  virtual void Request() {}

  void AutoRequest();
  void ResetBackoff();
  virtual void OnAdLoadedCallback();
  virtual void OnAdFailedCallback();

  /// The mediation's events are those of a whole format: this subscribes to the ones about this unit.
  template <class... Args, class Handler>
  void OnOwn(Slot<const std::string&, Args...>& event, Handler handler) {
    event.Add(this, [this, handler](const std::string& adUnit, Args... args) {
      if (adUnit == _adUnit) handler(args...);
    });
  }

  const std::string _adUnit;

private:
  Routine Backoff(float seconds);

  bool _autoFetch;
  int _retryCount = 0;
  RoutineId _runner;
};

/// A unit that covers the screen and gives no reward. Each show ends in `OnComplete` or `OnAdFailedToShow`.
class InterstitialAd : public AdBase {
public:
  using AdBase::AdBase;

  virtual bool IsLoaded() const = 0;
  virtual void Show(const std::string& placement) = 0;
  void Destroy() override;

  /// Cleared after each show.
  Slot<> OnComplete;
  Slot<> OnAdFailedToShow;

protected:
  void Complete();
  void OnAdFailedCallback() override;
};

/// An app-open unit loads, shows and ends as an interstitial does.
using AOAd = InterstitialAd;

class RewardedAd : public AdBase {
public:
  using AdBase::AdBase;

  virtual bool IsLoaded() const = 0;

  virtual void Show(const std::string& placement) { _isShowing = true; }

  bool IsShowing() const { return _isShowing; }

  void Destroy() override;

  /// Whether the reward was earned. Cleared after each show.
  Slot<bool> OnComplete;

protected:
  void Complete(bool rewarded);
  void OnAdLoadedCallback() override;
  void OnAdFailedCallback() override;

  bool _isFetching = false;

private:
  bool _isShowing = false;
};

/// The mediation loads and refreshes a banner itself.
class BannerAd : public AdBase {
public:
  explicit BannerAd(std::string adUnit) : AdBase(std::move(adUnit), /*autoFetch=*/false) {}

  virtual void Show() { _isShowing = true; }

  virtual void Hide();
  void Destroy() override;

  /// Is given the height at the next load, and then cleared.
  Slot<float> OnAdShown;

  /// Of any banner.
  static Slot<>& OnBannerShowing();
  static Slot<>& OnBannerHiding();

protected:
  void OnBannerLoadedCallback(float height);
  void OnAdFailedCallback() override;

  bool _isShowing = false;
};

}  // namespace Hometide::Wexa
