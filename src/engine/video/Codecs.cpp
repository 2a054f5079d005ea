extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}
#include <dlfcn.h>

#include <fmt/format.h>
#include <mutex>
#include <vector>

#include "engine/base/Error.h"
#include "engine/video/Codecs.h"

namespace vantor::codecs {
namespace {

// The outcome of the one attempt to open the libraries. A failure is kept as text rather than
// thrown, since a static whose initializer throws is initialized anew at the next call.
struct Opened {
    Functions functions;
    std::string error;  ///< Empty when all went well.
};

Opened Open() {
    // The versions that the headers describe, which are those that the functions' forms are taken from.
    const std::string libraries[] = {fmt::format("libavutil.so.{}", LIBAVUTIL_VERSION_MAJOR),
                                     fmt::format("libswresample.so.{}", LIBSWRESAMPLE_VERSION_MAJOR),
                                     fmt::format("libswscale.so.{}", LIBSWSCALE_VERSION_MAJOR),
                                     fmt::format("libavcodec.so.{}", LIBAVCODEC_VERSION_MAJOR),
                                     fmt::format("libavformat.so.{}", LIBAVFORMAT_VERSION_MAJOR)};
    Opened opened;
    std::vector<void*> handles;
    for (const std::string& library : libraries) {
        // RTLD_NOW makes unresolved symbols fail here instead of in the middle of decoding.
        // RTLD_LOCAL keeps the libraries' names out of later global lookups, so `find` has to ask
        // through the handles.
        void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            opened.error = fmt::format("cannot open {}: {}", library, dlerror());
            return opened;
        }
        handles.push_back(handle);  // Kept to the end of the process, as the decoders' state may be.
    }
    // Searches library by library, as the list of functions does not tell which one holds a name.
    // After a miss the others are still looked up, and the last name missed is the one reported.
    const auto find = [&](const char* name) -> void* {
        for (void* handle : handles) {
            if (void* found = dlsym(handle, name)) return found;
        }
        opened.error = fmt::format("the media libraries have no {}", name);
        return nullptr;
    };
#define VANTOR_CODEC_FIND(name) opened.functions.name = reinterpret_cast<decltype(&::name)>(find(#name));
    VANTOR_CODEC_FUNCTIONS(VANTOR_CODEC_FIND)
#undef VANTOR_CODEC_FIND
    return opened;
}

}  // namespace

// Threads that arrive together wait for a single Open, as the language initializes a local static
// once.
const Functions& Get() {
    static const Opened opened = Open();
    if (!opened.error.empty()) throw Error("{}", opened.error);
    return opened.functions;
}

}  // namespace vantor::codecs
