/*
 * Counts frames over periods of at least one second of unscaled time and shows the count with the
 * memory figures. OnWake finds the labels, OnFirstFrame gives them their first texts, and OnFrame
 * rewrites the frame label at the end of each period. Without an AttributeList or labels the
 * counting goes on and nothing is shown.
 */
#include "diag/UIFrame.h"

#include "diag/Memory.h"
#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Label.h"
#include "host/AttributeList.h"

using namespace vantor;

namespace {

constexpr Color kCyan{0, 1, 1, 1}, kYellow{1, 0.92f, 0.016f, 1}, kMagenta{1, 0, 1, 1};

// The limits are tested from the highest down, so the first that fits decides: 27 is cyan, 9 is
// red.
Color ColorOfCount(int frames) {
    if (frames >= 28) return Color::Green;
    if (frames >= 25) return kCyan;
    if (frames >= 20) return Color::Blue;
    if (frames >= 15) return kYellow;
    if (frames >= 10) return kMagenta;
    return Color::Red;
}

}  // namespace

std::string UIFrame::GetMemoryInfo() {
    return fmt::format("{}/{} {}/{}", memory::Mebibytes(memory::ManagedBytesInUse()),
                       memory::Mebibytes(memory::ManagedHeapBytes()),
                       memory::Mebibytes(memory::NativeBytesInUse()),
                       memory::Mebibytes(memory::NativeReservedBytes()));
}

void UIFrame::OnWake() {
    Owner()->KeepAcrossScenes();
    m_AttriList = Owner()->Get<AttributeList>();
    if (!m_AttriList) return;
    const auto& labels = m_AttriList->m_lstLabel;
    if (!labels.empty()) m_lblFrame = labels[0];
    if (labels.size() > 1) m_lblMem = labels[1];
}

void UIFrame::OnFirstFrame() {
    if (m_lblFrame) m_lblFrame->SetText("Frame");
    if (m_lblMem) m_lblMem->SetText("Mem");
}

void UIFrame::OnFrame() {
    nFramCount += 1;
    m_fDeltaTime += Clock::UnscaledDelta();
    // The count is shown as it is, not divided by the time, so a period of 1.02 seconds with 30
    // frames shows 30.
    if (m_fDeltaTime < 1) return;
    if (m_lblFrame) {
        builder.clear();
        builder.append(TextOfCount(nFramCount)).append(" ").append(GetMemoryInfo());
        m_lblFrame->SetText(builder);
        m_lblFrame->SetColor(ColorOfCount(nFramCount));
    }
    nFramCount = 0;
    m_fDeltaTime = 0;
}

// The reference stays valid when later counts are added, since an unordered_map does not move its
// elements when it grows.
const std::string& UIFrame::TextOfCount(int count) {
    const auto [known, isNew] = mFrameDict.try_emplace(count);
    if (isNew) known->second = std::to_string(count);
    return known->second;
}

void UIFrame::Describe(Type<UIFrame>& type) {
    VANTOR_MEMBERS(type, GetMemoryInfo, GetAndroidMemory);
}

VANTOR_TYPE(UIFrame);
