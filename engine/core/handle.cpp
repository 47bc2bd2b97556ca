/*
 * Builds readable type names and the error for following an empty `Handle`.
 */
#include "engine/core/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace Hometide {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `free`; it returns null on failure.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // Drops the `*`, since the handle passes its pointer type.
  name.pop_back();
  throw std::logic_error("Followed an empty handle to " + name);
}

}  // namespace Hometide
