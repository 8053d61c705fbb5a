#pragma once
// swf::AvLibrary: the parts of libavcodec, libavutil and libswscale the SWF player's video decoder calls, loaded
// at run time on the first video stream.
//
// Why: linked, the three bring about seventy shared libraries that the dynamic loader maps and relocates before
// main() runs (a third of the title's start-up on a busy machine), and a few of them run set-up code of their
// own; yet only a movie with a video stream needs them. The libraries are named by the major versions of the
// headers the program was built with (another major is another ABI) and stay loaded once loaded.
//
// Threads: api() may be called from any thread; the first call loads, the others wait for it.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace swf {

struct AvApi {
    decltype(&::av_frame_alloc) frame_alloc = nullptr;
    decltype(&::av_frame_free) frame_free = nullptr;
    decltype(&::av_packet_alloc) packet_alloc = nullptr;
    decltype(&::av_packet_free) packet_free = nullptr;
    decltype(&::av_new_packet) new_packet = nullptr;
    decltype(&::av_packet_unref) packet_unref = nullptr;
    decltype(&::avcodec_find_decoder) find_decoder = nullptr;
    decltype(&::avcodec_alloc_context3) alloc_context3 = nullptr;
    decltype(&::avcodec_free_context) free_context = nullptr;
    decltype(&::avcodec_open2) open2 = nullptr;
    decltype(&::avcodec_send_packet) send_packet = nullptr;
    decltype(&::avcodec_receive_frame) receive_frame = nullptr;
    decltype(&::sws_getCachedContext) getCachedContext = nullptr;
    decltype(&::sws_scale) scale = nullptr;
    decltype(&::sws_freeContext) freeContext = nullptr;
};

class AvLibrary {
  public:
    // The entry points, or null when a library cannot be loaded or lacks one of them (told once, on the first
    // call, with the loader's reason).
    static const AvApi* api();
};

} // namespace swf
