#pragma once

#include <memory>

#include "engine/app/Device.h"

/// Replaces `wrapper` by a new one for the running platform, and leaves it on a platform without one.
/// Unlike the channel, these services take their desktop form in the editor on Windows too.
template <class Desktop, class Android, class IPhone, class Interface>
void ChooseForPlatform(std::shared_ptr<Interface>& wrapper) {
    using vantor::Platform;
    switch (vantor::Device::CurrentPlatform()) {
        case Platform::WindowsEditor:
        case Platform::WindowsPlayer:
        case Platform::MacPlayer: wrapper = std::make_shared<Desktop>(); break;
        case Platform::Android: wrapper = std::make_shared<Android>(); break;
        case Platform::IPhone: wrapper = std::make_shared<IPhone>(); break;
        default: break;
    }
}
