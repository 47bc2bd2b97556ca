#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/image.h"

namespace Hometide {

inline constexpr int kClipFramesPerSecond = 10;

/// Encodes pictures of one size as an MP4 file, and makes its folder.
void WriteClip(const std::filesystem::path& file, const std::vector<Image>& pictures);

}  // namespace Hometide
