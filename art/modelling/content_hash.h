#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Hometide::Art {

/// A 64-bit digest of plain data that is the same in every run, so that it can name a cache file.
class ContentHash {
public:
  /// For values without padding or pointers.
  template <class... Values>
  ContentHash& Add(const Values&... values) {
    static_assert((std::is_trivially_copyable_v<Values> && ...));
    (AddBytes(&values, sizeof values), ...);
    return *this;
  }

  template <class Value>
  ContentHash& AddList(const std::vector<Value>& values) {
    return AddBytes(values.data(), values.size() * sizeof(Value));
  }

  ContentHash& AddText(std::string_view text) { return AddBytes(text.data(), text.size()); }

  uint64_t Value() const { return _state; }

private:
  ContentHash& AddBytes(const void* data, size_t size) {
    Stir(size);
    for (size_t at = 0; at < size; at += sizeof(uint64_t)) {
      uint64_t word = 0;
      std::memcpy(&word, static_cast<const char*>(data) + at, std::min(sizeof word, size - at));
      Stir(word);
    }
    return *this;
  }

  void Stir(uint64_t word) {
    _state = (_state ^ word) * 0x9E3779B97F4A7C15ull;
    _state = (_state ^ (_state >> 32)) * 0xD6E8FEB86659FD93ull;
    _state ^= _state >> 29;
  }

  uint64_t _state = 0x243F6A8885A308D3ull;
};

}  // namespace Hometide::Art
