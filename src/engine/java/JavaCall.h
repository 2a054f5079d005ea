#pragma once

#include "engine/base/Error.h"
#include "engine/meta/Any.h"

struct JNIEnv_;
class _jobject;

namespace vantor {

/// Java threw, or something on the way to a method is missing. The text names what.
class JavaError : public Error {
public:
    using Error::Error;
};

/// One call into Java, with the steps that lead to its object. No Java reference outlives it.
///
///     JavaCall("com.example.Shop", "getInstance").Field("till").Call(TypeOf<int>(), "total", {});
///
/// The first call on the Android device starts the virtual machine (the setting "android.jvm") on the app
/// package's "classes.jar". Java sends messages to scene objects through the native method
/// `vantor.Player.sendMessage(object, method, text)`, from any thread. Main thread only.
class JavaCall {
public:
    /// Begins at the object that a static method without parameters gives.
    JavaCall(const std::string& className, const std::string& staticMethod);

    /// These go on to the object in a field, or to the one that a method gives for a text.
    JavaCall& Field(const std::string& name);
    JavaCall& Follow(const std::string& method, const std::string& text);

    /// Arguments and result are bool, int, std::int64_t, float, double or text, or void for the result; an
    /// empty Any is a null String. They make the signature that the method must have.
    Any Call(const TypeInfo& result, const std::string& method, std::span<const Any> arguments);

private:
    /// Frees the references made during its life.
    struct Frame {
        Frame();
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

        JNIEnv_* java;
    };

    /// Throws what Java has thrown, as a failure of the path so far.
    void Check() const;
    void GoTo(_jobject* object);
    _jobject* Reflect(_jobject* type, const char* finder, const std::string& name,
                      bool takesText = false) const;

    Frame m_frame;
    _jobject* m_object = nullptr;
    std::string m_path;
};

}  // namespace vantor
