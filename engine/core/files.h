#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Hometide {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a temporary file and renames it, so that a reader finds the old content or the new and nothing
/// between. Makes the folder if need be. Returns whether it worked.
bool WriteFile(const std::filesystem::path& path, std::string_view content);

/// `$XDG_DATA_HOME/hometide`, by default `~/.local/share/hometide`.
std::filesystem::path DefaultDataFolder();
/// `$XDG_CACHE_HOME/hometide`, by default `~/.cache/hometide`.
std::filesystem::path CacheFolder();

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

private:
  std::filesystem::path _path;
};

}  // namespace Hometide
