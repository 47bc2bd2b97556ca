/*
 * Turns tagged text into plain characters with a style for each. `Parser` walks through the
 * decoded text once: a tag that it understands changes the current style, and everything else is
 * appended with the style then in force. The list of open tags decides what that style is, since
 * closing a tag rebuilds it from those still open. A parser serves one text, because `Parse` moves
 * the result out.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/text/utf8.h"

namespace Hometide {
namespace {

constexpr float kLargestScale = 16;

struct Tag {
  std::string name;
  std::string value;
};

Tag SplitTag(const std::string& body) {
  const size_t equals = body.find('=');
  if (equals == std::string::npos) return {body, ""};
  std::string value = body.substr(equals + 1);
  // The length check keeps a single quote mark from counting as both the opening and the closing
  // one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return {body.substr(0, equals), value};
}

std::optional<Color> ParseColor(std::string_view text) {
  static const std::map<std::string_view, uint32_t> kNames = {
      {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xF0353C},    {"green", 0x3FA535},
      {"blue", 0x2A86D8},  {"yellow", 0xFFCB52}, {"orange", 0xFF9548}, {"grey", 0x808080}};
  if (const auto named = kNames.find(text); named != kNames.end()) return Hex(named->second);
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

  uint32_t digits = 0;
  // Parsing must reach the end of the text, so "#12G456" is refused. Eight digits just fill 32
  // bits and cannot overflow.
  if (std::from_chars(text.begin() + 1, text.end(), digits, 16).ptr != text.end()) return std::nullopt;
  if (text.size() == 7) return Hex(digits);
  // With alpha the low byte is split off: "#FF000080" is red with an alpha of 128/255.
  Color color = Hex(digits >> 8);
  color.a = static_cast<float>(digits & 0xFF) / 255;
  return color;
}

std::optional<float> ParseScale(std::string_view text, float baseSize) {
  float number = 0;
  // What follows the number is its unit. Without a number, `number` stays 0 and is refused below.
  const std::string_view unit(std::from_chars(text.begin(), text.end(), number).ptr, text.end());
  // Written as a negation so that NaN, which `from_chars` accepts, is refused too.
  if (!(number > 0) || (!unit.empty() && unit != "%")) return std::nullopt;
  // In a text of size 50, "40" and "80%" both give 0.8.
  return std::min(number / (unit.empty() ? baseSize : 100), kLargestScale);
}

/// Keeps the open tags, so that they may be closed in any order.
class Parser {
public:
  explicit Parser(const TextStyle& style) : _style(style) {}

  RichText Parse(std::u32string_view text) {
    while (!text.empty()) {
      const size_t end = _style.richText && text.front() == '<' ? text.find('>') : text.npos;
      // If the tag is not understood, only its '<' is taken as text and reading goes on right
      // behind it. In "<3 <b>" the first try sees "3 <b" and fails, yet the `<b>` is still found
      // later.
      if (end != text.npos && ReadTag(SplitTag(EncodeUtf8(text.substr(1, end - 1))))) {
        text.remove_prefix(end + 1);
        continue;
      }
      // Dropping '\r' turns a Windows line ending into a single line break.
      if (text.front() != '\r') Append(text.front() == '\t' ? U' ' : text.front());
      text.remove_prefix(1);
    }
    return std::move(_result);
  }

private:
  void Append(char32_t character) {
    _result.characters += character;
    _result.styles.push_back(_current);
  }

  bool ReadTag(const Tag& tag) {
    if (tag.name == "br") {
      Append('\n');
      return true;
    }
    if (tag.name.starts_with('/')) return Close(tag.name.substr(1));
    if (!Apply(tag)) return false;
    _open.push_back(tag);
    return true;
  }

  bool Close(const std::string& name) {
    // Searching from the back closes the innermost tag of that name.
    const auto opening = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::name);
    if (opening == _open.rend()) return false;
    // The base of a reverse iterator points one past its element, so it is advanced once to erase
    // the right tag.
    _open.erase(std::next(opening).base());
    _current = {};
    // Replaying in order lets later tags win again: after `<b><color=red></b>` the text is still
    // red.
    for (const Tag& tag : _open) Apply(tag);
    return true;
  }

  // Returns false without touching the style if the name is unknown or the value is malformed.
  // Sizes do not multiply when nested; the inner one replaces the outer.
  bool Apply(const Tag& tag) {
    if (tag.name == "b") {
      _current.bold = true;
    } else if (tag.name == "i") {
      _current.italic = true;
    } else if (tag.name == "u") {
      _current.underline = true;
    } else if (tag.name == "link") {
      _current.link = LinkIndex(tag.value);
    } else if (const auto color = ParseColor(tag.value); color && tag.name == "color") {
      _current.color = color;
    } else if (const auto scale = ParseScale(tag.value, _style.size); scale && tag.name == "size") {
      _current.scale = *scale;
    } else {
      return false;
    }
    return true;
  }

  // Equal ids share an index, so replaying a link in `Close` adds no second entry.
  int LinkIndex(const std::string& id) {
    auto& links = _result.links;
    const auto index = std::ranges::find(links, id) - links.begin();
    if (index == std::ssize(links)) links.push_back(id);
    return static_cast<int>(index);
  }

  const TextStyle& _style;
  RichText _result;
  CharacterStyle _current;
  std::vector<Tag> _open;
};

}  // namespace

RichText ParseRichText(std::string_view text, const TextStyle& style) {
  return Parser(style).Parse(DecodeUtf8(text));
}

}  // namespace Hometide
