#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Hometide::Art {

/// The `T` with this content hash if somebody still holds one, or else a new one from `make`. Main thread
/// only.
template <class T, class Make>
std::shared_ptr<T> SharedByContent(uint64_t key, Make make) {
  static std::unordered_map<uint64_t, std::weak_ptr<T>> known;
  static size_t sweepAt = 0;
  if (known.size() > sweepAt) {
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    sweepAt = known.size() * 2 + 64;
  }
  std::shared_ptr<T> shared = known[key].lock();
  if (!shared) known[key] = shared = make();
  return shared;
}

}  // namespace Hometide::Art
