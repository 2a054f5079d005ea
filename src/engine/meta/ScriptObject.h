#pragma once

#include <memory>
#include <string>

namespace vantor {

/// An instance of a script class, as native code holds it: by std::shared_ptr, alone or inside an
/// Any. It keeps the instance alive, and the script gets the very same instance back.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;

    /// The full name of its class, with "/" before the name of a nested one.
    virtual std::string ClassName() const = 0;
    virtual std::string ToText() const = 0;
    virtual std::string ToJson() const = 0;
};

}  // namespace vantor
