/*
 * Decodes a file's video stream on demand. The constructor opens the file and the codec; `Advance`
 * then feeds packets until a frame comes out, and `Picture` converts that frame to RGBA. `Picture`
 * therefore needs an `Advance` that returned true.
 */
#include "video/video_decoder.h"

#include <cstring>

#include "video/ffmpeg.h"

namespace Hometide {
namespace {

using namespace Ffmpeg;

constexpr float kFallbackFrameSeconds = 1.0f / 30;

Owned<AVFormatContext> OpenInput(const std::filesystem::path& file) {
  av_log_set_level(AV_LOG_QUIET);
  // A downloaded file could be a playlist, which would have further files or addresses opened.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", "mov,matroska", 0);
  AVFormatContext* input = nullptr;
  const int result = avformat_open_input(&input, ("file:" + file.string()).c_str(), nullptr, &options);
  // FFmpeg leaves the options it did not use in the dictionary, so it is freed on either outcome,
  // before `Check` can throw.
  av_dict_free(&options);
  Check(result);
  return Owned<AVFormatContext>(input);
}

}  // namespace

struct VideoDecoder::State {
  Owned<AVFormatContext> input;
  Owned<AVCodecContext> codec;
  Owned<AVPacket> packet{av_packet_alloc()};
  Owned<AVFrame> frame{av_frame_alloc()};
  Owned<SwsContext> scaler;
  // Belongs to `input`, so it is not released here.
  AVStream* stream = nullptr;
  std::optional<double> firstSeconds;
  float seconds = 0;

  /// Gives the codec the file's next packet, or word of the end.
  void Feed() const {
    // Reading does not release the packet's previous data; without this it would leak.
    av_packet_unref(packet.get());
    const int result = av_read_frame(input.get(), packet.get());
    if (result == AVERROR_EOF) {
      // A null packet starts the draining: the codec hands out the frames it still holds, then
      // reports the end.
      Check(avcodec_send_packet(codec.get(), nullptr));
    } else if (Check(result); packet->stream_index == stream->index) {
      // Packets of other streams are dropped, and `Advance` asks again.
      Check(avcodec_send_packet(codec.get(), packet.get()));
    }
  }
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : _state(new State{OpenInput(file)}) {
  AVFormatContext* input = _state->input.get();
  Check(avformat_find_stream_info(input, nullptr));
  const AVCodec* kind = nullptr;
  _state->stream = input->streams[Check(av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0))];
  _state->codec.reset(avcodec_alloc_context3(kind));
  Check(avcodec_parameters_to_context(_state->codec.get(), _state->stream->codecpar));
  Check(avcodec_open2(_state->codec.get(), kind, nullptr));
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Advance() {
  State& state = *_state;
  int result = 0;
  // A frame may need several packets. Feeding only when the codec has run dry also means that it
  // has room for the next one.
  while ((result = avcodec_receive_frame(state.codec.get(), state.frame.get())) == AVERROR(EAGAIN))
    state.Feed();
  if (result == AVERROR_EOF) return false;
  Check(result);

  if (const int64_t stamp = state.frame->best_effort_timestamp; stamp == AV_NOPTS_VALUE) {
    state.seconds += FrameSeconds();
  } else {
    const double seconds = static_cast<double>(stamp) * av_q2d(state.stream->time_base);
    if (!state.firstSeconds) state.firstSeconds = seconds;
    // With a time base of 1/90000, a first stamp of 180000 is 2 s, so 183000 gives 0.033.
    // Subtracting before narrowing to float keeps large stamps precise.
    state.seconds = static_cast<float>(seconds - *state.firstSeconds);
  }
  return true;
}

float VideoDecoder::Seconds() const { return _state->seconds; }

float VideoDecoder::FrameSeconds() const {
  const AVRational rate = _state->stream->avg_frame_rate;
  // A rate of 30000/1001 gives about 0.0334 s; an unknown one, 0/0, takes the fallback.
  return rate.num > 0 && rate.den > 0 ? static_cast<float>(1 / av_q2d(rate)) : kFallbackFrameSeconds;
}

Image VideoDecoder::Picture() {
  // The converter writes past the ends of rows, so it cannot be given the image itself.
  const AVFrame& frame = *_state->frame;
  const Owned<AVFrame> rgba = NewFrame(AV_PIX_FMT_RGBA, frame.width, frame.height);
  Convert(frame, *rgba, _state->scaler);
  Image image(frame.width, frame.height);
  // Copied row by row, because FFmpeg may pad its rows: `linesize` can exceed four bytes times the
  // width.
  for (ptrdiff_t y = 0; y < image.height; ++y) {
    std::memcpy(&image.At(0, static_cast<int>(y)), rgba->data[0] + y * rgba->linesize[0],
                image.width * sizeof(Pixel));
  }
  return image;
}

}  // namespace Hometide
