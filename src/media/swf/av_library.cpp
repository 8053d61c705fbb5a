/*
 * Builds the table of codec and scaler entry points through which video code reaches three
 * libraries opened at run time. The first call of api() runs loadInto(), which opens each library
 * through open() and then looks up each function. The table is handed out whole or not at all: a
 * failure in either step makes api() return null for the rest of the run.
 */
#include "media/swf/av_library.h"

#include <QtGlobal>

#include <string>

#include "media/shared_library.h"

namespace swf {

namespace {

using media::resolveSymbol;

// Opens lib<name>.so.<major>; null when it cannot, the first such reason kept in problem.
void* open(const char* name, int major, std::string& problem) {
    std::string why;
    void* library = media::openSharedLibrary(std::string("lib") + name + ".so." + std::to_string(major), why);
    if (!library && problem.empty())
        problem = why;
    return library;
}

// Loads the libraries and fills api; returns the problem, empty when it worked.
std::string loadInto(AvApi& api) {
    std::string problem;
    void* util = open("avutil", LIBAVUTIL_VERSION_MAJOR, problem);
    void* codec = open("avcodec", LIBAVCODEC_VERSION_MAJOR, problem);
    void* scale = open("swscale", LIBSWSCALE_VERSION_MAJOR, problem);
    // Has to come before the lookups: on Linux dlsym takes a null handle as RTLD_DEFAULT and would
    // search what the program already has loaded.
    if (!problem.empty()) return problem;
    // The chain stops at the first missing name and leaves the later members null, so api is
    // usable only when this is true.
    const bool all = resolveSymbol(util, "av_frame_alloc", api.frame_alloc) &&
                     resolveSymbol(util, "av_frame_free", api.frame_free) &&
                     resolveSymbol(codec, "av_packet_alloc", api.packet_alloc) &&
                     resolveSymbol(codec, "av_packet_free", api.packet_free) &&
                     resolveSymbol(codec, "av_new_packet", api.new_packet) &&
                     resolveSymbol(codec, "av_packet_unref", api.packet_unref) &&
                     resolveSymbol(codec, "avcodec_find_decoder", api.find_decoder) &&
                     resolveSymbol(codec, "avcodec_alloc_context3", api.alloc_context3) &&
                     resolveSymbol(codec, "avcodec_free_context", api.free_context) &&
                     resolveSymbol(codec, "avcodec_open2", api.open2) &&
                     resolveSymbol(codec, "avcodec_send_packet", api.send_packet) &&
                     resolveSymbol(codec, "avcodec_receive_frame", api.receive_frame) &&
                     resolveSymbol(scale, "sws_getCachedContext", api.getCachedContext) &&
                     resolveSymbol(scale, "sws_scale", api.scale) &&
                     resolveSymbol(scale, "sws_freeContext", api.freeContext);
    return all ? std::string() : "a function of libavcodec, libavutil or libswscale is missing";
}

} // namespace

const AvApi* AvLibrary::api() {
    // A function-local static is initialised once even when threads race. A null result is kept as
    // well, so a failed load is neither retried nor warned of again.
    static const AvApi* loaded = []() -> const AvApi* {
        static AvApi api;
        const std::string problem = loadInto(api);
        if (problem.empty()) return &api;
        qWarning("SWF video not shown: %s", problem.c_str());
        return nullptr;
    }();
    return loaded;
}

} // namespace swf
