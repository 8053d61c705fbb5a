#include "media/mpv_library.h"

#include <malloc.h>

#include <QtGlobal>

#include <atomic>
#include <clocale>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "media/shared_library.h"

namespace media {

namespace {

struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool loaded = false; // the load was tried; error says whether it worked
    std::string error;
    MpvApi api;
    bool spareNullDevices = false;
    int pending = 0; // spares the worker has still to make
    std::vector<mpv_handle*> spares;
    std::thread worker;

    ~Shared() {
        // At exit: the worker may still be setting up a spare; wait for it, then release the spares nobody took.
        if (worker.joinable())
            worker.join();
        for (mpv_handle* handle : spares)
            api.terminate_destroy(handle);
    }
};

Shared& shared() {
    static Shared s;
    return s;
}

// Handed out by createHandle and not destroyed yet. Apart from Shared, so that a player destroyed late at exit
// counts without its lock.
std::atomic<int> handlesOut{0};

// Loads libmpv and fills api; returns the problem, empty when it worked.
std::string loadInto(MpvApi& api) {
    // The major version of the headers we were built with names the library: another major is another ABI.
    const std::string soname = "libmpv.so." + std::to_string(MPV_CLIENT_API_VERSION >> 16);
    std::string problem;
    void* library = openSharedLibrary(soname, problem);
    if (!library)
        return problem;
    // The library stays loaded for the life of the program: mpv's threads may outlive any owner here.
    const bool all = resolveSymbol(library, "mpv_client_api_version", api.client_api_version) &&
                     resolveSymbol(library, "mpv_error_string", api.error_string) && resolveSymbol(library, "mpv_free", api.free) &&
                     resolveSymbol(library, "mpv_create", api.create) && resolveSymbol(library, "mpv_initialize", api.initialize) &&
                     resolveSymbol(library, "mpv_terminate_destroy", api.terminate_destroy) &&
                     resolveSymbol(library, "mpv_set_option_string", api.set_option_string) &&
                     resolveSymbol(library, "mpv_command", api.command) &&
                     resolveSymbol(library, "mpv_command_async", api.command_async) &&
                     resolveSymbol(library, "mpv_set_property", api.set_property) &&
                     resolveSymbol(library, "mpv_set_property_string", api.set_property_string) &&
                     resolveSymbol(library, "mpv_get_property", api.get_property) &&
                     resolveSymbol(library, "mpv_get_property_string", api.get_property_string) &&
                     resolveSymbol(library, "mpv_free_node_contents", api.free_node_contents) &&
                     resolveSymbol(library, "mpv_observe_property", api.observe_property) &&
                     resolveSymbol(library, "mpv_wait_event", api.wait_event) &&
                     resolveSymbol(library, "mpv_set_wakeup_callback", api.set_wakeup_callback) &&
                     resolveSymbol(library, "mpv_render_context_create", api.render_context_create) &&
                     resolveSymbol(library, "mpv_render_context_set_update_callback",
                             api.render_context_set_update_callback) &&
                     resolveSymbol(library, "mpv_render_context_update", api.render_context_update) &&
                     resolveSymbol(library, "mpv_render_context_render", api.render_context_render) &&
                     resolveSymbol(library, "mpv_render_context_free", api.render_context_free);
    if (!all)
        return soname + " lacks an entry point the title uses";
    if ((api.client_api_version() >> 16) != (MPV_CLIENT_API_VERSION >> 16))
        return soname + " has another client API version";
    return {};
}

void setOption(const MpvApi& api, mpv_handle* mpv, const char* name, const char* value) {
    const int rc = api.set_option_string(mpv, name, value);
    if (rc < 0)
        qWarning("mpv: option %s=%s not taken: %s", name, value, api.error_string(rc));
}

mpv_handle* makeHandle(const MpvApi& api, bool nullDevices) {
    mpv_handle* mpv = api.create();
    if (!mpv)
        throw std::runtime_error("mpv: cannot create a player");
    setOption(api, mpv, "config", "no");
    setOption(api, mpv, "terminal", "no");
    setOption(api, mpv, "idle", "yes");
    // Hold the last picture at the end instead of unloading: the end is "stopped at the length".
    setOption(api, mpv, "keep-open", "yes");
    // The end is reached once the output has played out its sound: with gapless audio mpv would reach it when
    // the last sound was handed to the output, a few hundred milliseconds before it is heard, and the pause
    // and rewind that follow the end would cut it off.
    setOption(api, mpv, "gapless-audio", "no");
    setOption(api, mpv, "pause", "yes");
    setOption(api, mpv, "hr-seek", "yes");
    // mpv reads the file ahead into its cache on its own thread; a seek inside what it has read needs no
    // demuxer seek.
    setOption(api, mpv, "cache", "yes");
    setOption(api, mpv, "input-default-bindings", "no");
    setOption(api, mpv, "input-vo-keyboard", "no");
    // None of mpv's own scripts: with no key bound in mpv they could never be used, and each is a Lua state and
    // a thread in every player (the stats and console scripts also start libass), some 4 MB a player.
    setOption(api, mpv, "osc", "no");
    setOption(api, mpv, "ytdl", "no");
    setOption(api, mpv, "load-scripts", "no");
    setOption(api, mpv, "load-stats-overlay", "no");
    setOption(api, mpv, "load-osd-console", "no");
    setOption(api, mpv, "load-auto-profiles", "no");
    // Our videos are small; FFmpeg would otherwise start a decoding thread (with its own frame buffers) per core.
    setOption(api, mpv, "vd-lavc-threads", "2");
    setOption(api, mpv, "resume-playback", "no");
    setOption(api, mpv, "audio-display", "no");
    setOption(api, mpv, "sub-auto", "no");
    setOption(api, mpv, "audio-file-auto", "no");
    setOption(api, mpv, "audio-client-name", "zerbin");
    if (nullDevices) {
        setOption(api, mpv, "ao", "null");
        setOption(api, mpv, "vo", "null");
        // The null output reports the end as soon as its buffers are full, about 0.4 s early with the default
        // sizes; small buffers bring the end within a few tens of milliseconds of the real one.
        setOption(api, mpv, "ao-null-buffer", "0.02");
        setOption(api, mpv, "audio-buffer", "0.02");
    } else {
        setOption(api, mpv, "vo", "libmpv");
        // The desktop's sound servers and ALSA; no other drivers are probed.
        setOption(api, mpv, "ao", "pipewire,pulse,alsa");
        // A machine without a sound device still plays (silently), with the same timing.
        setOption(api, mpv, "audio-fallback-to-null", "yes");
    }
    const int rc = api.initialize(mpv);
    if (rc < 0) {
        api.terminate_destroy(mpv);
        throw std::runtime_error(std::string("mpv: cannot start: ") + api.error_string(rc));
    }
    return mpv;
}

void work(Shared& s, int spares) {
    MpvApi api;
    std::string error = loadInto(api);
    {
        std::lock_guard lock(s.mutex);
        s.api = api;
        s.error = error;
        s.loaded = true;
        if (!error.empty())
            s.pending = 0;
    }
    s.changed.notify_all();
    if (!error.empty())
        return;
    for (int i = 0; i < spares; ++i) {
        mpv_handle* handle = nullptr;
        try {
            handle = makeHandle(api, s.spareNullDevices);
        } catch (const std::exception&) {
            // The player that asks next makes its own handle and reports why it cannot.
        }
        {
            std::lock_guard lock(s.mutex);
            if (handle)
                s.spares.push_back(handle);
            s.pending = handle ? s.pending - 1 : 0;
        }
        s.changed.notify_all();
        if (!handle)
            return;
    }
}

void start(Shared& s, bool nullDevices, int spares) {
    // Under the lock held by the caller.
    // Every player runs a dozen threads in mpv; glibc would give each its own malloc arena, which keeps what was
    // freed in it, and a title that opened all its screens held a hundred megabytes more. One arena is plenty
    // for what these threads allocate.
    mallopt(M_ARENA_MAX, 1);
    s.started = true;
    s.spareNullDevices = nullDevices;
    s.pending = std::max(spares, 0);
    // mpv refuses to start under another numeric locale; the program sets C before it preloads (see
    // numeric_locale.h), so this only catches a caller that did not, before another thread runs.
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (!numeric || std::strcmp(numeric, "C") != 0)
        std::setlocale(LC_NUMERIC, "C");
    s.worker = std::thread(work, std::ref(s), s.pending);
}

} // namespace

void MpvLibrary::preload(bool nullDevices, int spares) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    if (!s.started)
        start(s, nullDevices, spares);
}

const MpvApi& MpvLibrary::api() {
    Shared& s = shared();
    std::unique_lock lock(s.mutex);
    if (!s.started)
        start(s, false, 0);
    s.changed.wait(lock, [&] { return s.loaded; });
    if (!s.error.empty())
        throw std::runtime_error("mpv: " + s.error);
    return s.api;
}

mpv_handle* MpvLibrary::createHandle(bool nullDevices) {
    const MpvApi& a = api();
    Shared& s = shared();
    {
        std::unique_lock lock(s.mutex);
        if (s.spareNullDevices == nullDevices) {
            // One being made is ready sooner than a new one.
            s.changed.wait(lock, [&] { return !s.spares.empty() || s.pending == 0; });
            if (!s.spares.empty()) {
                mpv_handle* handle = s.spares.back();
                s.spares.pop_back();
                ++handlesOut;
                return handle;
            }
        }
    }
    mpv_handle* handle = makeHandle(a, nullDevices);
    ++handlesOut;
    return handle;
}

void MpvLibrary::destroyHandle(mpv_handle* handle) {
    if (!handle)
        return;
    // A handle exists only once the library was loaded: the entry points are set and no longer change.
    shared().api.terminate_destroy(handle);
    --handlesOut;
}

bool MpvLibrary::busy() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return s.started && (!s.loaded || s.pending > 0);
}

int MpvLibrary::handlesInUse() {
    return handlesOut.load();
}

bool MpvLibrary::ready() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return s.started && s.loaded && (!s.spares.empty() || s.pending == 0);
}

int MpvLibrary::sparesLeft() {
    Shared& s = shared();
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return !s.started || (s.loaded && s.pending == 0); });
    return static_cast<int>(s.spares.size());
}

} // namespace media
