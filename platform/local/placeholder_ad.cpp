#include "platform/local/placeholder_ad.h"

namespace Hometide {

Task<bool> PlaceholderAd::Play() {
  co_await WaitReal(kSeconds);
  co_return true;
}

void BuildPlaceholderAd(Object& object, bool rewarded) { object.Add<PlaceholderAd>(); }

void BuildPlaceholderBanner(Object& object) { object.name = "PlaceholderBanner"; }

}  // namespace Hometide
