#pragma once

#include "platform/IPlatformWrapper.h"

/// The implementation that ChanConnector has chosen; null before it wakes, and where there is none.
std::unique_ptr<IPlatformWrapper>& ChosenPlatformWrapper();

/// An operation of the interface as a plain function that calls the chosen implementation.
template <auto kOperation>
struct SdkForward;

template <class Result, class... Parameters, Result (IPlatformWrapper::*kOperation)(Parameters...)>
struct SdkForward<kOperation> {
    static Result Passing(Parameters... arguments) {
        IPlatformWrapper none;
        const auto& chosen = ChosenPlatformWrapper();
        return ((chosen ? *chosen : none).*kOperation)(arguments...);
    }

    /// A failure is as if there were no implementation.
    static Result Dropping(Parameters... arguments) {
        try {
            return Passing(arguments...);
        } catch (const std::exception&) {
            return (IPlatformWrapper().*kOperation)(arguments...);
        }
    }
};
