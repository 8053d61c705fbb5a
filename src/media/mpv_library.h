#pragma once
// media::MpvLibrary: libmpv loaded at run time, and mpv handles prepared ahead of their first use.
//
// Why: libmpv brings the whole FFmpeg stack (over two hundred shared libraries). Linked, the dynamic loader
// maps and relocates all of it before main() runs, and every player's mpv_initialize costs tens of
// milliseconds more. Loaded here instead, on a background thread started once the window system is up, the
// loading overlaps the building of the screens, and the first few handles are set up on that thread too.
// The fake backend never loads it.
//
// Threads: preload() starts the work; api() and createHandle() may be called from any thread and wait for
// the load when it is still running. A handle is used by one MpvSession on the GUI thread.

#include <mpv/client.h>
#include <mpv/render.h>

namespace media {

// The libmpv entry points the title uses.
struct MpvApi {
    decltype(&::mpv_client_api_version) client_api_version = nullptr;
    decltype(&::mpv_error_string) error_string = nullptr;
    decltype(&::mpv_free) free = nullptr;
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminate_destroy = nullptr;
    decltype(&::mpv_set_option_string) set_option_string = nullptr;
    decltype(&::mpv_command) command = nullptr;
    decltype(&::mpv_command_async) command_async = nullptr;
    decltype(&::mpv_set_property) set_property = nullptr;
    decltype(&::mpv_set_property_string) set_property_string = nullptr;
    decltype(&::mpv_get_property) get_property = nullptr;
    decltype(&::mpv_get_property_string) get_property_string = nullptr;
    decltype(&::mpv_free_node_contents) free_node_contents = nullptr;
    decltype(&::mpv_observe_property) observe_property = nullptr;
    decltype(&::mpv_wait_event) wait_event = nullptr;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback = nullptr;
    decltype(&::mpv_render_context_create) render_context_create = nullptr;
    decltype(&::mpv_render_context_set_update_callback) render_context_set_update_callback = nullptr;
    decltype(&::mpv_render_context_update) render_context_update = nullptr;
    decltype(&::mpv_render_context_render) render_context_render = nullptr;
    decltype(&::mpv_render_context_free) render_context_free = nullptr;
};

class MpvLibrary {
  public:
    // Starts loading libmpv on a background thread and then sets up `spares` handles for these devices, the
    // ones the first players will take. Only the first call does anything.
    static void preload(bool nullDevices, int spares);

    // Waits for the load (starting it when preload() was not called); throws std::runtime_error when libmpv
    // cannot be loaded or is of another major version.
    static const MpvApi& api();

    // An initialized handle with the title's options for these devices: a prepared one when one is ready or
    // being made, else a new one. Throws std::runtime_error when mpv cannot start. The caller gives it back
    // with destroyHandle().
    static mpv_handle* createHandle(bool nullDevices);
    static void destroyHandle(mpv_handle* handle);
    // Handles from createHandle() not destroyed yet: every one holds mpv's threads and buffers.
    static int handlesInUse();

    // Whether the load has ended (worked or not) and a prepared handle is there or none is being made, so that
    // createHandle() would not wait for the background thread. False before preload(). Never waits.
    static bool ready();

    // The number of prepared handles not taken yet (waits until the preparing thread is done).
    static int sparesLeft();

    // Whether the background thread is still loading libmpv or preparing handles. Never waits. At the end of
    // a short run (a title closed soon after it started) it may still be loading libmpv's two hundred
    // libraries; ending the program then would wait for all of them, and for the handles it goes on to make.
    static bool busy();
};

} // namespace media
