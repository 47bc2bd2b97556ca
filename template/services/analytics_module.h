/*
 * Takes the template's analytics events and does nothing with them: the method bodies are empty,
 * so a call neither keeps nor sends its arguments. Callers may report events at any time without
 * asking whether analytics is on. A level is described either by numbers in a `Progression` or by
 * names, and the nested types do no more than shape these arguments.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/component.h"

namespace Hometide {

/// The template's own front end for analytics. It is switched off, and drops every event. The game's events
/// go through `WexaAnalytics`.
class AnalyticsModule : public Component {
public:
  struct Checkpoint {
    enum class CheckpointState { First, Middle, Last };

    int index = 0;
    CheckpointState state = CheckpointState::First;
  };

  // The optional fields tell "none" from zero: a score of 0 is a result, while an empty one means
  // that no score was given.
  struct Progression {
    int level = 0;
    std::optional<Checkpoint> checkpoint;
    std::optional<int> score;
  };

  struct Parameter {
    std::string name;
    std::variant<std::string, double, int> value;
  };

  void LevelStartedEvent(const Progression&) {}

  void LevelFailedEvent(const Progression&) {}

  void LevelCompletedEvent(const Progression&) {}

  // The same by name, such as "level_03" and "checkpoint_01".

  void LevelStartedEvent(std::string_view progression01, std::string_view progression02 = "") {}

  void LevelFailedEvent(std::string_view progression01, std::string_view progression02 = "") {}

  void LevelCompletedEvent(std::string_view progression01, std::string_view progression02 = "") {}

  void LevelFailedEventWithScore(std::string_view progression01, int score) {}

  void LevelFailedEventWithScore(std::string_view progression01, std::string_view progression02, int score) {}

  void LevelCompletedEventWithScore(std::string_view progression01, int score) {}

  void LevelCompletedEventWithScore(std::string_view progression01, std::string_view progression02,
                                    int score) {}

  // The caller still builds the arguments, such as a joined event name, although they are dropped
  // here.
  void TransactionEvent(const std::string& eventName, int level, int64_t transactionAmount,
                        int64_t finalCurrency, const std::string& unlockedItemID) {}

  void DesignEvent(const std::string& eventName, int level, const std::vector<Parameter>& parameters) {}
};

}  // namespace Hometide
