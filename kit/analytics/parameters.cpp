/*
 * Turns a typed parameter into text by visiting the variant with one overload for each type it can
 * hold.
 */
#include "kit/analytics/parameters.h"

#include "kit/foundation/string_utils.h"

namespace Hometide {

std::string ParameterText(const ParameterValue& value) {
  struct Writer {
    std::string operator()(int number) const { return std::to_string(number); }

    std::string operator()(int64_t number) const { return std::to_string(number); }

    std::string operator()(float number) const { return Wexa::StringUtils::ToText(number); }

    std::string operator()(double number) const { return Wexa::StringUtils::ToText(number); }

    // Without this overload a bool would be promoted to int and come out as "1" or "0".
    std::string operator()(bool flag) const { return Wexa::StringUtils::TrueOrFalse(flag); }

    std::string operator()(const std::string& text) const { return text; }
  };

  return std::visit(Writer(), value);
}

}  // namespace Hometide
