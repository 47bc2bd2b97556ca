#pragma once

#include <cstdint>

namespace Hometide::Wexa {

/// Cuts foreground play into sessions and reports each stretch of it.
class SessionCounter {
public:
  static constexpr float kMaxSessionSeconds = 1800;

  /// Switches the session when its time is up.
  void Check();
  /// Reports the stretch that ends here, in a new session if its time is up.
  void OnApplicationResignOrPause();

  /// Adds one stay in the background.
  void SetTimeSpentInBackground(int64_t seconds) { _timeSpentInBackground += seconds; }

  /// Foreground time since the start.
  float TotalSeconds() const;
  static int64_t GetNewSession();

private:
  bool IsSessionOver() const { return TotalSeconds() - _lastSessionSentTime >= kMaxSessionSeconds; }

  void SendSession();

  float _lastSessionSentTime = 0;
  int64_t _timeSpentInBackground = 0;
};

}  // namespace Hometide::Wexa
