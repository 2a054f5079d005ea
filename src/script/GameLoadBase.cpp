#include "script/GameLoadBase.h"

#include "engine/app/App.h"
#include "engine/app/Settings.h"
#include "engine/script/ScriptDomain.h"
#include "host/EnvUtils.h"
#include "host/GfxLogicBrige.h"
#include "script/Adaptors.h"
#include "script/DelegateRegistrations.h"
#include "script/ValueBinders.h"

using vantor::ScriptDomain;

namespace {

constexpr const char* kEntryClass = "HotFixStart";
constexpr const char* kEntryMethod = "Start";

const vantor::Setting<bool> kIsDebugging("script.debug", false);
const vantor::Setting<std::string> kDebugAddress("script.debugAddress", "127.0.0.1:56000");

template <class Binder>
void RegisterBinder(ScriptDomain& domain) {
    domain.RegisterValueBinder(vantor::TypeOf<typename Binder::Value>(), Binder::kSlots);
}

}  // namespace

GameLoadBase::GameLoadBase()
    : _hotfixdllPath(vantor::App::PackageFile("BundleData/dll/hotfix.dll.bytes")),
      _hotfixpdbPath(vantor::App::PackageFile("BundleData/dll/hotfix.pdb.bytes")) {}

vantor::Routine GameLoadBase::LoadDll() {
    co_await vantor::EndOfFrame();
}

vantor::Routine GameLoadBase::LoadAssembly() {
    co_await vantor::EndOfFrame();
}

void GameLoadBase::LoadInterpreter(vantor::ByteView library, vantor::ByteView symbols) {
    GfxLogicBrige& shared = GfxLogicBrige::Instance();
    // The runtime takes its debugging service only as it starts.
    const auto domain = ScriptDomain::Start(
        {.mode = shared.IsJITOnDemand ? ScriptDomain::Mode::CompileOnDemand : ScriptDomain::Mode::Interpret,
         .usesSymbols = !symbols.empty(),
         .debugAddress = *kIsDebugging ? *kDebugAddress : ""});
    domain->LoadLibrary(library, symbols);
    InitInterpreter(*domain);
    shared.appDomain = domain;
    RedictionLog(*domain);
    domain->RegisterBindings();
    domain->InvokeStatic(kEntryClass, kEntryMethod);
}

void GameLoadBase::LoadByReflection(vantor::ByteView library) {
    const auto domain = ScriptDomain::Start({.mode = ScriptDomain::Mode::CompileOnDemand});
    domain->LoadLibrary(library);
    InitInterpreter(*domain);
    domain->RegisterBindings();
    domain->InvokeOnNewObject(kEntryClass, kEntryMethod);
}

void GameLoadBase::InitInterpreter(ScriptDomain& domain) {
    domain.RegisterIteratorAdaptor(
        [](auto iterator) { return std::make_unique<CoroutineAdapter::Adaptor>(std::move(iterator)); });
    domain.RegisterComparableAdaptor(
        [](auto comparable) { return std::make_unique<ICompareAdapter::Adaptor>(std::move(comparable)); });
    domain.RegisterComparerAdaptor([](auto comparer) {
        return std::make_unique<InterpreterTypeICompareAdapter::Adaptor>(std::move(comparer));
    });
    RegisterBinder<Vector3Binder>(domain);
    RegisterBinder<QuaternionBinder>(domain);
    RegisterBinder<Vector2Binder>(domain);
    AutoGeneralDelegate::Reg(domain);
    DelegateConvertorGen::Reg(domain);
    FunctionDelegateGen::Reg(domain);
    ILHelper::InitInterpreter(domain);
    ILHelper::InitProtoBuf(domain);
}

void GameLoadBase::RedictionLog(ScriptDomain& domain) {
    if (EnvUtils::IsDevelopmentOrEditor()) domain.TraceLogCalls();
}
