#pragma once

#include "engine/base/Bytes.h"
#include "engine/meta/Callback.h"
#include "engine/scene/Routine.h"

namespace vantor {
class ScriptDomain;
}

/// A way to get the game script and start it. Start-up runs LoadDll and then LoadAssembly, each to its
/// end, and keeps the load logic until then. Nothing here catches an error.
class GameLoadBase : public std::enable_shared_from_this<GameLoadBase> {
public:
    /// By the shared state's UseAsemblyRelect; in the editor the setting "script.load" may choose one
    /// of the two that read the project's files.
    static std::shared_ptr<GameLoadBase> CreateLoadLogic();

    GameLoadBase();
    virtual ~GameLoadBase() = default;

    virtual vantor::Routine LoadDll();
    virtual vantor::Routine LoadAssembly();

    /// Called once the library's bundle has failed to load, after which the script cannot start.
    vantor::Action onLoadFailed;

    /// Sets the runtime up for a library, and calls its static HotFixStart.Start.
    static void LoadInterpreter(vantor::ByteView library, vantor::ByteView symbols = {});
    /// Registers the adaptors, the binders and the forms of callback.
    static void InitInterpreter(vantor::ScriptDomain& domain);
    /// In development builds, makes the script's log lines carry its stack trace.
    static void RedictionLog(vantor::ScriptDomain& domain);

protected:
    /// Loads a library with compilation on, and calls Start on a new HotFixStart.
    static void LoadByReflection(vantor::ByteView library);

    const std::string _hotfixdllPath;
    const std::string _hotfixpdbPath;
};
