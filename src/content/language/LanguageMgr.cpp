/*
 * Chooses the interface language and derives from it the paths of the tables, tips and template
 * texts. kLanguages ties each language to its saved name and its path suffix. AutoSetLanguage
 * resolves a language and hands it to SetLanguage, which updates mCurLang and the saved choice
 * together. The path getters read mCurLang, whereas GetCurLanguage reads the saved text.
 */
#include "content/language/LanguageMgr.h"

#include "engine/app/Device.h"
#include "engine/base/Forever.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"
#include "host/GfxPlayerPrefsData.h"

using namespace vantor;

namespace {

struct Known {
    std::string_view name;  // As it is saved, and as the device reports it.
    std::string_view pathSuffix;
};

/// In the order of LANGUAGE.
constexpr Known kLanguages[] = {
    {"ChineseSimplified", ""}, {"ChineseTraditional", "_tchinese"}, {"English", "_english"},
    {"Korean", "_korea"},      {"Vietnamese", "_vietnam"},          {"Thai", "_thailand"},
};

bool IsLanguage(int number) {
    return number >= 0 && number < std::ssize(kLanguages);
}

std::optional<LANGUAGE> Named(std::string_view name) {
    const auto found = std::ranges::find(kLanguages, name, &Known::name);
    if (found == std::end(kLanguages)) return std::nullopt;
    return static_cast<LANGUAGE>(found - kLanguages);
}

// The saved text may be a number or a name: "2" gives English by its index, and "Korean" fails to
// parse, becomes -1 and is then found by name. "9" is neither, so the caller falls back to the
// device.
std::optional<LANGUAGE> SavedChoice() {
    const std::string saved = GfxPlayerPrefsData::LastSelectLanguage();
    const int number = text::TryParse<int>(saved).value_or(-1);
    return IsLanguage(number) ? static_cast<LANGUAGE>(number) : Named(saved);
}

}  // namespace

// English gives "Tables_english/Pack", "/BundleData/Tables_english/", "Tips/UpdateTips_english"
// and "Tables_english/PrefabLangInfo.txt". The values must stay in the order of the struct's
// fields.
TBPathAttribute TBPathAttribute::Of(LANGUAGE language) {
    const int number = static_cast<int>(language);
    const std::string suffix(kLanguages[IsLanguage(number) ? number : 0].pathSuffix);
    const std::string tables = "Tables" + suffix;
    return {tables + "/Pack", "/BundleData/" + tables + "/", "Tips/UpdateTips" + suffix,
            tables + "/PrefabLangInfo.txt"};
}

LanguageMgr& LanguageMgr::Inst() {
    return Forever<LanguageMgr>();
}

void LanguageMgr::AutoSetLanguage() {
    SetLanguage(SavedChoice().value_or(Named(Device::SystemLanguage()).value_or(LANGUAGE::English)));
}

// A number outside the table is kept in mCurLang and saved as digits.
void LanguageMgr::SetLanguage(LANGUAGE language) {
    mCurLang = language;
    const int number = static_cast<int>(language);
    GfxPlayerPrefsData::SetLastSelectLanguage(IsLanguage(number) ? std::string(kLanguages[number].name)
                                                                 : std::to_string(number));
}

std::string LanguageMgr::GetCurLanguage() const {
    const std::string saved = GfxPlayerPrefsData::LastSelectLanguage();
    return saved.empty() ? Device::SystemLanguage() : saved;
}

VANTOR_ENUM(LANGUAGE, ChineseSimplified, ChineseTraditional, English, Korean, Vietnamese, Thai);
VANTOR_TYPE(LanguageMgr, [](Type<LanguageMgr>& type) {
    VANTOR_GETTERS(type, Inst);
    VANTOR_MEMBERS(type, mCurLang, AutoSetLanguage, SetLanguage, GetCurLanguage, GetDataTbABPath,
                   GetDataTbForSrc, GetUpdateTipPath, GetPrefabLangPath, GetTbPathForAB, GetTbPathForSrc,
                   GetUpdateTipsPath, GetPrefabLangInfoPath);
});
