/*
 * Compares the engine's script layer with plain use of the Mono runtime, for starting up, for
 * calls from script into native code and for calls from native code into script. The start-up
 * benchmarks work in forked children, and the others share one runtime that Loops starts in this
 * process on first use. Most come in pairs, whose ratio is held to a limit at the end.
 */
#include <mono/jit/jit.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/mono-config.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/io/Files.h"
#include "engine/script/ScriptDomain.h"
#include "host/GfxLogicBrige.h"
#include "script/GameLoadBase.h"
#include "support/Bench.h"

using namespace vantor;

namespace {

Bytes Library(const std::string& name) {
    return files::ReadBytes(BuildPath("benchmarks/script/" + name));
}

MonoClass* EntryClass(MonoImage* image) {
    return mono_class_from_name(image, "", "HotFixStart");
}

// Finds a method without parameters by its name and runs it without an object, so it must be
// static. The lookup is repeated on each call and is part of what the callers time, which matters
// little beside the thousands of calls such a method makes.
MonoObject* RunMethod(MonoImage* image, const char* name) {
    return mono_runtime_invoke(mono_class_get_method_from_name(EntryClass(image), name, 0), nullptr, nullptr,
                               nullptr);
}

/// A process starts the runtime only once, so each start is timed in a child. These run first.
void TimeInChild(benchmark::State& state, void (*start)(ByteView library)) {
    // The app is started and the library read in the parent, so the children inherit both and
    // neither is timed.
    bench::World();
    const Bytes library = Library("Empty.dll");
    for (auto _ : state) {
        // The time runs from before the fork until the child has been waited for, so it includes
        // making and ending the process. Both set-ups carry that same cost.
        const auto began = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            start(library);
            // Ends the child without the exit handlers and buffered output it inherited from the
            // parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The raw status is 0 only after a normal exit with code 0, so a child killed by a signal
        // is caught here too.
        if (status != 0) state.SkipWithError("the runtime did not start");
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
}

void BareSetUp(benchmark::State& state) {
    TimeInChild(state, [](ByteView library) {
        // Has to be set before the runtime initialises, which is when it is read. The change stays
        // in the child.
        setenv("MONO_THREADS_SUSPEND", "preemptive", true);
        mono_config_parse(nullptr);
        mono_jit_set_aot_mode(MONO_AOT_MODE_LAST);
        mono_jit_init_version("bare", "v4.0.30319");
        MonoImageOpenStatus status;
        // The third argument makes the runtime copy the bytes, so the const_cast does not lead to
        // writes into the library.
        MonoImage* image = mono_image_open_from_data(const_cast<char*>(AsText(library).data()),
                                                     library.size(), true, &status);
        mono_assembly_load_from(image, "bare", &status);
        RunMethod(image, "Start");
    });
}

void WholeSetUp(benchmark::State& state) {
    TimeInChild(state, [](ByteView library) { GameLoadBase::LoadInterpreter(library); });
}

MonoBoolean Bare(int value, int index) {
    // The shift binds tighter than the mask, so value 6 and index 1 give 3 & 1 = 1.
    return value >> index & 1;
}

MonoImage* Loops() {
    // The static initialiser runs once, so the benchmarks can call this in any order and still
    // load the library a single time. The internal call is registered here, before any benchmark
    // runs the loop that needs it.
    static MonoImage* const image = [] {
        bench::World();
        GameLoadBase::LoadInterpreter(Library("Loops.dll"));
        mono_add_internal_call("HotFixStart::Bare", reinterpret_cast<void*>(Bare));
        return mono_image_loaded("Loops");
    }();
    return image;
}

void BareCalls(benchmark::State& state) {
    MonoImage* loops = Loops();
    for (auto _ : state) RunMethod(loops, "BareCalls");
}

void BoundCalls(benchmark::State& state) {
    MonoImage* loops = Loops();
    for (auto _ : state) RunMethod(loops, "BoundCalls");
}

void BareDelegateCall(benchmark::State& state) {
    MonoClass* entry = EntryClass(Loops());
    // The field is read without an object because it is static. It holds the delegate that is
    // called below.
    MonoObject* hook = mono_field_get_value_object(mono_domain_get(),
                                                   mono_class_get_field_from_name(entry, "hook"), nullptr);
    MonoMethod* invoke = mono_get_delegate_invoke(mono_object_get_class(hook));
    int id = 7;
    // The runtime takes a value argument as a pointer to it, hence the address of id.
    void* arguments[] = {&id};
    MonoObject* exception = nullptr;
    for (auto _ : state) mono_runtime_invoke(invoke, hook, arguments, &exception);
}

void HookCall(benchmark::State& state) {
    // Loads the script before the hook is used. The image itself is not needed.
    Loops();
    const auto& hook = GfxLogicBrige::Instance().GetIsMissionHaveDone;
    for (auto _ : state) hook(7);
}

void Move(benchmark::State& state) {
    MonoImage* loops = Loops();
    for (auto _ : state)
        state.counters["bytes"] =
            *static_cast<std::int64_t*>(mono_object_unbox(RunMethod(loops, "BytesToMove")));
}

// Benchmarks run in the order of registration. These two stand before any that calls Loops, since
// children forked later would inherit a runtime that is already running.
BENCHMARK(BareSetUp)->UseManualTime();
BENCHMARK(WholeSetUp)->UseManualTime();
BENCHMARK(BareCalls);
BENCHMARK(BoundCalls);
BENCHMARK(BareDelegateCall);
BENCHMARK(HookCall);
// One iteration is enough, because the script method returns the byte count itself and no time is
// compared.
BENCHMARK(Move)->Iterations(1);

const bench::Target kTargets[] = {
    bench::Ratio("10,000 script calls of a bound member / of a bare internal call", "BoundCalls", "BareCalls",
                 1.5),
    bench::Ratio("Calling a script hook / a bare delegate call", "HookCall", "BareDelegateCall", 1.5),
    bench::Count("Managed bytes for vector arithmetic and moving a transform", "Move", "bytes", 0),
    bench::Ratio("The whole set-up / the bare runtime with an empty Start", "WholeSetUp", "BareSetUp", 3),
};

}  // namespace
