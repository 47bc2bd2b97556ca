/*
 * Routes messages from the platform, each a method name with one text argument, to the analytics,
 * the app-open ads and the event tracker. ReceivePlatformMessage is the way in. Dispatch compares
 * the name exactly and throws for one it does not know, and the entry point turns the exception
 * into a logged error.
 */
#include "kit/analytics/events.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/app_open/app_open_ads.h"
#include "kit/foundation/log.h"
#include "kit/foundation/string_utils.h"
#include "kit/tracker/wexa_grpc.h"
#include "kit/wexa.h"

namespace Hometide::Wexa {
namespace {

void LogLineItem(const std::string& json, bool success) {
  WexaAnalytics& analytics = WexaAnalytics::Instance();
  // The JSON is parsed only for a sampled user; for others the argument is not looked at.
  if (analytics.IsSamplingUser()) analytics.LogLineItemEvent(StepbackFillEvent::FromJson(json), success);
}

void Dispatch(std::string_view method, const std::string& argument) {
  if (method == "TriggerOnPause") {
    Log::Debug(method, "--> applicationWillResignActive");
    WexaAnalytics::Instance().HandleApplicationOnBackground(true);
  } else if (method == "ApplicationWillEnterForeground") {
    Log::Debug(method, "--> applicationWillEnterForeground");
    WexaAnalytics::Instance().HandleApplicationOnBackground(false);
  } else if (method == "ApplicationWillTerminate") {
    Log::Debug(method, "--> applicationWillTerminate");
  } else if (method == "ApplicationDidBecomeActive") {
    TryShowAOAdsAfterBecomingActive();
  } else if (method == "OnLineItemFilled") {
    Log::Debug(method, "<-- {}", argument);
    LogLineItem(argument, true);
  } else if (method == "OnLineItemFailed") {
    LogLineItem(argument, false);
  } else if (method == "OnLineItemExpired") {
    Log::Debug(method, "<-- {}", argument);
    AnalyticsGRPC::Send(AdExpiredEvent(argument));
  } else if (method == "ATTAuthorizationStatusChanged") {
    if (!StringUtils::ParseInt(argument)) Log::Error(method, "Unable to parse ATT status");
  } else if (method != "ApplicationDidEnterBackground" && method != "OnAdLoad") {
    // The two names excluded above are known messages that need no action, so they must not end
    // here as errors.
    throw std::invalid_argument("there is no such handler");
  }
}

}  // namespace

void ReceivePlatformMessage(std::string_view method, const std::string& argument) {
  // A failed message is dropped alone: the exception stops here and does not reach the caller.
  try {
    Dispatch(method, argument);
  } catch (const std::exception& error) {
    Log::Error(method, "Dropping a platform message: {}", error.what());
  }
}

}  // namespace Hometide::Wexa
