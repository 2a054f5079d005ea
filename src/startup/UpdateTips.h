#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The start screen's texts, from the built-in resource "Tips/UpdateTips": one id, a tab and a text a
/// line. Ids above 1000 are loading tips. Main thread only.
class UpdateTips {
public:
    using Table = std::map<int, std::string>;

    /// Loads the table at the first call. None for an unknown id.
    static std::optional<std::string> GetTipByID(int id);
    /// A loading tip at random; empty when there is none, as before the table is loaded.
    static std::string GetTips();
    /// For a result of the file-list updater.
    static std::optional<std::string> GetUpdateErrorTip(int updateResult);

private:
    /// None when the resource is missing.
    static std::optional<Table> InitData();

    static inline std::optional<Table> m_dicData;
    static inline std::vector<std::string> m_LoadingTipsList;
};
