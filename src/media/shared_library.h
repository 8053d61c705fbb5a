#pragma once
// media::openSharedLibrary, media::resolveSymbol: the run-time loading the media layer does for libraries it
// opens only when needed (libmpv, and libavcodec with its two companions for SWF video). A library opened here
// stays loaded for the life of the program.

#include <dlfcn.h>

#include <string>

namespace media {

// Opens the library of this soname; null when it cannot, with the loader's reason put in `problem`.
inline void* openSharedLibrary(const std::string& soname, std::string& problem) {
    void* library = dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        problem = "cannot load " + soname + (why ? std::string(": ") + why : std::string());
    }
    return library;
}

// Sets `function` to the library's entry point of that name; false when it has none.
template <typename F> bool resolveSymbol(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace media
