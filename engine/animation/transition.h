#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Hometide {

/// The values that steer an `Animator`, by name. One that was never set reads as 0, or false.
class AnimatorParameters {
public:
  float Get(std::string_view name) const;
  void Set(std::string_view name, float value);
  /// Makes it true until a transition uses it.
  void SetTrigger(std::string_view name);
  /// Clears it if it is a trigger.
  void Consume(std::string_view name);

private:
  struct Parameter {
    float value = 0;
    bool isTrigger = false;
  };

  std::map<std::string, Parameter, std::less<>> _parameters;
};

/// As the start of a transition: from whichever other state plays, or from none.
inline constexpr const char* kAnyState = "*";

/// A cross-fade between two states that an `Animator` makes by itself once all its conditions hold. With no
/// condition and no exit time, that is when the first state has played through.
class Transition {
public:
  Transition(std::string from, std::string to, float fadeSeconds)
      : from(std::move(from)), to(std::move(to)), fadeSeconds(fadeSeconds) {}

  /// The bool is true, or the trigger is set.
  Transition& When(std::string parameter);
  Transition& Unless(std::string parameter);
  Transition& WhenAbove(std::string parameter, float threshold);
  Transition& WhenBelow(std::string parameter, float threshold);
  Transition& WhenEquals(std::string parameter, int value);
  /// Not before the state has played to this normalised time.
  Transition& AfterExitTime(float normalizedTime = 1);

  /// Whether it is due, in which case its triggers are used up.
  bool Take(AnimatorParameters& parameters, double normalizedTime) const;

  std::string from;
  std::string to;
  float fadeSeconds;

private:
  enum class Comparison { Equal, Different, Above, Below };

  struct Condition {
    std::string parameter;
    Comparison comparison;
    float operand;

    bool Holds(float value) const;
  };

  Transition& Require(Condition condition);

  std::vector<Condition> _conditions;
  std::optional<float> _exitTime;
};

}  // namespace Hometide
