/*
 * Opens a video file with FFmpeg and hands out its pictures as RGBA, one per call. Open builds the
 * FFmpeg state inside a Codec, Next feeds packets to the decoder until Receive gets a picture out
 * of it, and Rewind opens the same file anew. An error that ends decoding goes through Fail, which
 * keeps the reason and destroys the Codec; Next then returns false until an Open succeeds.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace eng {

struct VideoDecoder::Codec {
  AVFormatContext* format = nullptr;
  AVCodecContext* context = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  bool draining = false;  // the file is read to its end; the decoder gives what it holds

  // Open can fail halfway, so some of these may still be null; the FFmpeg free functions accept
  // that.
  ~Codec() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
  }
};

namespace {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Takes the average rate first, then r_frame_rate; an unset 0/0 is passed over. For example,
// 30000/1001 gives about 29.97.
double RateOf(const AVStream& stream) {
  for (const AVRational r : {stream.avg_frame_rate, stream.r_frame_rate}) {
    if (r.num > 0 && r.den > 0) return av_q2d(r);
  }
  return 25.0;  // the container does not say: the usual rate
}

}  // namespace

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::Close() { codec_.reset(); }

// Destroys the Codec, so a caller must not touch its reference to it afterwards. The result is
// false in every case, which lets callers return it directly.
bool VideoDecoder::Fail(std::string reason) {
  error_ = std::move(reason);
  Close();
  return false;
}

bool VideoDecoder::Open(const std::string& path) {
  Close();
  path_ = path;
  error_.clear();
  av_log_set_level(AV_LOG_QUIET);  // reasons are reported by the player, once, in the game's log
  codec_ = std::make_unique<Codec>();
  Codec& c = *codec_;
  if (int r = avformat_open_input(&c.format, path.c_str(), nullptr, nullptr); r < 0) return Fail(AvError(r));
  if (int r = avformat_find_stream_info(c.format, nullptr); r < 0) return Fail(AvError(r));
  const AVCodec* decoder = nullptr;
  c.stream = av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (c.stream < 0 || !decoder) return Fail("no video stream that can be decoded");
  const AVStream& stream = *c.format->streams[c.stream];
  const AVCodecParameters& parameters = *stream.codecpar;
  // Checked before the decoder is set up, because the later buffer sizes and strides are computed
  // from these two numbers.
  if (parameters.width <= 0 || parameters.height <= 0 || parameters.width > kMaxSide || parameters.height > kMaxSide) {
    return Fail("picture size " + std::to_string(parameters.width) + " x " + std::to_string(parameters.height) +
                " is outside 1.." + std::to_string(kMaxSide));
  }
  c.context = avcodec_alloc_context3(decoder);
  if (!c.context) return Fail("out of memory");
  if (int r = avcodec_parameters_to_context(c.context, &parameters); r < 0) return Fail(AvError(r));
  c.context->thread_count = 1;  // the same pictures in the same order on every run
  if (int r = avcodec_open2(c.context, decoder, nullptr); r < 0) return Fail(AvError(r));
  c.packet = av_packet_alloc();
  c.frame = av_frame_alloc();
  if (!c.packet || !c.frame) return Fail("out of memory");
  width_ = parameters.width;
  height_ = parameters.height;
  frameRate_ = RateOf(stream);
  return true;
}

// Open receives a reference to path_ itself, so it must not clear path_ before it has read its
// argument.
bool VideoDecoder::Rewind() { return Open(path_); }

bool VideoDecoder::Next(std::vector<uint8_t>& rgba) {
  if (!codec_) return false;
  Codec& c = *codec_;
  for (;;) {
    // Output is taken before more input is read: one packet may give no picture or several.
    if (Receive(rgba)) return true;
    // This test must stay ahead of the next line: after a failure the Codec that c refers to is
    // gone.
    if (!error_.empty()) return false;
    if (c.draining) return false;  // nothing left: the end of the clip
    const int r = av_read_frame(c.format, c.packet);
    // Any negative result ends the reading. The null packet makes the decoder release the pictures
    // it still holds, and the loop goes on until Receive finds none left.
    if (r < 0) {
      c.draining = true;
      avcodec_send_packet(c.context, nullptr);
      continue;
    }
    if (c.packet->stream_index == c.stream) {
      // A damaged packet is skipped; the decoder picks up again at the next good one.
      avcodec_send_packet(c.context, c.packet);
    }
    // The packet is reused for each read, so its data is released here for packets of other
    // streams too.
    av_packet_unref(c.packet);
  }
}

bool VideoDecoder::Receive(std::vector<uint8_t>& rgba) {
  Codec& c = *codec_;
  const int r = avcodec_receive_frame(c.context, c.frame);
  // Neither code is an error: the first asks for more packets, the second says the decoder is
  // empty. Next tells them apart by draining.
  if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return false;
  if (r < 0) return Fail(AvError(r));
  const AVFrame& frame = *c.frame;
  // The scaler below reads height_ rows and writes width_ * height_ pixels, so a frame of another
  // size must not reach it.
  if (frame.width != width_ || frame.height != height_) {
    av_frame_unref(c.frame);
    return Fail("the picture size changes inside the clip");
  }
  // The context is reused while the pixel format stays the same and replaced when it changes.
  // Sizes match on both sides, so only the format is converted.
  c.scaler = sws_getCachedContext(c.scaler, width_, height_, static_cast<AVPixelFormat>(frame.format), width_, height_,
                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!c.scaler) {
    av_frame_unref(c.frame);
    return Fail("unsupported picture format");
  }
  // The cast makes the product a size_t; 1920 x 1080 needs 8,294,400 bytes.
  const size_t bytes = static_cast<size_t>(width_) * height_ * 4;
  if (rgba.size() < bytes) rgba.resize(bytes);
  uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
  const int strides[4] = {width_ * 4, 0, 0, 0};
  sws_scale(c.scaler, frame.data, frame.linesize, 0, height_, planes, strides);
  av_frame_unref(c.frame);
  return true;
}

}  // namespace eng
