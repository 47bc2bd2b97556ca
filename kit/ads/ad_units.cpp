/*
 * Keeps the load, retry and show state that the ad formats share. A failed load raises the retry
 * count and schedules another request after a growing wait; a successful one resets it. Subclasses
 * report results through the protected callbacks, which update the state before they raise the
 * public events.
 */
#include "kit/ads/ad_units.h"

#include "engine/core/per_run.h"
#include "kit/foundation/log.h"

namespace Hometide::Wexa {
namespace {

// One pair for all banners, fetched through `PerRun`.
struct BannerEvents {
  Slot<> showing;
  Slot<> hiding;
};

/// A handler that subscribes anew is kept for the next time.
template <class... Args>
void RaiseAndClear(Slot<Args...>& event, Args... args) {
  std::exchange(event, Slot<Args...>())(args...);
}

}  // namespace

void AdBase::Destroy() {
  _autoFetch = false;
  Expire();
}

void AdBase::AutoRequest() {
  if (!_autoFetch) return;
  // Stops the pending request first, so that at most one is waiting.
  _runner.Stop();
  // No failures give no wait, one gives about 0.7 s and three about 1.4 s.
  _runner = RunRoutine(this, Backoff(std::log(static_cast<float>(_retryCount) + 1)));
}

void AdBase::ResetBackoff() {
  _runner.Stop();
  _retryCount = 0;
}

Routine AdBase::Backoff(float seconds) {
  if (seconds > 0) {
    Log::Debug("Backoff", "Backing off for {}s: {}", seconds, _adUnit);
    co_await Wait(seconds);
    Log::Debug("Backoff", "Requesting ad {} after {}s", _adUnit, seconds);
  }
  Request();
}

void AdBase::OnAdLoadedCallback() {
  ResetBackoff();
  OnAdLoaded();
}

void AdBase::OnAdFailedCallback() {
  // Counted before the request is scheduled, or the first retry would not wait.
  ++_retryCount;
  AutoRequest();
  OnAdFailed();
}

void InterstitialAd::Destroy() {
  AdBase::Destroy();
  OnAdFailedToShow();
}

void InterstitialAd::Complete() {
  RaiseAndClear(OnComplete);
  ResetBackoff();
  AutoRequest();
}

void InterstitialAd::OnAdFailedCallback() {
  AdBase::OnAdFailedCallback();
  OnAdFailedToShow();
}

void RewardedAd::Destroy() {
  AdBase::Destroy();
  Complete(false);
}

void RewardedAd::Complete(bool rewarded) {
  // Cleared first, so a handler already sees the ad as over.
  _isShowing = false;
  RaiseAndClear(OnComplete, rewarded);
}

void RewardedAd::OnAdLoadedCallback() {
  _isFetching = false;
  AdBase::OnAdLoadedCallback();
}

void RewardedAd::OnAdFailedCallback() {
  // Cleared before the base call, which may request again at once.
  _isFetching = false;
  AdBase::OnAdFailedCallback();
}

void BannerAd::Hide() {
  _isShowing = false;
  OnBannerHiding()();
}

void BannerAd::Destroy() {
  AdBase::Destroy();
  // The qualified name runs this class's `Hide` even where a subclass overrides it.
  BannerAd::Hide();
}

Slot<>& BannerAd::OnBannerShowing() { return PerRun<BannerEvents>().showing; }

Slot<>& BannerAd::OnBannerHiding() { return PerRun<BannerEvents>().hiding; }

void BannerAd::OnBannerLoadedCallback(float height) {
  RaiseAndClear(OnAdShown, height);
  if (_isShowing) OnBannerShowing()();
}

void BannerAd::OnAdFailedCallback() {
  AdBase::OnAdFailedCallback();
  // `_isShowing` stays set, so the next successful load announces the banner again.
  OnBannerHiding()();
}

}  // namespace Hometide::Wexa
