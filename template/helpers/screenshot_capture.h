#pragma once

#include <filesystem>

namespace Hometide::ScreenshotCapture {

/// Writes what the main camera sees, without the screen's canvases, as a PNG. Throws if it cannot.
void Capture(const std::filesystem::path& path);
/// To the first free "Screenshot N.png" of the data folder, which it returns.
std::filesystem::path Capture();

}  // namespace Hometide::ScreenshotCapture
