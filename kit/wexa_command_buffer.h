#pragma once

#include "engine/core/time.h"
#include "kit/foundation/auto_singleton.h"

namespace Hometide::Wexa {

/// Remembers the kit command that ran last. Of several in one frame, the first counts.
class WexaCommandBuffer : public AutoSingleton<WexaCommandBuffer> {
public:
  enum class Element { Unknown, ShowInterstitial, ShowRewarded, LevelEvent };

  void OnShowInterstitial() { Record(Element::ShowInterstitial); }

  void OnShowRewarded() { Record(Element::ShowRewarded); }

  void OnLevelEvent() { Record(Element::LevelEvent); }

  Element GetLastCommand() const { return _command; }

private:
  void Record(Element command) {
    if (std::exchange(_time, Time::UnixMs()) < Time::UnixMs()) _command = command;
  }

  Element _command = Element::Unknown;
  int64_t _time = -1;
};

}  // namespace Hometide::Wexa
