/*
 * Makes the Java call behind the templates of AndroidFuction: it starts from a singleton's
 * getInstance, steps on to the object that owns the method, and calls it with the wanted result
 * type.
 */
#include "platform/android/AndroidFuction.h"

#include "engine/java/JavaCall.h"
#include "engine/meta/Type.h"
#include "host/EnvUtils.h"

using vantor::Any;
using vantor::TypeKind;

namespace {

constexpr const char* SDK_JAVA_CLASS = "com.kestrune.sdk.SdkManager";
constexpr const char* VANTOR_JAVA_CLASS = "com.kestrune.vrnx.VantorPlayerActivity";

}  // namespace

Any AndroidFuction::Call(const vantor::TypeInfo* result, Target target, const std::string& pluginName,
                         const std::string& functionName, const std::vector<Any>& objs) {
    if (!result) result = &vantor::TypeOf<void>();
    if (EnvUtils::IsCustomAccout()) {
        // The typed callers still read a result from this, so a number or bool needs a real
        // default value; a missing text is simply an empty Any.
        return result->kind == TypeKind::Void || result->kind == TypeKind::Text ? Any()
                                                                                : Any::Default(*result);
    }
    vantor::JavaCall call(target == Target::Activity ? VANTOR_JAVA_CLASS : SDK_JAVA_CLASS, "getInstance");
    // The channel is a field of the SDK manager and a plugin comes from its getPlugin method. The
    // activity needs no further step, so "getSn" is called on the activity's instance itself.
    if (target == Target::Channel) call.Field("currentChannel");
    if (target == Target::Plugin) call.Follow("getPlugin", pluginName);
    return call.Call(*result, functionName, objs);
}

VANTOR_ENUM(AndroidFuction::Target, Channel, Plugin, Activity);
VANTOR_TYPE(AndroidFuction, [](vantor::Type<AndroidFuction>& type) {
    type.Member("Call", &AndroidFuction::Call, "result, target, pluginName, functionName, objs");
});
