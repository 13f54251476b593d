#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/io/shared_libraries.h"

// clang-format off
#define MERIDIAN_FFMPEG_FUNCTIONS(EACH) \
  EACH(av_channel_layout_default) \
  EACH(av_find_best_stream) \
  EACH(av_frame_alloc) \
  EACH(av_frame_free) \
  EACH(av_get_bytes_per_sample) \
  EACH(av_freep) \
  EACH(av_log_set_level) \
  EACH(av_malloc) \
  EACH(av_packet_alloc) \
  EACH(av_packet_free) \
  EACH(av_packet_unref) \
  EACH(av_read_frame) \
  EACH(av_sample_fmt_is_planar) \
  EACH(av_seek_frame) \
  EACH(av_strdup) \
  EACH(avcodec_alloc_context3) \
  EACH(avcodec_flush_buffers) \
  EACH(avcodec_free_context) \
  EACH(avcodec_open2) \
  EACH(avcodec_parameters_to_context) \
  EACH(avcodec_receive_frame) \
  EACH(avcodec_send_packet) \
  EACH(avformat_alloc_context) \
  EACH(avformat_close_input) \
  EACH(avformat_open_input) \
  EACH(avio_alloc_context) \
  EACH(avio_context_free) \
  EACH(swr_alloc_set_opts2) \
  EACH(swr_convert) \
  EACH(swr_free) \
  EACH(swr_get_out_samples) \
  EACH(swr_init) \
  EACH(sws_freeContext) \
  EACH(sws_getCachedContext) \
  EACH(sws_scale)
// clang-format on

namespace meridian {

/// What the decoders call of FFmpeg. Its libraries bring a hundred others with them, so linking
/// them would delay the first picture by as long as the window takes to open.
struct FfmpegFunctions {
  MERIDIAN_FUNCTION_TABLE(MERIDIAN_FFMPEG_FUNCTIONS)
};

/// Loads the libraries at the first call, and logs an error if it cannot. Safe on any thread.
const FfmpegFunctions& Ffmpeg();
/// Makes that first call on another thread, so that the first sound need not wait.
void PreloadFfmpeg();

}  // namespace meridian
