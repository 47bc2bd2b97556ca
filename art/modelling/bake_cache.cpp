/*
 * Keeps baked meshes and rendered pictures on disk, one file for each key, and makes them afresh
 * where that fails. `CachedBake` and `CachedPicture` take the same path: find the folder, try to
 * read, else call the maker, store the result and return it. An entry that cannot be read counts
 * as missing, and a failed write still leaves the caller with the result. Files are raw memory
 * behind a short header, so a reader must take the lists in the order its writer put them down.
 */
#include "art/modelling/bake_cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>

#include "art/modelling/content_hash.h"

namespace Hometide::Art {
namespace {

namespace fs = std::filesystem;

/// Raise it with any change that makes the same shapes bake differently.
constexpr int kBakeVersion = 2;

// Written as it lies in memory, 24 bytes without padding. `vertexSize` turns away files whose
// `Vertex` had another size; a new meaning at the same size needs a new `kBakeVersion`.
struct Header {
  uint64_t checksum;
  uint32_t vertices, indices, skin, vertexSize;
};

// The key is summed too, so that a file lying under another entry's name is refused.
uint64_t Checksum(uint64_t key, const MeshData& mesh) {
  return ContentHash().Add(key).AddList(mesh.vertices).AddList(mesh.indices).AddList(mesh.skin).Value();
}

template <class Value>
void ReadList(std::istream& file, std::vector<Value>& values, size_t count) {
  values.resize(count);
  file.read(reinterpret_cast<char*>(values.data()), count * sizeof(Value));
}

template <class Value>
void WriteList(std::ostream& file, const std::vector<Value>& values) {
  file.write(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value));
}

std::optional<MeshData> Read(const fs::path& path, uint64_t key) {
  std::ifstream file(path, std::ios::binary);
  Header header;
  // A missing file ends here as well, the ordinary case of an entry not made yet.
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  // Checked first, so that a damaged header cannot ask for gigabytes.
  const uintmax_t expected = sizeof header + header.vertices * sizeof(Vertex) +
                             header.indices * sizeof(uint32_t) + header.skin * sizeof(BoneWeights);
  std::error_code error;
  if (header.vertexSize != sizeof(Vertex) || fs::file_size(path, error) != expected) return std::nullopt;

  MeshData mesh;
  ReadList(file, mesh.vertices, header.vertices);
  ReadList(file, mesh.indices, header.indices);
  ReadList(file, mesh.skin, header.skin);
  if (!file || Checksum(key, mesh) != header.checksum) return std::nullopt;
  return mesh;
}

/// Written aside and renamed, so that nobody reads half a file.
void Write(const fs::path& path, uint64_t key, const MeshData& mesh) {
  static std::atomic<int> serial = 0;
  // Process and serial number keep writers of the same entry apart. The draft lies in the folder
  // of its final name, so the rename stays within one directory.
  const fs::path draft = fmt::format("{}.{}-{}.part", path.string(), getpid(), serial++);
  std::error_code error;
  fs::create_directories(path.parent_path(), error);

  std::ofstream file(draft, std::ios::binary);
  const Header header{Checksum(key, mesh), uint32_t(mesh.vertices.size()), uint32_t(mesh.indices.size()),
                      uint32_t(mesh.skin.size()), sizeof(Vertex)};
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  WriteList(file, mesh.vertices);
  WriteList(file, mesh.indices);
  WriteList(file, mesh.skin);
  file.close();
  // Tested after `close`, which flushes the last bytes and may be the first to notice a full disk.
  // If the folder could not be made, the stream is already bad and nothing is renamed. After a
  // rename, `remove` finds nothing to do.
  if (file) fs::rename(draft, path, error);
  fs::remove(draft, error);
}

struct PictureHeader {
  uint64_t checksum;
  int32_t width, height;
};

uint64_t Checksum(uint64_t key, const Image& image) {
  // Width and height are summed as well, since 2 by 8 and 4 by 4 have files of equal length.
  return ContentHash().Add(key, image.width, image.height).AddList(image.pixels).Value();
}

std::optional<Image> ReadPicture(const fs::path& path, uint64_t key) {
  std::ifstream file(path, std::ios::binary);
  PictureHeader header;
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  std::error_code error;
  // Negative sizes are refused first, as they would become huge once unsigned. The width is
  // widened before multiplying, because 65536 * 65536 does not fit an int.
  if (header.width < 0 || header.height < 0 ||
      fs::file_size(path, error) != sizeof header + uintmax_t(header.width) * header.height * sizeof(Pixel)) {
    return std::nullopt;
  }
  Image image;
  image.width = header.width;
  image.height = header.height;
  ReadList(file, image.pixels, size_t(header.width) * header.height);
  if (!file || Checksum(key, image) != header.checksum) return std::nullopt;
  return image;
}

void WritePicture(const fs::path& path, uint64_t key, const Image& image) {
  static std::atomic<int> serial = 0;
  const fs::path draft = fmt::format("{}.{}-{}.part", path.string(), getpid(), serial++);
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  std::ofstream file(draft, std::ios::binary);
  const PictureHeader header{Checksum(key, image), image.width, image.height};
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  WriteList(file, image.pixels);
  file.close();
  if (file) fs::rename(draft, path, error);
  fs::remove(draft, error);
}

constexpr std::string_view kPictureFolder = "pictures-";

/// A new build makes all its pictures anew: those of the builds before would only fill the disk.
void RemoveOtherBuildsPictures(const fs::path& folder) {
  std::error_code error;
  // With `error` given, a folder that isn't there yields an empty walk instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().filename().string().starts_with(kPictureFolder)) fs::remove_all(entry.path(), error);
  }
}

/// Tells this build of the program from others by the size and time of its file.
uint64_t BuildStamp() {
  // Worked out once and kept for the run, so that all pictures go to the same folder.
  static const uint64_t stamp = [] {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    const auto size = fs::file_size(program, error);
    const auto time = fs::last_write_time(program, error).time_since_epoch().count();
    return ContentHash().Add(uint64_t(size), int64_t(time)).Value();
  }();
  return stamp;
}

}  // namespace

fs::path CacheFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "hometide";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "hometide";
  return {};
}

MeshData CachedBake(uint64_t key, const std::function<MeshData()>& bake) {
  const fs::path folder = CacheFolder();
  if (folder.empty()) return bake();
  // Key 42 at version 2 lies in meshes-2/000000000000002a.mesh.
  const fs::path path = folder / fmt::format("meshes-{}", kBakeVersion) / fmt::format("{:016x}.mesh", key);
  if (std::optional<MeshData> stored = Read(path, key)) return std::move(*stored);
  MeshData mesh = bake();
  Write(path, key, mesh);
  return mesh;
}

Image CachedPicture(uint64_t key, const std::function<Image()>& render) {
  const fs::path folder = CacheFolder();
  if (folder.empty()) return render();
  const fs::path pictures = folder / fmt::format("{}{:016x}", kPictureFolder, BuildStamp());
  const fs::path path = pictures / fmt::format("{:016x}.picture", key);
  if (std::optional<Image> stored = ReadPicture(path, key)) return std::move(*stored);
  std::error_code error;
  // The sweep takes every folder with the prefix, this build's included, so it must come before
  // `WritePicture` makes that one.
  if (!fs::exists(pictures, error)) RemoveOtherBuildsPictures(folder);
  Image image = render();
  WritePicture(path, key, image);
  return image;
}

}  // namespace Hometide::Art
