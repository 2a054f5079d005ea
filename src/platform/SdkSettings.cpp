/*
 * Looks up credentials, channel data and channel names in the settings. The setting objects are
 * file constants that are dereferenced inside each call, and the results are handed out as copies.
 */
#include "platform/SdkSettings.h"

#include "engine/app/Settings.h"

namespace {

using Names = std::map<std::string, std::string>;

const vantor::Setting<std::string> kFirstGameId("sdk.firstGame.id"), kFirstGameKey("sdk.firstGame.key");
const vantor::Setting<std::string> kSecondGameId("sdk.secondGame.id"), kSecondGameKey("sdk.secondGame.key");
const vantor::Setting<std::string> kAndroidData("sdk.android.channelData"),
    kAppleData("sdk.apple.channelData");
const vantor::Setting<Names> kAndroidNames("sdk.android.channelNames"), kAppleNames("sdk.apple.channelNames");

SdkText NameIn(const Names& names, const SdkText& id) {
    // A missing id is looked up as the empty text, so it gives a name only if the table has an
    // entry under the empty key. An id that isn't found gives no name, and the caller chooses the
    // fallback.
    const auto found = names.find(id.value_or(""));
    return found == names.end() ? SdkText() : found->second;
}

}  // namespace

SdkSettings::Game SdkSettings::FirstGame() {
    return {*kFirstGameId, *kFirstGameKey};
}

SdkSettings::Game SdkSettings::SecondGame() {
    return {*kSecondGameId, *kSecondGameKey};
}

std::string SdkSettings::ChannelData() {
    return *kAndroidData;
}

std::string SdkSettings::AppleChannelData() {
    return *kAppleData;
}

SdkText SdkSettings::AndroidChannelName(const SdkText& id) {
    return NameIn(*kAndroidNames, id);
}

SdkText SdkSettings::AppleChannelName(const SdkText& id) {
    return NameIn(*kAppleNames, id);
}
