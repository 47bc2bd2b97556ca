/*
 * Turns an opt-in event into analytics parameters: the test, the place and the player's state are
 * read at the moment of sending, and the event's own particulars are added where it has them.
 */
#include "screens/optin/optin_events.h"

#include "kit/analytics/wexa_analytics.h"
#include "kit/config/wexa_game_config.h"
#include "kit/foundation/constants.h"
#include "screens/optin/optin_place.h"
#include "screens/optin/optin_records.h"

namespace Hometide {

void LogOptinEvent(const std::string& testIdentifier, const OptinEvent& event) {
  namespace Keys = Wexa::GlobalConfigKeys;
  const Wexa::WexaGameConfig& config = Wexa::WexaGameConfig::Instance();
  const Wexa::UserData& user = WexaAnalytics::Instance().User();

  ExtraParams parameters{{"test_id", testIdentifier},
                         {"existing_test_id", config.GetStringValueWithOverride(Keys::OptinConfigIDExisting)},
                         {"original_test_id", config.GetStringValueWithOverride(Keys::OptinConfigID)},
                         {"shown_at", NameOf(CurrentTestPlace())}};
  // An empty field is left out altogether, which differs from a warm-up choice of -1, sent as a
  // value.
  if (event.option) parameters.emplace_back("option", *event.option);
  parameters.emplace_back("is_lat", user.AdvertisingIdentifier == Wexa::kZeroAdvertisingId ? 1 : 0);
  // Read from storage, so a show has to be counted before its impression is logged.
  parameters.emplace_back("shown_times", OptinRecords(testIdentifier).ShownAmount());
  if (event.warmupChoice) parameters.emplace_back("warmup_choice", *event.warmupChoice);
  parameters.emplace_back("progress", user.SuccessfulLevels);
  if (event.duration) parameters.emplace_back("duration", *event.duration);
  WexaAnalytics::Instance().LogGenericEventWithParams(event.name, parameters);
}

}  // namespace Hometide
