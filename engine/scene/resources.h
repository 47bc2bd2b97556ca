#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"

namespace Hometide {

/// The run's data assets of one type, or its `ObjectTemplate`s, by name. Load hooks put them there.
template <class T>
class Resources {
public:
  static void Add(std::string name, T asset) { Assets().insert_or_assign(std::move(name), std::move(asset)); }

  /// Null when there is none of that name.
  static T* Load(std::string_view name) {
    const auto found = Assets().find(name);
    return found == Assets().end() ? nullptr : &found->second;
  }

  /// All whose names begin with "FOLDER/", in order of name.
  static std::vector<T*> LoadAll(const std::string& folder) {
    std::vector<T*> assets;
    for (auto& [name, asset] : Assets()) {
      if (name.starts_with(folder + '/')) assets.push_back(&asset);
    }
    return assets;
  }

private:
  static auto& Assets() { return PerRun<Resources>()._assets; }

  std::map<std::string, T, std::less<>> _assets;
};

}  // namespace Hometide
