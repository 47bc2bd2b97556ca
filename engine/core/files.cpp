/*
 * Reads and writes whole files and picks the per-user folders for data and cache. A failed read or
 * write is told by the return value, while failing to make a temporary folder throws.
 */
#include "engine/core/files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace Hometide {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const char* belowHome) {
  // A variable that is set but empty counts as unset.
  if (const char* folder = std::getenv(variable); folder && *folder) return fs::path(folder) / "hometide";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / belowHome / "hometide";
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

bool WriteFile(const fs::path& path, std::string_view content) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // The thread id keeps two threads that write the same path off each other's temporary file.
  // Lying in the same folder lets the rename replace the target in one step.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
  std::ofstream file(temporary, std::ios::binary);
  file << content;
  // Closing flushes, so a full disk shows in the stream's state before the rename.
  file.close();
  if (file) fs::rename(temporary, path, error);
  if (file && !error) return true;
  fs::remove(temporary, error);
  return false;
}

fs::path DefaultDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

fs::path CacheFolder() { return UserFolder("XDG_CACHE_HOME", ".cache"); }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "hometide-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw FatalError("Cannot make the temporary folder " + pattern + ".");
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace Hometide
