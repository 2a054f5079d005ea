#pragma once

#include "platform/SdkRecords.h"

/// The publisher's credentials and channel names. They are the settings "sdk.*", all empty by default.
class SdkSettings {
public:
    struct Game {
        std::string id;
        std::string key;  ///< A secret: never log it.
    };

    /// The pair for iOS and the Android channels 1207 and 1316, and the pair for all others.
    static Game FirstGame();
    static Game SecondGame();
    /// Android's, and the one that iOS shares with the desktop.
    static std::string ChannelData();
    static std::string AppleChannelData();

    /// None for an id that the table lacks.
    static SdkText AndroidChannelName(const SdkText& id);
    static SdkText AppleChannelName(const SdkText& id);
};
