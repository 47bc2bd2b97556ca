/*
 * Sends events to Firebase and looks after the push token and the installation id. LogEvent
 * converts the parameters and sends at once, which is the way of the ad events. Rating and video
 * events go through LogEventWithAbGroup, which waits for the player's group and then calls
 * LogEvent, so they can arrive after events logged later. The token of an earlier run is read back
 * in the constructor, while the installation id stays empty until Firebase answers the request
 * made in Init.
 */
#include "kit/analytics/firebase_handler.h"

#include "kit/analytics/wexa_analytics.h"
#include "kit/config/wexa_game_config.h"
#include "kit/foundation/constants.h"
#include "kit/foundation/settings_storage.h"
#include "kit/foundation/string_utils.h"
#include "kit/settings.h"
#include "platform/firebase.h"

namespace Hometide::Wexa {
namespace {

using StringUtils::GetAdType;
using StringUtils::OneOrZero;

constexpr size_t kLongestParameter = 100;  // characters that Firebase accepts in a value

Firebase::Parameter ToFirebase(const std::string& name, const ParameterValue& value) {
  return std::visit(
      [&]<class T>(const T& typed) -> Firebase::Parameter {
        // Floating point has to be tested first, because is_signed_v holds for float and double
        // too.
        if constexpr (std::is_floating_point_v<T>) {
          return {name, double{typed}};
        } else if constexpr (std::is_signed_v<T>) {
          return {name, int64_t{typed}};
        } else {
          // Text and bool end here. A bool is not a signed type, so it goes as "True" or "False"
          // and not as a number.
          return {name, ParameterText(value)};
        }
      },
      value);
}

}  // namespace

FirebaseHandler::FirebaseHandler() : _fcmToken(SettingsStorage::GetString(Constants::FCMToken)) {}

void FirebaseHandler::Init() {
  Firebase& firebase = Firebase::Instance();
  // Removing first keeps a second Init from registering the handler twice, and drops it if push
  // notifications are now off.
  firebase.onTokenReceived.Remove(this);
  if (Settings::Instance().UsePushNotifications) {
    firebase.onTokenReceived.Add(this, &FirebaseHandler::OnFirebaseTokenReceived);
  }
  firebase.RequestInstallationId([self = Handle(this)](std::optional<std::string> id) {
    // The answer may come after this handler is gone, hence the handle. Without an id the old
    // value stays.
    if (!self || !id) return;
    self->_instanceId = *id;
    Log::Debug("Init", "Firebase Instance ID: {}", *id);
  });
}

void FirebaseHandler::OnFirebaseTokenReceived(const std::string& token) {
  _fcmToken = token;
  SettingsStorage::SetString(Constants::FCMToken, token);
  // The token is kept whatever its length, but one of 101 characters is not logged, as Firebase
  // would not accept it as a value.
  if (token.size() <= kLongestParameter) {
    WexaAnalytics::Instance().LogGenericEventWithParams("fcm_token_received", {{"token", token}});
  }
}

void FirebaseHandler::LogEvent(const std::string& name, const ExtraParams& parameters) const {
  std::vector<Firebase::Parameter> typed;
  for (const auto& [key, value] : parameters) typed.push_back(ToFirebase(key, value));
  Firebase::Instance().LogEvent(name, typed);
}

void FirebaseHandler::LogEventWithAbGroup(std::string name, ExtraParams parameters,
                                          std::string groupKey) const {
  // The routine may go on after the caller has returned, so it captures copies of the name,
  // parameters and key.
  RunRoutine(this, AsRoutine([=, this]() -> Routine {
               const std::string group = co_await WexaAnalytics::GetUserAbGroupAsync();
               LogEvent(name, Joined(parameters, {{groupKey, group}}));
             }));
}

// One impression makes two or three events: one named after the format, "realtime_ad_impression"
// if the remote setting is 1, and "ad_impression".
void FirebaseHandler::LogAdImpression(AdUnitType type, const AdInfo& ad,
                                      const std::string& rewardedPlace) const {
  ExtraParams impression = {{"network", ad.networkName},
                            {"revenue", ad.revenue},
                            {"placement_id", ad.networkPlacement},
                            {"creative_id", ad.creativeIdentifier}};
  // The place is added for rewarded ads alone, and left out when it is empty.
  if (type == AdUnitType::Rewarded && !rewardedPlace.empty())
    impression.emplace_back("rewarded_place", rewardedPlace);
  LogEvent(GetAdType(type) + "_impression", impression);

  // Shared by both events below, so they report the same amount and currency.
  const ExtraParams revenue = {{"value", ad.revenue}, {"currency", "USD"}};
  if (WexaGameConfig::Instance().GetIntValueWithOverrideOrUnset(GlobalConfigKeys::UseRealtimeAdImpression) ==
      1) {
    LogEvent("realtime_ad_impression", revenue);
  }
  const ExtraParams source = {{"ad_platform", "AppLovin"},
                              {"ad_source", ad.networkName},
                              {"ad_unit_name", ad.adUnitIdentifier},
                              {"ad_format", ad.adFormat}};
  LogEvent("ad_impression", Joined(source, revenue));
}

// Differs from the tracker's StepbackFill: the ad type goes as the line item has it, and
// "stepback" is included.
void FirebaseHandler::LogLineItemEvent(const StepbackFillEvent& fill, bool success) const {
  LogEvent("line_item_request", {{"ad_type", fill.AdType},
                                 {"stepback", fill.Stepback},
                                 {"previous_fill_index", fill.PreviousFillIndex},
                                 {"fill_index", fill.FillIndex},
                                 {"is_lat", OneOrZero(fill.IsLat)},
                                 {"network", fill.Network},
                                 {"line_item_name", fill.LineItemName},
                                 {"current_floor", fill.CurrentFloor},
                                 {"previous_floor", fill.PreviousFloor},
                                 {"duration", fill.Duration},
                                 {"status", OneOrZero(success)}});
}

void FirebaseHandler::LogRateUs(const std::string& showReason) const {
  LogEventWithAbGroup("rate_us", {{"show_reason", showReason}});
}

void FirebaseHandler::SendVideoAvailableEvent(const VideoAdReport& report) const {
  LogVideoEvent("video_ads_available", report);
}

void FirebaseHandler::SendVideoStartedEvent(const VideoAdReport& report) {
  _videoStarted = true;
  LogVideoEvent("video_ads_started", report);
}

void FirebaseHandler::SendVideoWatchEvent(const VideoAdReport& report) {
  // Reads and clears the flag in one step. Start, watch, watch logs one watch; a watch before any
  // start logs none.
  if (std::exchange(_videoStarted, false)) LogVideoEvent("video_ads_watch", report);
}

// Gives the three video events the same keys, so that they can be compared.
void FirebaseHandler::LogVideoEvent(const std::string& name, const VideoAdReport& report) const {
  LogEventWithAbGroup(name, {{"ad_type", GetAdType(report.type)},
                             {"placement", report.placement},
                             {"result", report.result},
                             {"connection", OneOrZero(report.connection)}});
}

}  // namespace Hometide::Wexa
