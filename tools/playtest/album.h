#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace Hometide::Playtest {

/// A folder of screenshots.
class Album {
public:
  explicit Album(std::filesystem::path folder);

  /// Draws the frame and writes it to NAME.png.
  void Take(const std::string& name);
  /// Writes sheet.png: six of the pictures side by side, from the first to the last.
  void WriteSheet() const;

private:
  void Write(const Image& image, const std::string& name) const;

  std::filesystem::path _folder;
  std::vector<std::string> _taken;
};

}  // namespace Hometide::Playtest
