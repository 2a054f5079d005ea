/*
 * Checks how a language is chosen and how the string dictionary is filled for it. AutoSetLanguage
 * decides from the saved choice and the device's language and saves the result, and the language
 * in turn names the table folder. LoadDictionary runs the provider's routine until its static flag
 * is set, and TextOf then asks for single texts. The dictionary stays when the language changes,
 * so later loads add to earlier ones.
 */
#include "ContentTest.h"
#include "content/language/LanguageMgr.h"
#include "content/language/UILabelStrDicDataProvider.h"
#include "content/tables/Tables.h"
#include "content/tasks/DataLoadTasks.h"
#include "engine/app/Settings.h"
#include "host/GfxPlayerPrefsData.h"

using namespace vantor;
using Provider = UILabelStrDicDataProvider;

namespace {

class LanguageTest : public ContentTest {
protected:
    void LoadDictionary(LANGUAGE language) {
        languages.SetLanguage(language);
        world.StartRoutine(std::make_shared<Provider>()->StrDicDatatGet());
        // The flag is static and can still be set from an earlier load, so the new routine gets a
        // step before the flag is asked.
        world.Step();
        ASSERT_TRUE(world.StepUntil([] { return Provider::IsFinishReadTables; }));
    }
    static auto TextOf(int id) { return Provider::Instance->GetDataById(id); }

    LanguageMgr& languages = LanguageMgr::Inst();
};

TEST_F(LanguageTest, TakesTheSavedChoiceThenTheDevicesLanguageThenEnglish) {
    EXPECT_EQ(languages.GetDataTbABPath(), "Tables/Pack");
    // A usable saved name or number comes first: 4 gives Vietnamese although the device is Korean.
    // The text english in lower case is not taken, so the device decides, and a device set to
    // French ends in English.
    const struct {
        const char *saved, *device, *chosen, *bundle;
    } cases[] = {
        {"", "Korean", "Korean", "Tables_korea/Pack"},
        {"", "French", "English", "Tables_english/Pack"},
        {"", "Chinese", "English", "Tables_english/Pack"},
        {"Thai", "Korean", "Thai", "Tables_thailand/Pack"},
        {"4", "Korean", "Vietnamese", "Tables_vietnam/Pack"},
        {"6", "ChineseTraditional", "ChineseTraditional", "Tables_tchinese/Pack"},
        {"english", "ChineseSimplified", "ChineseSimplified", "Tables/Pack"},
    };
    for (const auto& [saved, device, chosen, bundle] : cases) {
        // AutoSetLanguage overwrites the saved choice, so each row has to set its own.
        GfxPlayerPrefsData::SetLastSelectLanguage(saved);
        Settings::Override("device.language", device);
        EXPECT_STREQ(languages.GetCurLanguage().c_str(), *saved ? saved : device);
        languages.AutoSetLanguage();
        EXPECT_EQ(GfxPlayerPrefsData::LastSelectLanguage(), chosen);
        EXPECT_EQ(languages.GetDataTbABPath(), bundle);
    }
    EXPECT_EQ(languages.GetUpdateTipsPath(LANGUAGE::Thai), "Tips/UpdateTips_thailand");
    EXPECT_EQ(languages.GetPrefabLangInfoPath(static_cast<LANGUAGE>(9)), "Tables/PrefabLangInfo.txt");
}

TEST_F(LanguageTest, TheDictionaryOnlyGrowsAndLeavesNoBundleBehind) {
    // The line starting with #, the third column and the negative id leave nothing behind. The
    // second 1 loses to One, and so does the Korean 1, which makes two messages. The third
    // language has a bundle but no dictionary in it, hence the one error.
    Ship({{"Tables_english/Client/StrDictionary.txt", "#id\n1\tOne\tnote\n-1\tNone\n1\tAgain\n"},
          {"Tables_korea/Client/StrDictionary.txt", "1\t하나\n2\t둘"},
          {"Tables/Other.txt", ""}});
    testing::internal::CaptureStdout();
    for (const auto language : {LANGUAGE::English, LANGUAGE::Korean, LANGUAGE::ChineseSimplified})
        LoadDictionary(language);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "字典ID重复了, id : 1\n字典ID重复了, id : 1\n");

    EXPECT_EQ(Provider::Instance->GetData(), (Provider::Dictionary{{1, "One"}, {2, "둘"}}));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("StrDictionary.txt")));
    EXPECT_EQ(manager->GetDebugMsg(), "0-0-0");
    EXPECT_FALSE(TablesLoadTask::m_abLoader || TablesLoadTask::_actExecute);
}

TEST_F(LanguageTest, AMissGoesToTheHookOnceOrWithoutOneToTheTable) {
    Brindle::DataInstance<Brindle::Tab_StrDictionary>::Instance().Load("5\ttable");
    EXPECT_EQ(TextOf(5), "table");
    EXPECT_FALSE(TextOf(6));

    int calls = 0;
    Provider::GetStrDictionFromHotFix = [&](int) { return ++calls, std::nullopt; };
    // The hook's empty answer for 5 is remembered, so the second lookup does not call it again.
    // The table still has 5 but is not asked while a hook is set.
    EXPECT_FALSE(TextOf(5) || TextOf(5));
    EXPECT_EQ(calls, 1);
    // The line with 8 has no text and throws, after 7 has been entered.
    EXPECT_THROW(Provider::Load("7\tkept\n8"), FormatError);
    EXPECT_EQ(TextOf(7), "kept");
}

TEST_F(LanguageTest, TheEditorReadsTheDictionaryFromTheProject) {
    TestBuildFlags().IsVantor_Editor = true;
    world.AddToPackage("BundleData/Tables_thailand/Client/StrDictionary.txt", "1\tหนึ่ง");
    LoadDictionary(LANGUAGE::Thai);
    EXPECT_EQ(TextOf(1), "หนึ่ง");
}

}  // namespace
