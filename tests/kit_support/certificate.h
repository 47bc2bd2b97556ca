#pragma once

#include <string>

namespace Hometide {

/// A fresh self-signed certificate for 127.0.0.1, and its key, as PEM.
struct Certificate {
  Certificate();

  std::string pem;
  std::string key;
};

}  // namespace Hometide
