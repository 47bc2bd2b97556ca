/*
 * Fills the request messages from the device, the stored settings and the user data as they are at
 * the moment of the call. The three device reports get their common fields from one template and
 * then add their own, while the consent request is filled by hand. Nothing is cached here, so the
 * advertising identifier must be set in the user data before a request is built.
 */
#include "kit/config/requests.h"

#include "kit/analytics/wexa_analytics.h"
#include "kit/device/device_utils.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/log.h"
#include "kit/foundation/settings_storage.h"
#include "kit/foundation/string_utils.h"
#include "platform/device.h"

namespace Hometide::Wexa {
namespace {

// Sent as the floors' configuration ID for a player whom an earlier answer marked as sampled.
constexpr int kSampledStepbackConfigId = 99;

const UserData& User() { return WexaAnalytics::Instance().User(); }

// An identifier that is still empty goes out as `kZeroAdvertisingId`, so the services get that
// constant and not a blank field.
std::string AdvertisingId() {
  return User().AdvertisingIdentifier.empty() ? kZeroAdvertisingId : User().AdvertisingIdentifier;
}

/// The three reports name these fields alike, under different numbers.
template <class Request>
Request MakeDeviceReport() {
  using StringUtils::ValidUtf8;
  // The setters are called by name, so differing field numbers do not matter, but a request type
  // that lacks one of these fields does not compile here.
  Request request;
  request.set_app_bundle_id(DeviceDataUtil::BundleId());
  request.set_os(DeviceDataUtil::Platform());
  request.set_build_number(DeviceDataUtil::BuildNumber());
  request.set_app_bundle_version(DeviceDataUtil::AppVersion());
  request.set_sdk_version(DeviceDataUtil::SDKVersion());
  request.set_device_id(DeviceDataUtil::DeviceId());
  request.set_game_id(DeviceDataUtil::GameId());
  request.set_user_id(User().UserId);
  request.set_language(Device::Instance().Facts().language);
  request.set_is_tablet(DeviceUtils::IsTablet());
  // Protobuf text fields are meant to hold UTF-8, and the carrier, locale, model and system
  // version come from the device, so they pass through `ValidUtf8` first.
  request.set_isp(ValidUtf8(DeviceUtils::GetCarrier()));
  request.set_locale(ValidUtf8(DeviceUtils::GetLocale()));
  request.set_device_model(ValidUtf8(Device::Instance().Facts().model));
  request.set_device_os_version(ValidUtf8(DeviceDataUtil::OsVersion()));
  // Goes out as decimal text: an offset of 7200 seconds is sent as "7200".
  request.set_timezone_offset(std::to_string(Device::Instance().TimezoneOffsetSeconds()));
  request.set_free_diskpace(StringUtils::ToText(DeviceUtils::GetFreeDiskspace()));
  request.set_total_diskspace(StringUtils::ToText(DeviceUtils::GetTotalDiskspace()));
  // The enum is sent as its number, so its numbering is part of what the service relies on and
  // must not be reordered.
  request.set_att_status(static_cast<int>(DeviceUtils::GetAuthorizationTrackingStatus()));
  request.set_advertising_id(AdvertisingId());
  return request;
}

}  // namespace

ConfigApi::GetConfigRequest MakeConfigRequest() {
  auto request = MakeDeviceReport<ConfigApi::GetConfigRequest>();
  const WexaGameConfig& config = WexaGameConfig::Instance();
  // The order of the cases is their precedence. An override of "12" sends 12, even for a player
  // who was sampled before. Without an override, a sampled player keeps asking for the sampled
  // configuration. Only a player with neither reports eligibility for sampling, which is true in
  // the first session alone.
  if (config.HasStepbackRemoteConfigOverride()) {
    // The check above has already parsed the override as an integer, so this getter, which throws
    // on any other text, finds a readable one as long as Firebase's value stays the same.
    request.set_stepback_config_id(config.GetIntValueWithOverride(GlobalConfigKeys::StepbackConfigId));
  } else if (SettingsStorage::HasKey(Constants::WasStepbackSamplingUser)) {
    request.set_stepback_config_id(kSampledStepbackConfigId);
    Log::Debug(
        "Fetch",
        "Setting stepback config (because user was stepback sampling user before and session num is {})) "
        "ID from WexaGameConfig to {}",
        User().AmountSession, kSampledStepbackConfigId);
  } else {
    request.set_eligible_for_stepback_sampling(WexaAnalytics::Instance().IsFirstSession());
  }
  return request;
}

PostInitApi::PostInitRequest MakePostInitRequest() {
  auto request = MakeDeviceReport<PostInitApi::PostInitRequest>();
  request.set_first_event_timestamp(User().FirstTouchTimestamp);
  return request;
}

PostInitApi::GetConversionValueRequest MakeConversionValueRequest(const ConversionTotals& totals) {
  auto request = MakeDeviceReport<PostInitApi::GetConversionValueRequest>();
  request.set_first_event_timestamp(User().FirstTouchTimestamp);
  request.set_sum_revenue(totals.revenue);
  request.set_sum_banner_revenue(totals.bannerRevenue);
  request.set_sum_interstitial_revenue(totals.interstitialRevenue);
  request.set_sum_rewarded_revenue(totals.rewardedRevenue);
  request.set_sum_banner_impressions(totals.bannerImpressions);
  request.set_sum_interstitial_impressions(totals.interstitialImpressions);
  request.set_sum_rewarded_impressions(totals.rewardedImpressions);
  request.set_level_events(totals.levelEvents);
  request.set_successful_level_events(totals.successfulLevelEvents);
  // Narrowed from double to the field's float, which keeps about seven significant digits.
  request.set_sum_iap_revenue(static_cast<float>(totals.iapRevenue));
  request.set_iap_currency(StringUtils::ValidUtf8(totals.iapCurrency));
  return request;
}

// Does not use the shared template, so the user ID, device ID and locale are not sent along with
// the consent answer.
GdprApi::GiveConsentRequest MakeConsentRequest(bool adsConsent) {
  GdprApi::GiveConsentRequest request;
  request.set_ads_consent(adsConsent);
  request.set_app_bundle_id(DeviceDataUtil::BundleId());
  request.set_advertising_id(AdvertisingId());
  return request;
}

}  // namespace Hometide::Wexa
