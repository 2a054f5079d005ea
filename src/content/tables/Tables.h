/*
 * Declares the rows of the text tables, each from one macro that lists its columns.
 * ORVALEN_TABLE_ROW expands that list into the fields and the getters, and Tables.cpp expands it
 * again to read and register them, so name, type and column number are stated once. DataInstance
 * loads a text into rows and finds them by id. A row parses its columns together: on loading, or
 * under IsDelayLoad at the first getter call, where a bad column then throws its FormatError.
 * Numbers must match the file, as nothing checks them against a heading.
 */
#pragma once

#include "content/tables/DataInstance.h"

// The five row types. Column 0 is always the id, and a `Path` is an asset path without its extension.
// Scripts rely on the spellings.
namespace Brindle {

// The line "7\tcommon\tui/common\t1\t0" gives Id 7, Name "common", Path "ui/common", Type 1 and
// Index 0. A line needs all five columns even if only Name is wanted, because the first getter
// parses the whole row. Further columns are ignored, so a file may carry notes after the last one
// listed.
#define ORVALEN_ATLAS_COLUMNS(COLUMN) \
    COLUMN(std::string, Name, 1)      \
    COLUMN(std::string, Path, 2)      \
    COLUMN(int, Type, 3)              \
    COLUMN(int, Index, 4)

/// A sprite atlas, from "Client/Atlas.txt".
ORVALEN_TABLE_ROW(Tab_Atlas, Id, ORVALEN_ATLAS_COLUMNS);

// UILabelStrDicDataProvider reads the same file into its own cache and takes column 1 there by
// number, so moving the text means changing both places. The text ends at the next tab:
// "5\tHello\tnote" gives "Hello". The two also differ on a repeated id, which is an error in
// DataInstance but only a printed notice in the provider.
#define ORVALEN_DICTIONARY_COLUMNS(COLUMN) COLUMN(std::string, StrDictionary, 1)

/// A text of the current language, from "Client/StrDictionary.txt".
ORVALEN_TABLE_ROW(Tab_StrDictionary, Id, ORVALEN_DICTIONARY_COLUMNS);

// An empty path is accepted: "12\t" has two columns, the second of length 0, while "12" alone
// throws. The id getter is spelled ID here, and the script property takes the same spelling from
// kIdName.
#define ORVALEN_SUB_PANEL_COLUMNS(COLUMN) COLUMN(std::string, Path, 1)

/// A sub-panel's template, from "Client/UISubPanelPath.txt".
ORVALEN_TABLE_ROW(Tab_UISubPanelPath, ID, ORVALEN_SUB_PANEL_COLUMNS);

// The eight lists are interleaved, one group of eight columns per tab, so entry i of a list lies
// at its first column + 8 * i. Entry 2 of DiamondTabSelectSpriteList is at 14 + 16 = 30, and the
// last entry of the last list at 20 + 72 = 92, just before bFullPanel. A ninth list would raise
// every step to 9 and move bFullPanel to 13 + 90 = 103. Slots beyond DiamondTabCount are read as
// well, so in the int lists they must still hold numbers.
#define ORVALEN_VIEW_COLUMNS(COLUMN)                                         \
    COLUMN(std::string, Name, 1)                                             \
    COLUMN(std::string, Path, 2)                                             \
    COLUMN(int, Type, 3)                                                     \
    COLUMN(std::string, GroupName, 4)                                        \
    COLUMN(bool, IsMainAsset, 5)                                             \
    COLUMN(bool, DestroyOnUnload, 6)                                         \
    COLUMN(int, Layer, 7)                                                    \
    COLUMN(bool, BlurBg, 8)                                                  \
    COLUMN(int, AnimationType, 9)                                            \
    COLUMN(bool, IsShowJuHua, 10)                                            \
    COLUMN(int, NoShowSceneId, 11)                                           \
    COLUMN(int, DiamondTabCount, 12)                                         \
    COLUMN(std::vector<std::string>, DiamondTabDefaultSpriteList, 13, 10, 8) \
    COLUMN(std::vector<std::string>, DiamondTabSelectSpriteList, 14, 10, 8)  \
    COLUMN(std::vector<std::string>, DimondTabLabelList, 15, 10, 8)          \
    COLUMN(std::vector<std::string>, DimondTabDesList, 16, 10, 8)            \
    COLUMN(std::vector<int>, DimondTabFunctionIdList, 17, 10, 8)             \
    COLUMN(std::vector<std::string>, CommonTitleTextList, 18, 10, 8)         \
    COLUMN(std::vector<int>, MoreInfoTitleIdList, 19, 10, 8)                 \
    COLUMN(std::vector<int>, MoreInfoContentIdList, 20, 10, 8)               \
    COLUMN(bool, bFullPanel, 93)                                             \
    COLUMN(bool, OpenUILight, 94)

/// An interface view, from "Client/UIInfo.txt". Each list has ten entries, whatever DiamondTabCount says.
ORVALEN_TABLE_ROW(Tab_UIInfo, Id, ORVALEN_VIEW_COLUMNS);

// Columns 1 to 90 are used without a gap; ReliveType_List takes 15, 16 and 17, so Entry_x follows
// at 18. A column inserted in the file shifts the numbers after it, and RowText keeps at most 128.
// The entry point is stored as x, z, y, not x, y, z. Some switches are int and others bool:
// IsCanUseXp wants a number and throws on "true", whereas IsCanFly wants "true" and reads "1" as
// false. PowerLimit has 64 bits, so it can exceed 2147483647.
#define ORVALEN_SCENE_COLUMNS(COLUMN)                   \
    COLUMN(std::string, Name, 1)                        \
    COLUMN(std::string, ResName, 2)                     \
    COLUMN(int, Type, 3)                                \
    COLUMN(int, Length, 4)                              \
    COLUMN(int, Width, 5)                               \
    COLUMN(std::string, Path, 6)                        \
    COLUMN(int, OffX, 7)                                \
    COLUMN(int, OffZ, 8)                                \
    COLUMN(int, FlyHeightDefault, 9)                    \
    COLUMN(int, FlyHeightMin, 10)                       \
    COLUMN(int, FlyHeightMax, 11)                       \
    COLUMN(std::string, Obstacle, 12)                   \
    COLUMN(int, BGMusic, 13)                            \
    COLUMN(int, PVPRule, 14)                            \
    COLUMN(std::vector<int>, ReliveType_List, 15, 3, 1) \
    COLUMN(float, Entry_x, 18)                          \
    COLUMN(float, Entry_z, 19)                          \
    COLUMN(float, Entry_y, 20)                          \
    COLUMN(float, Entry_Rotation, 21)                   \
    COLUMN(float, Safe_x, 22)                           \
    COLUMN(float, Safe_z, 23)                           \
    COLUMN(int, DeadPunishRule, 24)                     \
    COLUMN(int, CopySceneID, 25)                        \
    COLUMN(int, PlayersMaxA, 26)                        \
    COLUMN(int, PlayersMaxB, 27)                        \
    COLUMN(int, IsCanUseXp, 28)                         \
    COLUMN(int, IsCanUseLight, 29)                      \
    COLUMN(std::string, SceneMapTexture, 30)            \
    COLUMN(int, SceneMapWidth, 31)                      \
    COLUMN(int, SceneMapHeight, 32)                     \
    COLUMN(int, SceneMapLogicWidth, 33)                 \
    COLUMN(int, SceneMapLogicHeight, 34)                \
    COLUMN(int, SceneMapLogicDeltaX, 35)                \
    COLUMN(int, ZoneSize, 36)                           \
    COLUMN(int, IsCanTeamFollow, 37)                    \
    COLUMN(int, IsCanCallTeam, 38)                      \
    COLUMN(int, ScriptID, 39)                           \
    COLUMN(std::string, LoadingPath, 40)                \
    COLUMN(bool, IsCanFly, 41)                          \
    COLUMN(bool, IsCanMount, 42)                        \
    COLUMN(int, LevelLimit, 43)                         \
    COLUMN(int, WorldMap, 44)                           \
    COLUMN(int, PkDefault, 45)                          \
    COLUMN(int, PkAllowChange, 46)                      \
    COLUMN(int, PkValue, 47)                            \
    COLUMN(bool, ChangeSceneTeamFollow, 48)             \
    COLUMN(bool, CanTransmit, 49)                       \
    COLUMN(bool, CanTeamShip, 50)                       \
    COLUMN(bool, RecoverCamera, 51)                     \
    COLUMN(int, ExitTextID, 52)                         \
    COLUMN(float, ShadowRotateX, 53)                    \
    COLUMN(float, ShadowRotateY, 54)                    \
    COLUMN(std::string, LevelRange, 55)                 \
    COLUMN(bool, CanUseMedicine, 56)                    \
    COLUMN(int, FlyPathMin, 57)                         \
    COLUMN(int, FlyLength, 58)                          \
    COLUMN(int, FlyWidth, 59)                           \
    COLUMN(int, FlyOffX, 60)                            \
    COLUMN(int, FlyOffZ, 61)                            \
    COLUMN(int, MiniMapXOffset, 62)                     \
    COLUMN(int, MiniMapYOffset, 63)                     \
    COLUMN(bool, CanEnterCopyScene, 64)                 \
    COLUMN(bool, IsAutoPickup, 65)                      \
    COLUMN(bool, ChangeSceneFlyEffect, 66)              \
    COLUMN(bool, CanBloodAwake, 67)                     \
    COLUMN(bool, CanShowDeathUI, 68)                    \
    COLUMN(int, PkModeAutoChange, 69)                   \
    COLUMN(bool, TiredDeath, 70)                        \
    COLUMN(bool, ShowGuildChiefDieTip, 71)              \
    COLUMN(int, AutoReliveTime, 72)                     \
    COLUMN(bool, CostMoneyScene, 73)                    \
    COLUMN(float, WaitMoment, 74)                       \
    COLUMN(std::string, FirstLightMap, 75)              \
    COLUMN(std::string, SecondLightMap, 76)             \
    COLUMN(int, FogColorNoon, 77)                       \
    COLUMN(int, FogColorMoringOrDusk, 78)               \
    COLUMN(int, FogColorNight, 79)                      \
    COLUMN(int, ShaderParamID, 80)                      \
    COLUMN(bool, IsArtifact, 81)                        \
    COLUMN(bool, IsShowBossMov, 82)                     \
    COLUMN(int, YuanShenLevelLimit, 83)                 \
    COLUMN(std::int64_t, PowerLimit, 84)                \
    COLUMN(std::string, PowerLimitShow, 85)             \
    COLUMN(int, CreateRunningMonsterNum, 86)            \
    COLUMN(int, CreateRunningMonsterGap, 87)            \
    COLUMN(bool, IsSpeedUpBuff, 88)                     \
    COLUMN(int, BOSSRefresh, 89)                        \
    COLUMN(int, BossTimes, 90)

/// A scene, from "Public/SceneClass.txt". Its asset path is Path + "/" + ResName.
ORVALEN_TABLE_ROW(Tab_SceneClass, SceneID, ORVALEN_SCENE_COLUMNS);

}  // namespace Brindle
