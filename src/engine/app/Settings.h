#pragma once

#include "engine/meta/TypeOf.h"

namespace vantor {

/// The app package's "settings.json", with overrides from the command line. In the file a key such as
/// "cdn.main" may stand whole or nested. They are read before the first frame and then never change,
/// so any thread may use them.
class Settings {
public:
    /// A malformed file, an unknown key or a value of the wrong type is a UsageError.
    static void Load(std::string_view json, std::string_view file);
    /// A text is given as it is, any other type as JSON.
    static void Override(std::string_view key, std::string_view value);

    static void Declare(std::string_view key, const TypeInfo& type, void* value);
};

/// One setting with its default. Define it as a constant in the source file that uses it:
///
///     const vantor::Setting<std::string> kFunnelUrl("funnel.url");
template <class T>
class Setting {
public:
    explicit Setting(std::string_view key, T fallback = {}) : m_value(new T(std::move(fallback))) {
        Settings::Declare(key, TypeOf<T>(), m_value);
    }

    const T& operator*() const { return *m_value; }
    const T* operator->() const { return m_value; }

private:
    T* m_value;  // Never freed: other threads may still read it while the program exits.
};

}  // namespace vantor
