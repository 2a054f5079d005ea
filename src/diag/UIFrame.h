#pragma once

#include <unordered_map>

#include "engine/scene/Component.h"

namespace vantor {
class Label;
}
class AttributeList;

/// Writes the frames of each second and the memory figures into the first label of the AttributeList
/// on its object, coloured by the frame count. It stays across scene changes. View data places it.
/// Main thread.
class UIFrame : public vantor::Component {
public:
    static void Describe(vantor::Type<UIFrame>& type);

    /// The managed heap in use and its size, then the native heap in use and reserved, in mebibytes:
    /// "1/4 30/48".
    static std::string GetMemoryInfo();
    static std::string GetAndroidMemory() { return "1"; }

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    const std::string& TextOfCount(int count);

    vantor::Ref<vantor::Label> m_lblFrame;
    vantor::Ref<vantor::Label> m_lblMem;
    vantor::Ref<AttributeList> m_AttriList;
    float m_fDeltaTime = 0;  ///< Seconds of the current period.
    int nFramCount = 0;
    /// Counts once shown, so that a second's update makes no number text it made before.
    std::unordered_map<int, std::string> mFrameDict;
    std::string builder;
};
