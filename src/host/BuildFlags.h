#pragma once

// Every build flag with its value in the default configuration. Scripts ask for them by these names,
// so the misspelt ones stay.
// clang-format off
#define ORVALEN_BUILD_FLAGS(FLAG)                                                                       \
    /* Platform and engine */                                                                           \
    FLAG(IsVantor_Editor, false) FLAG(IsVANTOR_ANDROID, true) FLAG(IsVANTOR_IOS, false)                 \
    FLAG(IsVANTOR_IPHONE, false) FLAG(IsVANTOR_WEBGL, false) FLAG(IsVANTOR_STANDALONE_WIN, false)       \
    FLAG(IsVANTOR_STANDALONE, false) FLAG(IsVANTOR_ANDROID_TEMP, false) FLAG(IsVANTOR_5, false)         \
    FLAG(IsVANTOR_WP8, false) FLAG(IsKorbit_ARM64, false) FLAG(IsLowiOS, false)                         \
    FLAG(IsPLAT_NO_INTERLOCKED, false) FLAG(IsPCLogic, false)                                           \
    /* Kind of build, and tools */                                                                      \
    FLAG(IsDEVELOPMENT_BUILD, false)                                                                    \
    FLAG(IsHotFix, true)            /* The game logic comes from the downloaded script. */              \
    FLAG(IsUseQuillo, true)         /* The package updater, rather than the file-list updater. */       \
    FLAG(IsEDITOR_ABMOD, false)     /* The editor loads bundles instead of project files. */            \
    FLAG(IsEDITOR_CDN_ABMOD, false) /* The editor takes the package road too. */                        \
    FLAG(IsEncryAB, false)          /* Bundle files are scrambled. */                                   \
    FLAG(IsCustomAccout, false)     /* A test account: nothing calls the Java side. */                  \
    FLAG(IsCollectEditorRes, false) /* Records the resources used, for the first package. */            \
    FLAG(IsCollectDataTb, false) FLAG(IsCollectLostData, false) FLAG(IsObfucateCode, false)             \
    FLAG(IsUseProfiler, false) FLAG(IsANDROID_LOCAL_BUILD, false)                                       \
    /* Features */                                                                                      \
    FLAG(IsUseGVoice, false) FLAG(ShowVoiceBtn, false) FLAG(IsMultiLang, false) FLAG(IsOverSea, false)  \
    /* Publishers and regions */                                                                        \
    FLAG(IsPandrel, true) FLAG(IsPandrelBRQF, true) FLAG(IsDefault, false) FLAG(IsYarrick, false)       \
    FLAG(IsGXCaskeld, false) FLAG(IsGXKorea, false) FLAG(IsGxVietnam, false) FLAG(IsGXSelfNoUQ, false)  \
    FLAG(IsQVQuick, false) FLAG(IsQVQuickDOT1, false) FLAG(IsGXJW, false) FLAG(IsGXSelf, false)         \
    FLAG(IsGxDkro, false) FLAG(IsGxBT, false) FLAG(IsGxBTVZ, false) FLAG(IsGxBTZN, false)               \
    FLAG(IsGxBTYH, false) FLAG(IsGxBTXG, false) FLAG(IsGxPKRW, false) FLAG(IsRQBN, false)               \
    FLAG(IsNWVD, false) FLAG(IsTXKM, false) FLAG(IsGxFemrow, false) FLAG(IsGxVMTB, false)               \
    FLAG(IsZx3QVDot1, false) FLAG(IsZx3QVDot5, false)
// clang-format on

/// What sets one edition of the client apart. Code asks EnvUtils for these.
struct BuildFlags {
#define ORVALEN_FLAG_FIELD(name, fallback) bool name = fallback;
    ORVALEN_BUILD_FLAGS(ORVALEN_FLAG_FIELD)
#undef ORVALEN_FLAG_FIELD
};

/// Each program defines this once, so that the libraries compile once for all editions.
const BuildFlags& LinkedBuildFlags();
