#include "media/swf/av_library.h"

#include <dlfcn.h>

#include <QtGlobal>

#include <string>

namespace swf {

namespace {

template <typename F> bool resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// Opens lib<name>.so.<major>; null (and the reason in problem) when it cannot.
void* open(const char* name, int major, std::string& problem) {
    const std::string soname = std::string("lib") + name + ".so." + std::to_string(major);
    void* library = dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library && problem.empty()) {
        const char* why = dlerror();
        problem = "cannot load " + soname + (why ? std::string(": ") + why : std::string());
    }
    return library;
}

// Loads the libraries and fills api; returns the problem, empty when it worked.
std::string loadInto(AvApi& api) {
    std::string problem;
    void* util = open("avutil", LIBAVUTIL_VERSION_MAJOR, problem);
    void* codec = open("avcodec", LIBAVCODEC_VERSION_MAJOR, problem);
    void* scale = open("swscale", LIBSWSCALE_VERSION_MAJOR, problem);
    if (!problem.empty()) return problem;
    const bool all = resolve(util, "av_frame_alloc", api.frame_alloc) && resolve(util, "av_frame_free", api.frame_free) &&
                     resolve(codec, "av_packet_alloc", api.packet_alloc) &&
                     resolve(codec, "av_packet_free", api.packet_free) && resolve(codec, "av_new_packet", api.new_packet) &&
                     resolve(codec, "av_packet_unref", api.packet_unref) &&
                     resolve(codec, "avcodec_find_decoder", api.find_decoder) &&
                     resolve(codec, "avcodec_alloc_context3", api.alloc_context3) &&
                     resolve(codec, "avcodec_free_context", api.free_context) && resolve(codec, "avcodec_open2", api.open2) &&
                     resolve(codec, "avcodec_send_packet", api.send_packet) &&
                     resolve(codec, "avcodec_receive_frame", api.receive_frame) &&
                     resolve(scale, "sws_getCachedContext", api.getCachedContext) && resolve(scale, "sws_scale", api.scale) &&
                     resolve(scale, "sws_freeContext", api.freeContext);
    return all ? std::string() : "a function of libavcodec, libavutil or libswscale is missing";
}

} // namespace

const AvApi* AvLibrary::api() {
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
