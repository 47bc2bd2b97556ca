/*
 * Converts between text and numbers, lists and names without consulting the locale for numbers.
 * Parse is the strict core for single numbers, and ParseIntList passes its elements through it
 * too.
 */
#include "kit/foundation/string_utils.h"

#include <charconv>

#include "kit/foundation/json.h"

namespace Hometide::Wexa::StringUtils {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
  // from_chars takes no leading plus, so one is dropped. In "+-5" it stays, so that the text is
  // refused instead of read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: " +12 " gives 12, while "12a" gives nothing.
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string GetValueOrOriginal(std::string value, const std::string& original) {
  if (value.empty()) return original;
  // The patterns are two characters each, a backslash and a letter.
  return ReplaceAll(ReplaceAll(std::move(value), "\\n", "\n"), "\\r", "\r");
}

std::string AdTypeName(AdUnitType type) {
  static constexpr std::array kNames{"Banner", "Interstitial", "Rewarded", "AppOpen"};
  // The names follow the numeric order of AdUnitType; a value beyond them makes at() throw.
  return kNames.at(static_cast<size_t>(type));
}

std::string GetAdType(AdUnitType type) { return ToLower(AdTypeName(type)); }

std::string ToLower(std::string text) {
  // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern matches everywhere, and the loop would not end.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so replacing "a" with "aa" ends and does not
  // replace its own output.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  const std::optional<double> number = Parse<double>(ReplaceAll(std::string(text), ",", ""));
  // from_chars also accepts "inf" and "nan", which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::vector<int> ParseIntList(std::string_view text) {
  const auto elements = Json::parse(text).get<std::vector<Json>>();
  std::vector<int> numbers;
  for (const Json& element : elements) {
    // Going through the element's JSON text keeps the check strict: 3.5 and the string "5" are
    // refused, where a direct conversion would cut 3.5 down to 3.
    const std::optional<int> number = ParseInt(element.dump());
    if (!number) throw std::invalid_argument(fmt::format("{} is not a list of integers", text));
    numbers.push_back(*number);
  }
  return numbers;
}

std::vector<std::string> ParseTextList(std::string_view text) {
  return Json::parse(text).get<std::vector<std::string>>();
}

std::string ToText(float value) { return fmt::format("{:.7G}", value); }

std::string ToText(double value) { return fmt::format("{:.15G}", value); }

std::string ValidUtf8(const std::string& text) {
  if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) return text;
  // Plain ASCII is returned above without this detour. Dump replaces the invalid bytes while
  // writing a JSON string, and parsing it undoes the quotes and escapes.
  return Json::parse(Dump(text)).get<std::string>();
}

}  // namespace Hometide::Wexa::StringUtils
