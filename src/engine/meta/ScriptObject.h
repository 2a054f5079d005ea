#pragma once

#include "engine/meta/Any.h"

namespace vantor {

/// A method of a script class, as ScriptObject::FindMethod gives it. It is good for as long as the
/// process lives.
struct ScriptMethod;

/// An instance of a script class, as native code holds it: by std::shared_ptr, alone or inside an
/// Any. It keeps the instance alive, and the script gets the very same instance back.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;

    /// The full name of its class, with "/" before the name of a nested one.
    virtual std::string ClassName() const = 0;
    virtual std::string ToText() const = 0;
    virtual std::string ToJson() const = 0;

    /// Searches its class and then the bases; null when there is none.
    virtual ScriptMethod* FindMethod(const char* name, int parameterCount) const = 0;
    /// An exception of the script's arrives as an Error.
    virtual Any Call(ScriptMethod* method, std::span<const Any> arguments = {}) const = 0;
};

/// What a floor that does not link the runtime can ask of it.
class LoadedScript {
public:
    virtual ~LoadedScript() = default;

    /// The runtime's type objects for all that the script's libraries define.
    virtual std::vector<Any> LoadedTypes() const = 0;
};

}  // namespace vantor
