#pragma once

#include "platform/SdkRecords.h"

/// Calls into the Java side: a method of the SDK's current channel, of one of its plugins, or of the
/// game's activity. The C++ types of the arguments and of `Result` make the Java signature; a text result
/// is an SdkText. A failure is a vantor::JavaError. In a custom-account build nothing is called and the
/// result is a default. Scripts rely on the spelling. Main thread only.
class AndroidFuction {
public:
    enum class Target { Channel, Plugin, Activity };

    template <class Result = void, class... Arguments>
    static Result CallChannelMethod(const std::string& functionName, const Arguments&... objs) {
        return CallFor<Result>(Target::Channel, "", functionName, {objs...});
    }
    template <class Result, class... Arguments>
    static Result CallPluginMethod(const std::string& pluginName, const std::string& functionName,
                                   const Arguments&... objs) {
        return CallFor<Result>(Target::Plugin, pluginName, functionName, {objs...});
    }
    template <class Result, class... Arguments>
    static Result CallVantorPlayerActivityMethod(const std::string& functionName, const Arguments&... objs) {
        return CallFor<Result>(Target::Activity, "", functionName, {objs...});
    }

    /// What those three, and their twins in the script, come down to. A null `result` is void.
    static vantor::Any Call(const vantor::TypeInfo* result, Target target, const std::string& pluginName,
                            const std::string& functionName, const std::vector<vantor::Any>& objs);

private:
    template <class Result>
    static Result CallFor(Target target, const std::string& plugin, const std::string& name,
                          const std::vector<vantor::Any>& objs) {
        const vantor::Any answer = Call(&vantor::TypeOf<Result>(), target, plugin, name, objs);
        if constexpr (!std::is_void_v<Result>) return answer.As<Result>();
    }
};
