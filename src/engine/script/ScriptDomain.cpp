/*
 * Starts the Mono runtime once per process, loads the host library and then the script's libraries
 * into it, and calls script classes by name. The process-wide state sits in State: the domain, the
 * loaded libraries in order, and the debugger's address when there is one. Start must come first,
 * as it brings up the runtime and sets the host image that the managed helpers read. LoadLibrary
 * then adds to the list that class lookups and LoadedTypes walk. What is registered on the domain
 * decides which script functions, iterators and comparers can be converted.
 */
#include "engine/script/ScriptDomain.h"

#include <arpa/inet.h>
#include <mono/jit/jit.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/mono-debug.h>
#include <mono/metadata/mono-gc.h>
#include <mono/metadata/reflection.h>
#include <mono/metadata/threads.h>
#include <unistd.h>

#include <filesystem>

#include "engine/app/FrameLoop.h"
#include "engine/app/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/LeakCheck.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/script/Marshal.h"
#include "engine/script/ScriptView.h"

namespace vantor {
namespace {

const Setting<std::string> kHostLibrary("script.host");

// The host library is not among the libraries, so FindClass does not search it and LoadedTypes
// does not list it. A debugAddress that is set is also what turns the announcements on.
struct State {
    std::shared_ptr<ScriptDomain> domain;
    std::vector<MonoAssembly*> libraries;
    std::optional<sockaddr_in> debugAddress;
    double nextAnnouncement = 0;
};

std::string HostLibraryPath() {
    if (!kHostLibrary->empty()) return *kHostLibrary;
    // Goes up from the program's folder to its parent: /opt/game/bin/game leads to the folder
    // /opt/game/script.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "script/Orvalen.Host.dll";
}

/// The runtime ends the process when it cannot listen, so the address is tried first.
sockaddr_in CheckDebugAddress(const std::string& address) {
    const auto parts = text::Split(address, ':');
    // Anything but exactly two parts, or a port that is no number, becomes port 0, which the range
    // check below refuses.
    const int port = parts.size() == 2 ? text::TryParse<int>(parts[1]).value_or(0) : 0;
    sockaddr_in parsed{.sin_family = AF_INET, .sin_port = htons(port)};
    // The port is checked as an int because htons keeps 16 bits: 70000 would turn into 4464.
    // inet_pton takes numeric IPv4 addresses only, so a host name such as localhost is refused.
    if (port < 1 || port > 65535 ||
        inet_pton(AF_INET, std::string(parts[0]).c_str(), &parsed.sin_addr) != 1) {
        throw Error("\"{}\" is not a debugging address such as 127.0.0.1:56000", address);
    }
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The probe must be closed by the time this returns, or it would itself hold the port that the
    // runtime is about to take.
    const ScopeExit closing([&] { close(probe); });
    const int reuse = 1;
    // Lets the bind succeed while old connections on the port are still winding down. A port that
    // another process listens on still fails.
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    if (bind(probe, reinterpret_cast<sockaddr*>(&parsed), sizeof parsed) != 0) {
        throw Error("the script debugger cannot listen on {}", address);
    }
    return parsed;
}

// Must run before the runtime is initialised, which is when the options take effect. With server=y
// the runtime waits for a debugger to connect to it, and with suspend=n the script runs on
// meanwhile.
void StartDebugService(const std::string& address) {
    Forever<State>().debugAddress = CheckDebugAddress(address);
    std::string option = "--debugger-agent=transport=dt_socket,server=y,suspend=n,address=" + address;
    char* options[] = {option.data()};
    mono_jit_parse_options(1, options);
    Log::Info("the script debugger listens on {}", address);
}

/// Once a second, a datagram to the service's own address tells a debugger that it is there.
void AnnounceDebugService() {
    auto& state = Forever<State>();
    if (!state.debugAddress || Clock::RealTime() < state.nextAnnouncement) return;
    state.nextAnnouncement = Clock::RealTime() + 1;
    const std::string notice = fmt::format("Orvalen script debugger, process {}", getpid());
    const int sender = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Must not hold up the frame, so it does not wait, and the result is ignored: a lost datagram
    // is followed by another a second later. The service itself uses TCP, which leaves the same
    // port number free for a debugger to receive on over UDP.
    sendto(sender, notice.data(), notice.size(), MSG_DONTWAIT,
           reinterpret_cast<sockaddr*>(&*state.debugAddress), sizeof(sockaddr_in));
    close(sender);
}

const FrameLoop::System kAnnouncing(Phase::Present, "announcing the script debugger", AnnounceDebugService);

/// The runtime would end the process; this ends only the thread.
void OnUnhandledException(MonoObject* exception, void*) {
    // The Held is a temporary, so its handle is already freed when the next line ends the thread.
    Log::Error("a thread of the script: {}", managed::Held(exception).ToText());
    mono_thread_exit();
}

// The settings here are read while the runtime initialises, so they all come before
// mono_jit_init_version. The hook for unhandled exceptions is installed once the runtime is up.
void StartRuntime(const ScriptDomain::Options& options) {
    if (!options.debugAddress.empty()) StartDebugService(options.debugAddress);
    // Native code keeps managed objects on its stack, which the collector must then see as it is.
    setenv("MONO_THREADS_SUSPEND", "preemptive", true);
    TurnLeakCheckOff();
    mono_config_parse(nullptr);
    // Makes the runtime pass on signals that are not its own to the handlers installed before it,
    // instead of replacing them.
    mono_set_signal_chaining(true);
    if (options.mode == ScriptDomain::Mode::Interpret) mono_jit_set_aot_mode(MONO_AOT_MODE_LAST);
    // A debugger needs line information even when the caller did not ask for symbols. Load later
    // checks whether this was done before it uses any.
    if (options.usesSymbols || !options.debugAddress.empty()) mono_debug_init(MONO_DEBUG_FORMAT_MONO);
    if (!mono_jit_init_version("Orvalen", "v4.0.30319")) throw Error("the script runtime did not start");
    mono_install_unhandled_exception_hook(OnUnhandledException, nullptr);
}

// Empty bytes, an image that does not open and an assembly that does not load all end in the same
// FormatError.
MonoAssembly* Load(ByteView library, ByteView symbols, const std::string& name) {
    MonoImageOpenStatus status;
    auto* bytes = const_cast<char*>(AsText(library).data());
    // The true asks the runtime to copy the bytes, so the caller may free its buffer after the
    // call.
    MonoImage* image = library.empty() ? nullptr
                                       : mono_image_open_from_data_with_name(bytes, library.size(), true,
                                                                             &status, false, name.c_str());
    // Symbols are attached between opening the image and loading the assembly. They are ignored
    // when StartRuntime left debugging off.
    if (image && !symbols.empty() && mono_debug_enabled())
        mono_debug_open_image_from_memory(image, symbols.data(), symbols.size());
    MonoAssembly* assembly =
        image ? mono_assembly_load_from_full(image, name.c_str(), &status, false) : nullptr;
    if (!assembly) throw FormatError("{} is not a managed library", name);
    return assembly;
}

MonoClass* FindClass(std::string_view fullName) {
    // The namespace ends at the last dot before any "/": "Game.Ui.Menu/Item" splits into "Game.Ui"
    // and "Menu/Item". Without a dot, npos + 1 wraps to 0, so the whole text is the class name and
    // the namespace is empty.
    const size_t dot = fullName.substr(0, fullName.find('/')).rfind('.');
    const std::string space(dot == fullName.npos ? "" : fullName.substr(0, dot));
    const std::string name(fullName.substr(dot + 1));
    // When two libraries have a class of the same name, the one loaded first wins.
    for (MonoAssembly* library : Forever<State>().libraries) {
        if (MonoClass* type =
                mono_class_from_name(mono_assembly_get_image(library), space.c_str(), name.c_str()))
            return type;
    }
    throw Error("the script has no class {}", fullName);
}

MonoMethod* FindMethod(std::string_view className, const char* name) {
    if (MonoMethod* method = managed::FindMethod(FindClass(className), name, 0)) return method;
    throw Error("the script's class {} has no method {} without parameters", className, name);
}

MonoObject* Construct(std::string_view className) {
    // The transparent comparison finds a string_view without building a string. A missing class
    // throws before it is entered, so it can still be found once a later library brings it.
    thread_local std::map<std::string, MonoClass*, std::less<>> classes;
    auto found = classes.find(className);
    if (found == classes.end()) found = classes.emplace(className, FindClass(className)).first;
    return managed::Construct(found->second);
}

}  // namespace

// Works in two stages, the runtime and then the host library. Only the call that starts the
// runtime uses usesSymbols and debugAddress; later calls are checked for the mode alone.
std::shared_ptr<ScriptDomain> ScriptDomain::Start(const Options& options) {
    auto& domain = Forever<State>().domain;
    if (domain && domain->m_mode != options.mode)
        throw Error("the script runtime already runs in another mode");
    if (!domain) {
        StartRuntime(options);
        domain.reset(new ScriptDomain(options.mode));
    }
    // The image is set after the library has passed its checks. If an earlier call failed there,
    // this one tries the library again without starting the runtime a second time.
    if (managed::HostImage()) return domain;

    const std::string path = HostLibraryPath();
    MonoImage* image = mono_assembly_get_image(Load(files::ReadBytes(path), {}, path));
    // HostMethod cannot be used yet, since it looks in HostImage, so the class is taken from the
    // new image directly.
    MonoClass* native = mono_class_from_name(image, "Vantor", "Native");
    MonoMethod* ask = native ? managed::FindMethod(native, "GetFingerprint", 0) : nullptr;
    // Its calls are numbered, so that one made for another program would call the wrong things.
    if (!ask || managed::TextOf(managed::InvokeStatic(ask, {})) != ScriptView::Get().fingerprint) {
        throw Error("{} was not generated for this program", path);
    }
    // Must precede the next call, which finds its method through HostImage.
    managed::HostImage() = image;
    // The runtime would take the console's encoding from a locale that the program never sets, and so
    // write all but ASCII as "?".
    managed::InvokeStatic(managed::HostMethod("WriteConsoleAsUtf8"), {});
    return domain;
}

ScriptDomain* ScriptDomain::Current() {
    return Forever<State>().domain.get();
}

void ScriptDomain::LoadLibrary(ByteView library, ByteView symbols) {
    auto& libraries = Forever<State>().libraries;
    // Numbered from 1 in load order. A library that fails to load throws before it is added, so
    // the next one gets the same number.
    libraries.push_back(Load(library, symbols, fmt::format("script library {}", libraries.size() + 1)));
}

void ScriptDomain::RegisterBindings() {
    managed::AddInternalCalls();
}

// A callback that takes a string and returns an object has the form "string -> object". One
// without a name needs the form alone, because the script sees it as a System.Action or
// System.Func; a named one needs a convertor for its delegate type too.
void ScriptDomain::CheckCanConvert(const TypeInfo& callback) const {
    const std::string form = ScriptView::FormOf(callback);
    if (!m_forms.contains(form)) throw Error("script functions of the form ({}) are not registered", form);
    if (!callback.name.empty() && !m_convertors.contains(callback.name)) {
        throw Error("no convertor is registered for {} of the form ({})", callback.name, form);
    }
}

std::unique_ptr<ScriptIterator> ScriptDomain::Adapt(std::shared_ptr<ScriptObject> iterator) const {
    if (!m_iteratorAdaptor) throw Error("no adaptor is registered for script iterators");
    return m_iteratorAdaptor(std::move(iterator));
}

std::unique_ptr<ScriptComparable> ScriptDomain::AdaptComparable(
    std::shared_ptr<ScriptObject> comparable) const {
    if (!m_comparableAdaptor) throw Error("no adaptor is registered for script comparables");
    return m_comparableAdaptor(std::move(comparable));
}

std::unique_ptr<ScriptComparer> ScriptDomain::AdaptComparer(std::shared_ptr<ScriptObject> comparer) const {
    if (!m_comparerAdaptor) throw Error("no adaptor is registered for script comparers");
    return m_comparerAdaptor(std::move(comparer));
}

void ScriptDomain::RegisterValueBinder(const TypeInfo& type, std::span<const char* const> slots) const {
    MonoClass* bound = managed::ClassOf(type);
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const Variable* own = type.FindVariable(slots[slot]);
        MonoClassField* field = mono_class_get_field_from_name(bound, slots[slot]);
        // Slot 2 must lie at byte 8 of the native value. The runtime counts a field's offset from
        // the start of the boxed object, so on the managed side the object header is added.
        const size_t offset = slot * sizeof(float);
        if (!own || !field || own->type != &TypeOf<float>() ||
            own->offset != static_cast<std::ptrdiff_t>(offset) ||
            mono_field_get_offset(field) != sizeof(MonoObject) + offset) {
            throw Error("{} does not hold {} in slot {}", type.name, slots[slot], slot);
        }
    }
}

void ScriptDomain::TraceLogCalls() {
    managed::InvokeStatic(managed::FindMethod(managed::HostClass("Log"), "TraceCalls", 0), {});
}

std::shared_ptr<ScriptObject> ScriptDomain::MakeObject(std::string_view className) const {
    return managed::Hold(Construct(className));
}

void ScriptDomain::InvokeStatic(std::string_view className, const char* method) const {
    MonoMethod* found = FindMethod(className, method);
    // An instance method called this way would run without an object.
    if (!(mono_method_get_flags(found, nullptr) & MONO_METHOD_ATTR_STATIC)) {
        throw Error("the script's method {}.{} is not static", className, method);
    }
    managed::InvokeStatic(found, {});
}

// The method is looked up before the object is made, so a wrong name does not run the constructor.
void ScriptDomain::InvokeOnNewObject(std::string_view className, const char* method) const {
    MonoMethod* found = FindMethod(className, method);
    managed::Invoke(found, Construct(className), nullptr);
}

std::vector<Any> ScriptDomain::LoadedTypes() const {
    std::vector<Any> all;
    for (MonoAssembly* library : Forever<State>().libraries) {
        MonoObject* types = managed::InvokeStatic(managed::HostMethod("TypesOf"),
                                                  {mono_assembly_get_object(mono_domain_get(), library)});
        for (size_t i = 0; i < managed::LengthOf(types); ++i)
            all.emplace_back(managed::Hold(managed::ElementOf(types, i)));
    }
    return all;
}

// Without a domain the runtime is not up, so the collector is not asked.
std::int64_t ScriptDomain::HeapBytesInUse() {
    return Current() ? mono_gc_get_used_size() : 0;
}

std::int64_t ScriptDomain::HeapBytes() {
    return Current() ? mono_gc_get_heap_size() : 0;
}

VANTOR_TYPE(LoadedScript, [](auto& type) { VANTOR_MEMBERS(type, LoadedTypes); });

}  // namespace vantor
