/*
 * Handles the presses on the rating panel: a star above three opens the store page, and either way
 * the panel closes.
 */
#include "template/ui/rate_script.h"

#include <charconv>
#include <optional>

#include "platform/device.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide {

namespace {

/// A star's number is its whole name: spaces around it and a sign are allowed, nothing else.
std::optional<int> StarNumber(std::string_view name) {
  constexpr std::string_view kSpace = " \t\r\n";
  // A blank name finds nothing, and the minimum then removes the whole of it instead of running
  // past the end.
  name.remove_prefix(std::min(name.find_first_not_of(kSpace), name.size()));
  // For an empty name, npos + 1 wraps to 0.
  name = name.substr(0, name.find_last_not_of(kSpace) + 1);
  // from_chars takes a minus but no plus.
  if (name.starts_with('+')) name.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  return error == std::errc() && end == name.data() + name.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void RateScript::OnStartClick(const Object& star) {
  Device& device = Device::Instance();
  // A name that is no number counts as 0 and just closes the panel.
  if (StarNumber(star.name).value_or(0) > 3)
    device.OpenUrl("market://details?id=" + device.Facts().appIdentifier);
  OnCloseClick();
}

void RateScript::OnCloseClick() { Tessary::UI().ShowRateUS(false); }

}  // namespace Hometide
