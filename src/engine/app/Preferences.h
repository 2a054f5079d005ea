#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// The player's settings: integers, floats and texts by key, kept in one file between runs. A key
/// that is absent, or holds another type or a number beyond it, gives the fallback. Main thread only.
class Preferences {
public:
    /// A damaged file is set aside with a logged error, and the store starts empty.
    static void Open(std::string path);

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Replaces the file in one step, when anything has changed. It also happens when the app stops.
    static void Save();
};

}  // namespace vantor
