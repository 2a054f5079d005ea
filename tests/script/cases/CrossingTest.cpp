/*
 * Runs the script side's own tests in both execution modes and adds a few that need native code to
 * start them. Failures travel through the log: a script method is called by name, and the test
 * then reads which errors were logged. Each test loads its library first, because
 * ScriptDomain::Current() is the domain that the loading sets up.
 */
#include "engine/script/ScriptDomain.h"
#include "engine/script/ScriptView.h"
#include "host/GfxLogicBrige.h"
#include "script/GameLoadBase.h"
#include "script/cases/ScriptTest.h"

using namespace vantor;

namespace {

/// The tests themselves are the methods of scripts/Crossing.cs.
class CrossingTest : public ScriptTest, public testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(CrossingTest, Passes) {
    const auto [method, isCompiled] = GetParam();
    // The flag selects the mode when the library is loaded, so it has to be set before; the next
    // check makes sure that the mode really changed.
    GfxLogicBrige::Instance().IsJITOnDemand = isCompiled;
    GameLoadBase::LoadInterpreter(Built("Crossing.dll"), Built("Crossing.dll.mdb"));
    EXPECT_EQ(static_cast<int>(ScriptDomain::Current()->GetMode()), isCompiled ? 1 : 4);

    ScriptDomain::Current()->InvokeStatic("Crossing", method);
    // The methods about other threads let one die of an uncaught error on purpose. The flag then
    // counts as 1, so exactly one error with that text is expected, and for the other methods
    // none.
    const bool losesAThread = std::string_view(method).starts_with("OtherThreads");
    EXPECT_THAT(log.Errors(),
                AllOf(testing::SizeIs(losesAThread), Each(testing::HasSubstr("nobody catches this"))));
}

// Fifteen methods in two modes make thirty tests. The strings must match the script's method names
// exactly, since they are passed to InvokeStatic.
INSTANTIATE_TEST_SUITE_P(
    Script, CrossingTest,
    testing::Combine(testing::Values("Values", "ListsAndRecords", "AnyValuesComeBackAsTheyWent",
                                     "ObjectsKeepOneIdentityAndEqualNullOnceDestroyed",
                                     "EachSideKeepsWhatTheOtherHoldsAndLetsGoOfTheRest", "Callbacks",
                                     "BadArgumentsAreErrorsThatTheScriptCanCatch", "IteratorsRunAsRoutines",
                                     "DictionariesThatNativeCodeKeepsAreLive", "Adaptors",
                                     "OtherThreadsRunButMayNotUseTheEngine", "VectorsAgreeWithTheEngine",
                                     "JsonReadsIntoScriptClasses",
                                     "TheLogReachesItsHandlerButNotTheHandlersOwnLines",
                                     "TheScriptsTypesAreListedUntilTheDomainIsReset"),
                     testing::Bool()),
    [](const auto& info) {
        // Both modes run the same method, so the suffix keeps the names apart, as in
        // CallbacksCompiled and CallbacksInterpreted.
        return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "Compiled" : "Interpreted");
    });

TEST_F(ScriptTest, NativeCodeComparesThroughTheScriptsComparersAndComparables) {
    GameLoadBase::LoadInterpreter(Built("Crossing.dll"));
    const ScriptDomain& domain = *ScriptDomain::Current();
    // Lengths 3 and 1 give 2: the script's result comes back as it is, not reduced to a sign. The
    // arguments are spelled as std::string because a bare literal would be a character pointer.
    EXPECT_EQ(domain.AdaptComparer(domain.MakeObject("Crossing/ByLength"))
                  ->Compare(std::string("abc"), std::string("d")),
              2);
    EXPECT_EQ(domain.AdaptComparer(domain.MakeObject("Crossing/Ranked"))->Compare(1, 2), -1);
    EXPECT_EQ(domain.AdaptComparable(domain.MakeObject("Crossing/Ranked"))->CompareTo(4), 8);
}

TEST_F(ScriptTest, TheScriptsConsoleWritesUtf8) {
    GameLoadBase::LoadInterpreter(Built("Crossing.dll"));
    // Capturing starts after the library is loaded, so the comparison covers what this one method
    // writes, byte for byte.
    testing::internal::CaptureStdout();
    ScriptDomain::Current()->InvokeStatic("Crossing", "WriteToTheConsole");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "中文 and ✓\n");
}

TEST_F(ScriptTest, EveryCallbackTypeThatTheScriptSeesIsRegistered) {
    GameLoadBase::LoadInterpreter(Built("Crossing.dll"));
    for (const auto& [name, type] : ScriptView::Get().callbacks) {
        if (ScriptView::FormOf(*type) == "long, float") continue;  // The probe's, on purpose.
        // The name goes along with each check, and the log is read once, after the loop over all
        // callback types.
        Guarded(name, [&] { ScriptDomain::Current()->CheckCanConvert(*type); });
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
