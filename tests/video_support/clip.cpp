/*
 * Encodes pictures as MPEG-4 video in an MP4 file. WriteClip opens the encoder, copies its
 * parameters to the stream and writes the header before any packet. Then it turns the pictures
 * into YUV frames, encodes them in order, drains the encoder and writes the trailer.
 */
#include "tests/video_support/clip.h"

#include <cstring>

#include "video/ffmpeg.h"

namespace Hometide {
namespace {

using namespace Ffmpeg;

Owned<AVCodecContext> OpenEncoder(int width, int height) {
  const AVCodec* kind = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  Owned<AVCodecContext> codec(avcodec_alloc_context3(kind));
  codec->width = width;
  codec->height = height;
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  codec->time_base = {1, kClipFramesPerSecond};
  codec->qmax = 2;
  codec->max_b_frames = 1;  // Such frames come out of order, and the decoder holds the last one back.
  // MP4 keeps the codec's headers in the stream description, not in the packets. The flag must be
  // set before avcodec_open2, which produces them.
  codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(codec.get(), kind, nullptr));
  return codec;
}

Owned<AVFrame> ToFrame(const Image& picture, int64_t index) {
  const Owned<AVFrame> rgba = NewFrame(AV_PIX_FMT_RGBA, picture.width, picture.height);
  // Copies row by row, as FFmpeg may pad a frame's rows beyond the picture's width.
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(rgba->data[0] + ptrdiff_t{y} * rgba->linesize[0], &picture.At(0, y),
                picture.width * sizeof(Pixel));
  }
  Owned<AVFrame> frame = NewFrame(AV_PIX_FMT_YUV420P, picture.width, picture.height);
  Owned<SwsContext> scaler;
  Convert(*rgba, *frame, scaler);
  frame->pts = index;
  return frame;
}

}  // namespace

void WriteClip(const std::filesystem::path& file, const std::vector<Image>& pictures) {
  av_log_set_level(AV_LOG_QUIET);
  std::filesystem::create_directories(file.parent_path());
  // An empty list makes at(0) throw std::out_of_range before a file is opened.
  const Owned<AVCodecContext> codec = OpenEncoder(pictures.at(0).width, pictures.at(0).height);

  AVFormatContext* output = nullptr;
  Check(avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr));
  const std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> owner(output,
                                                                                 avformat_free_context);
  AVStream* stream = avformat_new_stream(output, nullptr);
  Check(avcodec_parameters_from_context(stream->codecpar, codec.get()));
  Check(avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE));
  Check(avformat_write_header(output, nullptr));

  const Owned<AVPacket> packet(av_packet_alloc());
  const auto encode = [&](const AVFrame* frame) {
    Check(avcodec_send_frame(codec.get(), frame));
    while (avcodec_receive_packet(codec.get(), packet.get()) == 0) {
      packet->duration = 1;
      // Writing the header may have changed the stream's time base, so it is read here. In a
      // stream that counts in 1/90000 s, picture 3 goes from pts 3 to 27000.
      av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
      Check(av_interleaved_write_frame(output, packet.get()));
    }
  };
  for (int64_t i = 0; i < std::ssize(pictures); ++i) encode(ToFrame(pictures[i], i).get());
  // A null frame drains the encoder; without it the pictures it still holds would be missing from
  // the clip.
  encode(nullptr);
  Check(av_write_trailer(output));
  Check(avio_closep(&output->pb));
}

}  // namespace Hometide
