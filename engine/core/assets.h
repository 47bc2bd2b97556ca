#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Hometide {

/// The path of a file in `assets/`, which lies beside the program. Any thread may call it.
std::filesystem::path AssetPath(std::string_view name);
/// The file's content. A missing asset is a `FatalError`.
std::string ReadAsset(std::string_view name);

}  // namespace Hometide
