#include "platform/ios/IOSNative.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

#define ORVALEN_LOCAL_IOS_COMMAND(name, parameters) \
    extern "C" [[gnu::weak]] void name parameters {}
#define ORVALEN_LOCAL_IOS_QUESTION(name, parameters) \
    extern "C" [[gnu::weak]] bool name parameters {  \
        return true;                                 \
    }

ORVALEN_IOS_COMMANDS(ORVALEN_LOCAL_IOS_COMMAND)
ORVALEN_IOS_QUESTIONS(ORVALEN_LOCAL_IOS_QUESTION)
