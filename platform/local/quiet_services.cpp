/*
 * Makes the quiet services and gives the answers that callers wait for, each a frame later. Those
 * with a callback go through AnswerLater, while the review flow waits inside its own coroutines.
 */
#include "platform/local/quiet_services.h"

#include "platform/local/answer_later.h"
#include "platform/local/system_locale.h"

namespace Hometide {

std::unique_ptr<AndroidBridge> AndroidBridge::MakeLocal() { return std::make_unique<LocalAndroidBridge>(); }

std::unique_ptr<Attribution> Attribution::MakeLocal() { return std::make_unique<LocalAttribution>(); }

std::unique_ptr<HeaderBidding> HeaderBidding::MakeLocal() { return std::make_unique<LocalHeaderBidding>(); }

std::unique_ptr<SocialEvents> SocialEvents::MakeLocal() { return std::make_unique<LocalSocialEvents>(); }

std::unique_ptr<StoreReview> StoreReview::MakeLocal() { return std::make_unique<LocalStoreReview>(); }

std::string LocalAndroidBridge::DefaultLocale() const { return SystemLocale(); }

void LocalHeaderBidding::RequestBid(Kind kind, Vec2i size, const std::string& slotId,
                                    std::function<void(Bid)> done) {
  // The callback runs without a bid too, so a caller that holds its ad load back until then can go
  // on.
  AnswerLater(this, [done] { done({.succeeded = false, .payload = "No bid"}); });
}

void LocalSocialEvents::Initialize(std::function<void()> done) {
  AnswerLater(this, [this, done] {
    // Set before `done`, so that a callback that asks IsInitialized() gets true.
    _initialized = true;
    done();
  });
}

Task<StoreReview::Prepared> LocalStoreReview::RequestReviewFlow() {
  co_await NextFrame();
  co_return {.info = "local"};
}

Task<std::string> LocalStoreReview::LaunchReviewFlow(std::string info) {
  co_await NextFrame();
  co_return "";
}

}  // namespace Hometide
