#pragma once

#include <map>
#include <string>
#include <string_view>

/// Where the outside services are, and the settings they need: `assets/services.json`, overridden key by key
/// by a `services.json` in the data folder. The files are read once per run.
///
/// A path names a member with dots, as in "mediation.sdk_key". An absent member reads as empty, 0 or false.
namespace Hometide::Services {

struct Endpoint {
  std::string host;
  int port = 443;

  /// An empty host means that there is no such service.
  bool Exists() const { return !host.empty(); }

  /// "host:port", with an IPv6 address in brackets.
  std::string Target() const;
};

Endpoint GameConfig();
Endpoint Tracker();

/// The PEM file to trust in place of the system's roots, or empty. A relative name starts at the data folder.
std::string RootCertificates();

std::string PingAddress();

/// What the local remote-config source serves.
std::map<std::string, std::string> RemoteConfig();

std::string Text(std::string_view path);
int Integer(std::string_view path);
bool Flag(std::string_view path);

}  // namespace Hometide::Services
