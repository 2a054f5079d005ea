#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Overlay.h"

/// A small draggable window with the frame rate, sampled every `frequency` seconds, and the memory in
/// use. Scene data places it. Main thread.
class NcDrawFpsRect : public vantor::Overlay {
public:
    static void Describe(vantor::Type<NcDrawFpsRect>& type);

    bool centerTop = true;                  ///< Keep the window centred across; x is then an offset.
    vantor::Rect startRect{0, 0, 100, 50};  ///< Pixels from the top left corner.
    bool updateColor = true;                ///< Tint the window with the frame rate's colour.
    bool allowDrag = true;
    float frequency = 0.5f;  ///< Seconds of game time between samples.
    int nbDecimal = 1;       ///< Of the frame rate; used within 0 to 10.

    /// The managed heap in use and the native heap in use, in whole mebibytes.
    static std::string GetMemoryInfo();
    /// What the Android side's memory plugin reports. The window does not show it.
    static std::string GetAndroidMemory();

    const std::string& FpsText() const { return sFPS; }
    vantor::Color FpsColor() const { return color; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnOverlay() override;
    vantor::Routine Sample();
    float CenteringShift() const;

    float accum = 0;
    int frames = 0;
    vantor::Color color = vantor::Color::White;
    std::string sFPS;
    bool m_bUpdate = false;
};
