#pragma once

#include "engine/core/routine.h"
#include "kit/analytics/parameters.h"
#include "kit/config/stepback.h"
#include "platform/mediation.h"

namespace Hometide::Wexa {

/// How a request for a video ad went, or how the video did.
struct VideoAdReport {
  AdUnitType type;
  std::string placement;
  std::string result;
  bool connection = false;
};

/// The Firebase sink of the analytics. It also keeps the push token and the installation id.
class FirebaseHandler : public Tracked {
public:
  FirebaseHandler();

  /// Listens for the push token and asks for the installation id.
  void Init();

  const std::string& GetFCMToken() const { return _fcmToken; }

  const std::string& GetInstanceID() const { return _instanceId; }

  /// Integers and floats keep their kind; everything else goes as text.
  void LogEvent(const std::string& name, const ExtraParams& parameters = {}) const;
  /// Appends the player's A/B group. The first such event of an installation waits for a connectivity probe.
  void LogEventWithAbGroup(std::string name, ExtraParams parameters, std::string groupKey = "ab_group") const;

  void LogAdImpression(AdUnitType type, const AdInfo& ad, const std::string& rewardedPlace) const;
  void LogLineItemEvent(const StepbackFillEvent& fill, bool success) const;
  void LogRateUs(const std::string& showReason) const;

  void SendVideoAvailableEvent(const VideoAdReport& report) const;
  void SendVideoStartedEvent(const VideoAdReport& report);
  /// Only the first after each start is logged.
  void SendVideoWatchEvent(const VideoAdReport& report);

private:
  void OnFirebaseTokenReceived(const std::string& token);
  void LogVideoEvent(const std::string& name, const VideoAdReport& report) const;

  std::string _fcmToken;
  std::string _instanceId;
  bool _videoStarted = false;
};

}  // namespace Hometide::Wexa
