#include "engine/java/JavaCall.h"

#include <dlfcn.h>
#include <jni.h>

#include "engine/app/App.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/Settings.h"
#include "engine/base/LeakCheck.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"

namespace vantor {
namespace {

using OptionalText = std::optional<std::string>;

const Setting<std::string> kVirtualMachine("android.jvm", JDK_FOLDER "/lib/server/libjvm.so");

// Texts cross as UTF-16, since Java's own UTF-8 differs beyond the basic plane.

jstring ToJava(JNIEnv* java, std::string_view text) {
    const std::u16string units = text::ToUtf16(text);
    return java->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

OptionalText FromJava(JNIEnv* java, jobject object) {
    if (!object) return std::nullopt;
    const auto string = static_cast<jstring>(object);
    std::u16string units(java->GetStringLength(string), 0);
    java->GetStringRegion(string, 0, static_cast<jsize>(units.size()),
                          reinterpret_cast<jchar*>(units.data()));
    return text::ToUtf8(units);
}

void SendMessage(JNIEnv* java, jclass, jstring object, jstring method, jstring text) {
    Guarded("a message from Java", [&] {
        FrameLoop::PostMessage(FromJava(java, object).value_or(""), FromJava(java, method).value_or(""),
                               FromJava(java, text).value_or(""));
    });
}

/// The virtual machine needs a plain file, so one inside a ZIP package is copied out.
std::string ClassPath() {
    const std::string packaged = App::PackageFile("classes.jar");
    if (!files::Exists(packaged)) throw JavaError("there is no {}", packaged);
    if (files::IsFolder(App::PackagePath())) return packaged;
    const std::string copy = App::CacheFolder() + "/classes.jar";
    files::Copy(packaged, copy);
    return copy;
}

JNIEnv* StartVirtualMachine() {
    if (App::Options().device != DeviceProfile::Android) throw JavaError("only the Android device has Java");
    std::string classPath = "-Djava.class.path=" + ClassPath();
    void* library = dlopen(kVirtualMachine->c_str(), RTLD_NOW);
    const auto create =
        reinterpret_cast<decltype(&JNI_CreateJavaVM)>(library ? dlsym(library, "JNI_CreateJavaVM") : nullptr);
    if (!create) throw JavaError("there is no Java virtual machine at {}", *kVirtualMachine);

    // It leaves the app its signals and its main thread's whole stack, and keeps itself small.
    std::string words[] = {classPath,         "-Xrs", "-Xss8m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1",
                           "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    for (std::string& word : words) options.push_back({word.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_TRUE};
    JavaVM* machine = nullptr;
    JNIEnv* java = nullptr;
    TurnLeakCheckOff();
    if (create(&machine, reinterpret_cast<void**>(&java), &arguments) != JNI_OK) {
        throw JavaError("the Java virtual machine at {} did not start", *kVirtualMachine);
    }

    char name[] = "sendMessage", signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod method{name, signature, reinterpret_cast<void*>(SendMessage)};
    if (jclass player = java->FindClass("vantor/Player")) java->RegisterNatives(player, &method, 1);
    java->ExceptionClear();  // A package whose Java side never answers need not have the class.
    return java;
}

const char* SignatureOf(const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::Void: return "V";
        case TypeKind::Bool: return "Z";
        case TypeKind::Int32: return "I";
        case TypeKind::Int64: return "J";
        case TypeKind::Float: return "F";
        case TypeKind::Double: return "D";
        case TypeKind::Text:
        case TypeKind::OptionalText: return "Ljava/lang/String;";
        default: throw JavaError("a {} cannot cross to Java", type.DisplayName());
    }
}

jvalue ValueOf(JNIEnv* java, const Any& value) {
    if (!value) return {.l = nullptr};
    switch (value.Type()->kind) {
        case TypeKind::Bool: return {.z = value.As<bool>()};
        case TypeKind::Int32: return {.i = value.As<int>()};
        case TypeKind::Int64: return {.j = value.As<std::int64_t>()};
        case TypeKind::Float: return {.f = value.As<float>()};
        case TypeKind::Double: return {.d = value.As<double>()};
        default: return {.l = ToJava(java, value.As<std::string>())};
    }
}

}  // namespace

JavaCall::Frame::Frame() {
    if (!FrameLoop::IsMainThread()) throw JavaError("Java can be called only from the main thread");
    static JNIEnv* const started = StartVirtualMachine();
    java = started;
    if (java->PushLocalFrame(64) != JNI_OK) {
        java->ExceptionClear();
        throw JavaError("Java is out of memory");
    }
}

JavaCall::Frame::~Frame() {
    java->PopLocalFrame(nullptr);
}

JavaCall::JavaCall(const std::string& className, const std::string& staticMethod) : m_path(className) {
    JNIEnv* java = m_frame.java;
    jclass type = java->FindClass(text::Replace(className, ".", "/").c_str());
    Check();
    m_path += "." + staticMethod;
    GoTo(java->CallStaticObjectMethod(type,
                                      java->FromReflectedMethod(Reflect(type, "getMethod", staticMethod))));
}

JavaCall& JavaCall::Field(const std::string& name) {
    JNIEnv* java = m_frame.java;
    m_path += "." + name;
    GoTo(java->GetObjectField(
        m_object, java->FromReflectedField(Reflect(java->GetObjectClass(m_object), "getField", name))));
    return *this;
}

JavaCall& JavaCall::Follow(const std::string& method, const std::string& text) {
    JNIEnv* java = m_frame.java;
    m_path += fmt::format(".{}(\"{}\")", method, text);
    jmethodID id =
        java->FromReflectedMethod(Reflect(java->GetObjectClass(m_object), "getMethod", method, true));
    GoTo(java->CallObjectMethod(m_object, id, ToJava(java, text)));
    return *this;
}

Any JavaCall::Call(const TypeInfo& result, const std::string& method, std::span<const Any> arguments) {
    JNIEnv* java = m_frame.java;
    std::string signature = "(";
    std::vector<jvalue> values;
    for (const Any& argument : arguments) {
        signature += SignatureOf(argument ? *argument.Type() : TypeOf<std::string>());
        values.push_back(ValueOf(java, argument));
        Check();
    }
    signature.append(")").append(SignatureOf(result));
    m_path += "." + method + signature;
    jmethodID id = java->GetMethodID(java->GetObjectClass(m_object), method.c_str(), signature.c_str());
    Check();

    Any answer;
    switch (result.kind) {
        case TypeKind::Void: java->CallVoidMethodA(m_object, id, values.data()); break;
        case TypeKind::Bool: answer = java->CallBooleanMethodA(m_object, id, values.data()) != 0; break;
        case TypeKind::Int32: answer = java->CallIntMethodA(m_object, id, values.data()); break;
        case TypeKind::Int64: answer = java->CallLongMethodA(m_object, id, values.data()); break;
        case TypeKind::Float: answer = java->CallFloatMethodA(m_object, id, values.data()); break;
        case TypeKind::Double: answer = java->CallDoubleMethodA(m_object, id, values.data()); break;
        default: answer = FromJava(java, java->CallObjectMethodA(m_object, id, values.data()));
    }
    Check();
    return answer;
}

void JavaCall::Check() const {
    JNIEnv* java = m_frame.java;
    if (!java->ExceptionCheck()) return;
    jthrowable thrown = java->ExceptionOccurred();
    java->ExceptionClear();
    jobject text = java->CallObjectMethod(
        thrown, java->GetMethodID(java->GetObjectClass(thrown), "toString", "()Ljava/lang/String;"));
    java->ExceptionClear();
    throw JavaError("{}: {}", m_path, FromJava(java, text).value_or("unknown error"));
}

void JavaCall::GoTo(jobject object) {
    Check();
    if (!object) throw JavaError("{} is null", m_path);
    m_object = object;
}

/// The steps on the way are found by reflection, because the classes that they give are not known here.
jobject JavaCall::Reflect(jobject type, const char* finder, const std::string& name, bool takesText) const {
    JNIEnv* java = m_frame.java;
    jclass classClass = java->GetObjectClass(type);
    const bool isField = std::string_view(finder) == "getField";
    jmethodID find =
        java->GetMethodID(classClass, finder,
                          isField ? "(Ljava/lang/String;)Ljava/lang/reflect/Field;"
                                  : "(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;");
    jobjectArray parameters =
        takesText ? java->NewObjectArray(1, classClass, java->FindClass("java/lang/String")) : nullptr;
    jobject member = java->CallObjectMethod(type, find, ToJava(java, name), parameters);
    Check();
    return member;
}

}  // namespace vantor
