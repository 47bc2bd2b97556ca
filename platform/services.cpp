/*
 * Answers settings lookups from one merged JSON tree: the shipped asset with the data folder's
 * file laid over it. The typed readers go through Member, which turns a dotted path into a JSON
 * pointer, and the named functions read fixed paths. A value of the wrong kind reads like an
 * absent one, so a caller sees no error.
 */
#include "platform/services.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/per_run.h"

namespace Hometide::Services {
namespace {

using nlohmann::json;

constexpr const char* kFileName = "services.json";

/// Objects are merged member by member. A value of another kind than the one that it would replace is a slip.
void Override(json& values, const json& overrides) {
  for (const auto& [key, value] : overrides.items()) {
    // A missing key is added here as null, which the test below lets a value of any kind replace,
    // so an override may bring new members.
    json& current = values[key];
    if (!current.is_null() && std::string_view(current.type_name()) != value.type_name()) {
      LogWarning("{}: \"{}\" is ignored: it should be of type {}", kFileName, key, current.type_name());
    } else if (current.is_object()) {
      Override(current, value);
    } else {
      current = value;
    }
  }
}

struct File {
  // Parsed with exceptions on: a malformed asset throws, while a malformed override below costs
  // only a warning.
  json values = json::parse(ReadAsset(kFileName));

  File() {
    const auto path = App().Config().dataFolder / kFileName;
    const auto text = ReadFile(path);
    if (!text) return;
    const json overrides = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (overrides.is_object()) {
      Override(values, overrides);
    } else {
      LogWarning("{} is ignored: it does not parse as a JSON object", path.string());
    }
  }
};

json Member(std::string_view path) {
  std::string pointer = "/" + std::string(path);
  std::ranges::replace(pointer, '.', '/');
  return PerRun<File>().values.value(json::json_pointer(pointer), json());
}

Endpoint EndpointOf(const std::string& service) {
  return {Text(service + ".host"), Integer(service + ".port")};
}

}  // namespace

std::string Endpoint::Target() const {
  const bool isBareIpv6 = host.find(':') != host.npos && !host.starts_with('[');
  return fmt::format("{}:{}", isBareIpv6 ? "[" + host + "]" : host, port);
}

Endpoint GameConfig() { return EndpointOf("game_config"); }

Endpoint Tracker() { return EndpointOf("tracker"); }

std::string RootCertificates() {
  const std::string name = Text("root_certificates");
  // An empty name is returned as it is, because joining it would yield the data folder's own path.
  return name.empty() ? name : (App().Config().dataFolder / name).string();
}

std::string PingAddress() { return Text("ping_address"); }

std::map<std::string, std::string> RemoteConfig() {
  std::map<std::string, std::string> texts;
  // items() refers to the JSON it is called on, so the value needs a name that outlives the loop.
  const json served = Member("remote_config");
  for (const auto& [key, value] : served.items()) {
    // dump() would put quotes round a string; other kinds become their JSON text, so true gives
    // "true".
    texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return texts;
}

std::string Text(std::string_view path) {
  const json value = Member(path);
  return value.is_string() ? value.get<std::string>() : "";
}

int Integer(std::string_view path) {
  const json value = Member(path);
  return value.is_number_integer() ? value.get<int>() : 0;
}

// Only a JSON true counts: 1 and "true" read as false.
bool Flag(std::string_view path) { return Member(path) == true; }

}  // namespace Hometide::Services
