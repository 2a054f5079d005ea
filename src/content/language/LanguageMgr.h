#pragma once

#include <string>

enum class LANGUAGE { ChineseSimplified, ChineseTraditional, English, Korean, Vietnamese, Thai };

/// Where one language keeps its resources. Scripts rely on the spellings.
struct TBPathAttribute {
    /// A value that is no language gives the paths of simplified Chinese.
    static TBPathAttribute Of(LANGUAGE language);

    std::string tbPathForAb;     ///< The table bundle, as a table task wants it.
    std::string tbPathForSrc;    ///< The folder of the tables among the project files.
    std::string UpdateTIps;      ///< The built-in resource of start-up tips.
    std::string PrefabLangInfo;  ///< The template texts.
};

/// The language of the interface. Only the script changes it. Main thread only.
class LanguageMgr {
public:
    static LanguageMgr& Inst();

    static inline LANGUAGE mCurLang = LANGUAGE::ChineseSimplified;

    /// Sets the saved choice, or else the device's language, or else English.
    void AutoSetLanguage();
    /// Also saves it as the player's choice.
    void SetLanguage(LANGUAGE language);
    /// The name of the saved choice, or else that of the device's language.
    std::string GetCurLanguage() const;

    std::string GetDataTbABPath() const { return GetTbPathForAB(mCurLang); }
    std::string GetDataTbForSrc() const { return GetTbPathForSrc(mCurLang); }
    std::string GetUpdateTipPath() const { return GetUpdateTipsPath(mCurLang); }
    std::string GetPrefabLangPath() const { return GetPrefabLangInfoPath(mCurLang); }

    std::string GetTbPathForAB(LANGUAGE language) const { return TBPathAttribute::Of(language).tbPathForAb; }
    std::string GetTbPathForSrc(LANGUAGE language) const {
        return TBPathAttribute::Of(language).tbPathForSrc;
    }
    std::string GetUpdateTipsPath(LANGUAGE language) const {
        return TBPathAttribute::Of(language).UpdateTIps;
    }
    std::string GetPrefabLangInfoPath(LANGUAGE language) const {
        return TBPathAttribute::Of(language).PrefabLangInfo;
    }
};
