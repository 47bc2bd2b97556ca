/*
 * Converts the consent texts between their protobuf message and JSON by reflection, without naming
 * a field. Both directions take their names from MemberName, so what one writes the other finds.
 */
#include "protocol/gameconfig/localization_text.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "gameconfig/config/v3/resources/gdpr.pb.h"

namespace Hometide {
namespace {

using google::protobuf::FieldDescriptor;
using Json = nlohmann::ordered_json;

/// "learn_more_desc_2" gives "LearnMoreDesc2".
std::string MemberName(const FieldDescriptor& field) {
  // camelcase_name() gives "learnMoreDesc2", so only the first letter is left to raise.
  std::string name = field.camelcase_name();
  name.front() = static_cast<char>(std::toupper(name.front()));
  return name;
}

/// The schema declares the fields in field-number order.
std::vector<const FieldDescriptor*> Fields() {
  std::vector<const FieldDescriptor*> fields;
  for (int i = 0; i < Localization::descriptor()->field_count(); ++i) {
    fields.push_back(Localization::descriptor()->field(i));
  }
  return fields;
}

}  // namespace

std::string ToStoredText(const Localization& localization) {
  Json object = Json::object();
  for (const FieldDescriptor* field : Fields()) {
    // GetString accepts singular string fields only, so the schema must hold no other kind. The
    // ordered JSON type keeps the order of insertion.
    object[MemberName(*field)] = Localization::GetReflection()->GetString(localization, field);
  }
  // Invalid UTF-8 is replaced by U+FFFD; the default handler would throw.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Localization LocalizationFromStoredText(std::string_view text) {
  // A syntax error yields a discarded value, which is no object, so it ends in the exception
  // below.
  const Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) throw std::invalid_argument("The stored consent texts are not a JSON object");

  Localization localization;
  for (const FieldDescriptor* field : Fields()) {
    const auto member = object.find(MemberName(*field));
    if (member == object.end() || member->is_null()) continue;
    if (!member->is_string()) {
      throw std::invalid_argument("The stored consent text " + member.key() + " is not a string");
    }
    Localization::GetReflection()->SetString(&localization, field, member->get<std::string>());
  }
  return localization;
}

}  // namespace Hometide
