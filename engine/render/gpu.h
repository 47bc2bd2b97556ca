#pragma once

#include <string>

namespace Hometide {

/// Facts about the graphics device.
struct GpuInfo {
  std::string name;
  std::string vendor;
  std::string version;
  bool software = false;  ///< The processor does the drawing.
  int computeStorageBlocks = 0;
  int vertexStorageBlocks = 0;  ///< OpenGL ES 3.1 allows none.
  int maxTextureSize = 0;

  /// 45 where compute shaders can feed vertex shaders through storage blocks, and otherwise 35.
  int ShaderLevel() const { return computeStorageBlocks >= 4 && vertexStorageBlocks >= 3 ? 45 : 35; }
};

/// Creates the graphics context if there is none yet.
const GpuInfo& Gpu();

}  // namespace Hometide
