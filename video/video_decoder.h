#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/image.h"

namespace Hometide {

/// Reads the pictures of an MP4, Matroska or WebM file, in order and without their sound. Every call throws
/// `std::runtime_error` when the file is missing or damaged.
class VideoDecoder {
public:
  explicit VideoDecoder(const std::filesystem::path& file);
  ~VideoDecoder();

  /// Moves on to the next frame. False at the end.
  bool Advance();
  /// These two tell of the frame moved to. The first one is at 0 seconds.
  float Seconds() const;
  Image Picture();
  /// How long a frame usually stays.
  float FrameSeconds() const;

private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace Hometide
