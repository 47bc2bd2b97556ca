/*
 * Declares services that accept their calls and do next to nothing. Setters and loggers have empty
 * bodies, getters give fixed values or the system's locale, and requests answer a frame later. The
 * one piece of state here is whether the social events have been initialized.
 */
#pragma once

#include "platform/android_bridge.h"
#include "platform/attribution.h"
#include "platform/header_bidding.h"
#include "platform/social_events.h"
#include "platform/store_review.h"

// The services that have nothing to do on a desktop but to answer in the right order.
namespace Hometide {

class LocalAndroidBridge : public AndroidBridge {
public:
  std::string SimOperatorName() const override { return ""; }

  std::string DefaultLocale() const override;

  // The same locale as the default one, and so never nullopt.
  std::optional<std::string> ActivityLocale() const override { return DefaultLocale(); }

  int64_t LongVersionCode() const override { return 1; }

  void StartService(const std::string& url, const std::string& data) override {}

  bool IsAppInstalled(const std::string& appId) const override { return false; }
};

// Keeps nothing, so its calls may come in any order and any number of times.
class LocalAttribution : public Attribution {
public:
  void Initialize(const std::string& devKey, const std::string& appId, bool debug) override {}

  void StartAdRevenue(bool debug) override {}

  void Start() override {}

  std::string UserId() const override { return ""; }

  void LogAdRevenue(const AdRevenue& revenue) override {}

  void Log(const std::string& tag, const std::string& message) override {}
};

// Drops the options, so a bid can be requested with or without Initialize.
class LocalHeaderBidding : public HeaderBidding {
public:
  void Initialize(const Options& options) override {}

  void RequestBid(Kind kind, Vec2i size, const std::string& slotId, std::function<void(Bid)> done) override;
};

class LocalSocialEvents : public SocialEvents {
public:
  void SetLimitEventUsage(bool limit) override {}

  void Initialize(std::function<void()> done) override;

  bool IsInitialized() const override { return _initialized; }

  void ActivateApp() override {}

  void LogAppEvent(const std::string& name) override {}

private:
  // Turns true a frame after Initialize, not within it, and never goes back.
  bool _initialized = false;
};

// Carries nothing from one step to the next: LaunchReviewFlow takes whatever `info` it is given.
class LocalStoreReview : public StoreReview {
public:
  Task<Prepared> RequestReviewFlow() override;
  Task<std::string> LaunchReviewFlow(std::string info) override;
};

}  // namespace Hometide
