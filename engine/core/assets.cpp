/*
 * Finds assets beside the running program, whatever the working directory, and reads them whole.
 */
#include "engine/core/assets.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Hometide {

std::filesystem::path AssetPath(std::string_view name) {
  // Resolved once, on the first call; the language makes other threads wait for it.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  return folder / name;
}

std::string ReadAsset(std::string_view name) {
  auto content = ReadFile(AssetPath(name));
  if (!content) throw FatalError("The asset " + AssetPath(name).string() + " is missing.");
  return std::move(*content);
}

}  // namespace Hometide
