#pragma once

#include <memory>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// For source files only: ownership and errors of FFmpeg's objects, the C++ way.
namespace Hometide::Ffmpeg {

struct Release {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }

  void operator()(AVFormatContext* input) const { avformat_close_input(&input); }

  void operator()(AVFrame* frame) const { av_frame_free(&frame); }

  void operator()(AVPacket* packet) const { av_packet_free(&packet); }

  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Throws for an error code, and passes any other result on.
inline int Check(int result) {
  if (result >= 0) return result;
  char message[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, message, sizeof message);
  throw std::runtime_error(message);
}

/// A frame with room for its pixels.
inline Owned<AVFrame> NewFrame(AVPixelFormat format, int width, int height) {
  Owned<AVFrame> frame(av_frame_alloc());
  frame->format = format;
  frame->width = width;
  frame->height = height;
  Check(av_frame_get_buffer(frame.get(), 0));
  return frame;
}

/// Converts between the two frames' formats. `scaler` is kept for the next call.
inline void Convert(const AVFrame& from, AVFrame& to, Owned<SwsContext>& scaler) {
  scaler.reset(sws_getCachedContext(
      scaler.release(), from.width, from.height, static_cast<AVPixelFormat>(from.format), to.width, to.height,
      static_cast<AVPixelFormat>(to.format), SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler) throw std::runtime_error("Unknown pixel format");
  Check(sws_scale(scaler.get(), from.data, from.linesize, 0, from.height, to.data, to.linesize));
}

}  // namespace Hometide::Ffmpeg
