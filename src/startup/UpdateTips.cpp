#include "startup/UpdateTips.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"
#include "engine/scene/BuiltIn.h"

using namespace vantor;

std::optional<std::string> UpdateTips::GetTipByID(int id) {
    if (!m_dicData) m_dicData = InitData();
    if (!m_dicData || !m_dicData->contains(id)) return std::nullopt;
    return m_dicData->at(id);
}

std::string UpdateTips::GetTips() {
    return m_LoadingTipsList.empty() ? "" : m_LoadingTipsList[Random::Below(std::ssize(m_LoadingTipsList))];
}

std::optional<std::string> UpdateTips::GetUpdateErrorTip(int updateResult) {
    constexpr int kTipByResult[] = {18, 18, 11, 11, 12, 13, 14, 15, 16, 17, 11};
    const bool isKnown = updateResult >= 0 && updateResult < std::ssize(kTipByResult);
    return GetTipByID(isKnown ? kTipByResult[updateResult] : 18);
}

std::optional<UpdateTips::Table> UpdateTips::InitData() {
    constexpr int kLastTableId = 1000;
    const auto resource = BuiltIn::Load<TextData>("Tips/UpdateTips");
    if (!resource) return std::nullopt;

    Table table;
    const std::string lines = resource->Text();
    for (const std::string_view line : text::Split(lines, '\n')) {
        const auto fields = text::Split(line, '\t');
        if (fields.size() < 2) continue;
        const auto id = text::TryParse<int>(fields[0]);
        if (id > kLastTableId) {
            m_LoadingTipsList.emplace_back(fields[1]);
        } else if (!id || !table.emplace(*id, fields[1]).second) {
            Log::Error("Tips/UpdateTips: the id \"{}\" is unreadable or repeated", fields[0]);
        }
    }
    return table;
}

VANTOR_TYPE(UpdateTips, [](auto& type) { VANTOR_MEMBERS(type, GetTipByID, GetTips, GetUpdateErrorTip); });
