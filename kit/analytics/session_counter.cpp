/*
 * Measures foreground play and closes a session after 1800 unreported seconds of it. Check and the
 * pause handler let SwitchSession take a new number and id before SendSession reports the stretch.
 * SendSession also moves the mark that IsSessionOver measures from, so a pause starts the count
 * afresh.
 */
#include "kit/analytics/session_counter.h"

#include "engine/core/time.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/foundation/log.h"
#include "kit/foundation/snowflake.h"
#include "kit/hooks.h"

namespace Hometide::Wexa {
namespace {

void SwitchSession(std::string_view tag) {
  WexaAnalytics& analytics = WexaAnalytics::Instance();
  const int number = analytics.User().AmountSession;
  Log::Debug(tag, "We just switched to a new session. From {} to {}", number, number + 1);
  analytics.IncreaseSessionNumber();
  analytics.SetSessionId(SessionCounter::GetNewSession());
}

}  // namespace

void SessionCounter::Check() {
  if (!IsSessionOver()) return;
  SwitchSession("Run");
  Hooks::Instance().sessionChanged();
  // Without this call the mark stays where it is and the next Check would switch again.
  SendSession();
}

void SessionCounter::OnApplicationResignOrPause() {
  if (IsSessionOver()) SwitchSession("OnApplicationResignOrPause");
  SendSession();
}

float SessionCounter::TotalSeconds() const {
  return Time::RealNow() - static_cast<float>(std::max<int64_t>(_timeSpentInBackground, 0));
}

int64_t SessionCounter::GetNewSession() { return Snowflake::Instance().Generate(); }

void SessionCounter::SendSession() {
  // The exchange returns the old mark while storing the new one: mark 100 and total 160 give 60
  // and leave 160.
  const float played = TotalSeconds() - std::exchange(_lastSessionSentTime, TotalSeconds());
  Log::Debug("SendSession",
             "You played for {} seconds since the last time whilst spending {} seconds in background. Nice!",
             played, std::max<int64_t>(_timeSpentInBackground, 0));
  WexaAnalytics::Instance().LogSessionDisruptEvent(played);
}

}  // namespace Hometide::Wexa
