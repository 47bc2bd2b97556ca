/*
 * Holds the named values that steer an animator and decides when a transition is due. Bools,
 * numbers and triggers are all floats, so the `When` family just stores comparisons with a number.
 * `Take` tests the exit time, then the conditions, and uses up triggers only once all of that has
 * passed.
 */
#include "engine/animation/transition.h"

namespace Hometide {

float AnimatorParameters::Get(std::string_view name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second.value;
}

void AnimatorParameters::Set(std::string_view name, float value) {
  // Replaces the whole entry, so a trigger set this way becomes a plain value that `Consume`
  // leaves alone.
  _parameters[std::string(name)] = {value, false};
}

void AnimatorParameters::SetTrigger(std::string_view name) { _parameters[std::string(name)] = {1, true}; }

void AnimatorParameters::Consume(std::string_view name) {
  const auto found = _parameters.find(name);
  if (found != _parameters.end() && found->second.isTrigger) found->second.value = 0;
}

Transition& Transition::When(std::string parameter) {
  // Anything but 0 counts as true, negative numbers included.
  return Require({std::move(parameter), Comparison::Different, 0});
}

Transition& Transition::Unless(std::string parameter) { return WhenEquals(std::move(parameter), 0); }

Transition& Transition::WhenAbove(std::string parameter, float threshold) {
  return Require({std::move(parameter), Comparison::Above, threshold});
}

Transition& Transition::WhenBelow(std::string parameter, float threshold) {
  return Require({std::move(parameter), Comparison::Below, threshold});
}

Transition& Transition::WhenEquals(std::string parameter, int value) {
  return Require({std::move(parameter), Comparison::Equal, static_cast<float>(value)});
}

Transition& Transition::AfterExitTime(float normalizedTime) {
  _exitTime = normalizedTime;
  return *this;
}

bool Transition::Take(AnimatorParameters& parameters, double normalizedTime) const {
  // With neither conditions nor an exit time it waits for 1, the end of the state; with conditions
  // alone it may go at once.
  const bool waitsForExit = _exitTime || _conditions.empty();
  if (waitsForExit && normalizedTime < _exitTime.value_or(1.f)) return false;
  for (const Condition& condition : _conditions) {
    if (!condition.Holds(parameters.Get(condition.parameter))) return false;
  }
  // Kept out of the loop above, so that a trigger is not lost when a later condition fails; it
  // stays set for another try.
  for (const Condition& condition : _conditions) parameters.Consume(condition.parameter);
  return true;
}

Transition& Transition::Require(Condition condition) {
  _conditions.push_back(std::move(condition));
  return *this;
}

bool Transition::Condition::Holds(float value) const {
  switch (comparison) {
    // Exact, so 2.5 does not equal 2.
    case Comparison::Equal: return value == operand;
    case Comparison::Different: return value != operand;
    case Comparison::Above: return value > operand;
    case Comparison::Below: return value < operand;
  }
  return false;
}

}  // namespace Hometide
