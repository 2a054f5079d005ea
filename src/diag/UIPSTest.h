#pragma once

#include "engine/scene/Component.h"

/// An editor aid for draw orders: each switch that is set is cleared in the next frame and its action
/// done on the object's panel, widget or renderer. Each value is logged alone. Main thread.
class UIPSTest : public vantor::Component {
public:
    static void Describe(vantor::Type<UIPSTest>& type);

    bool UIPanel_sortingOrder = false;         ///< Logs the sorting order of each of the panel's draw calls.
    bool UIWidget_sortingOrder = false;        ///< Logs the sorting order of the widget's draw call.
    bool UIWidget_renderQueue = false;         ///< Logs the render queue of the widget's draw call.
    bool ParticleSystem_sortingOrder = false;  ///< Logs the renderer's sorting order.
    bool ParticleSystem_renderQueue = false;   ///< Logs the render queue of the renderer's material.
    bool Add_1 = false;                        ///< Raises that render queue by one.
    bool Reduce_1 = false;                     ///< Lowers it by one.

private:
    void OnFrame() override;
};

/// An editor aid on a star map: lists its children's positions or names, one a line, ready to paste
/// into a spreadsheet. Nothing calls it but a developer.
class ZiziZiDeDebugTool : public vantor::Component {
public:
    static void Describe(vantor::Type<ZiziZiDeDebugTool>& type);

    std::string note = "直接粘贴到excel既可";
    int starId = 0;  ///< For OccupyStar.

    /// One message, a line "x,y" of each child's local position.
    void DebugChildPos() const;
    /// One message, a line with each child's name.
    void DebugChildName() const;
    void OccupyStar() {}
};
