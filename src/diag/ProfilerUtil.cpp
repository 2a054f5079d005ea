#include "engine/meta/Type.h"

/// Profiler calls that scripts make. No profiler is attached, so they do nothing.
struct ProfilerUtil {
    static void BeginSample(std::string_view /*tName*/) {}
    static void EndSample() {}
    static std::int64_t GetMemSize(const vantor::Any& /*object*/) { return 0; }
};

VANTOR_TYPE(ProfilerUtil, [](vantor::Type<ProfilerUtil>& type) {
    type.ForAnyThread();
    VANTOR_MEMBERS(type, BeginSample, EndSample, GetMemSize);
});
