/*
 * Supplies do-nothing bodies for the iOS functions, so that the program links without the iOS
 * side, and passes messages from that side to the frame loop.
 */
#include "platform/ios/IOSNative.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/Log.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

#define ORVALEN_LOCAL_IOS_COMMAND(name, parameters) \
    extern "C" [[gnu::weak]] void name parameters {}
// Without the real function each question is answered with true, so _startSpeech reports success
// although nothing starts.
#define ORVALEN_LOCAL_IOS_QUESTION(name, parameters) \
    extern "C" [[gnu::weak]] bool name parameters {  \
        return true;                                 \
    }

ORVALEN_IOS_COMMANDS(ORVALEN_LOCAL_IOS_COMMAND)
ORVALEN_IOS_QUESTIONS(ORVALEN_LOCAL_IOS_QUESTION)

extern "C" [[gnu::visibility("default")]] void VantorPostMessage(const char* objectName, const char* method,
                                                                 const char* text) {
    // No exception may unwind into the caller's C frames.
    vantor::Guarded("a message from the iOS side", [&] {
        // Building a std::string from a null pointer is undefined, so null is turned into an empty
        // text first.
        const auto textOf = [](const char* given) { return std::string(given ? given : ""); };
        vantor::FrameLoop::PostMessage(textOf(objectName), textOf(method), textOf(text));
    });
}
