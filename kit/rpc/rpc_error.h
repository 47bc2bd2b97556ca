#pragma once

#include <stdexcept>
#include <string>

namespace Hometide::Wexa {

/// A remote call ended with a status other than OK.
struct RpcError : std::runtime_error {
  RpcError(const std::string& codeName, const std::string& detail)
      : std::runtime_error(codeName + ": " + detail), codeName(codeName), detail(detail) {}

  std::string codeName;
  std::string detail;
};

}  // namespace Hometide::Wexa
