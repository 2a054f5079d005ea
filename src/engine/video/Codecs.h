#pragma once

// FFmpeg's libraries, opened when a sound or video is first decoded rather than with the program: with
// their codecs they bring some eighty libraries, whose code would otherwise take memory in every run.
// Include this after all of FFmpeg's headers that Codecs.cpp includes, in a source file.

namespace vantor::codecs {

// clang-format off
#define VANTOR_CODEC_FUNCTIONS(F)                                                                \
    F(av_find_best_stream) F(av_frame_alloc) F(av_frame_free) F(av_freep) F(av_malloc)           \
    F(av_packet_alloc) F(av_packet_free) F(av_packet_unref) F(av_read_frame) F(av_seek_frame)    \
    F(av_strerror) F(avcodec_alloc_context3) F(avcodec_find_decoder) F(avcodec_flush_buffers)    \
    F(avcodec_free_context) F(avcodec_open2) F(avcodec_parameters_to_context)                    \
    F(avcodec_receive_frame) F(avcodec_send_packet) F(avformat_alloc_context)                    \
    F(avformat_close_input) F(avformat_find_stream_info) F(avformat_open_input)                  \
    F(avio_alloc_context) F(avio_context_free) F(swr_alloc_set_opts2) F(swr_convert) F(swr_free) \
    F(swr_get_out_samples) F(swr_init) F(sws_freeContext) F(sws_getCachedContext) F(sws_scale)
// clang-format on

struct Functions {
#define VANTOR_CODEC_POINTER(name) decltype(&::name) name = nullptr;
    VANTOR_CODEC_FUNCTIONS(VANTOR_CODEC_POINTER)
#undef VANTOR_CODEC_POINTER
};

/// Opens the libraries on the first call. An Error, at each call, when one of them cannot be opened. Any
/// thread.
const Functions& Get();

}  // namespace vantor::codecs
