#pragma once

#include <nlohmann/json.hpp>

// For source files only: this header doubles a file's compile time.
namespace Hometide::Wexa {

using Json = nlohmann::ordered_json;

/// Compact, with invalid UTF-8 replaced.
inline std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Throws unless the text is a JSON object.
inline Json ParseObject(std::string_view text) {
  Json json = Json::parse(text);
  if (!json.is_object()) throw std::invalid_argument("A JSON object was expected");
  return json;
}

/// Leaves `value` as it is when the member is absent or null, and throws when it is of another type.
template <class T>
void ReadMember(const Json& object, const char* name, T& value) {
  if (const auto member = object.find(name); member != object.end() && !member->is_null())
    member->get_to(value);
}

/// `ReadMember` as a visitor of a record's names and members.
inline auto ReaderOf(const Json& object) {
  return [&object](const char* name, auto& value) { ReadMember(object, name, value); };
}

}  // namespace Hometide::Wexa
