/*
 * Runs the interface's layout once per frame, from lists that widgets and panels enter themselves
 * into. Run() first refreshes the stale widgets, makes room if their glyphs filled the atlas, and
 * then has the panels present their batches from back to front. The order matters: a refresh may
 * change depths, and panels must not draw pictures that still point at cleared glyphs.
 */
#include "engine/ui/panels/InterfaceLayout.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/render/Shader.h"
#include "engine/ui/panels/Panel.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/widgets/Widget.h"

namespace vantor {
namespace {

struct Lists {
    std::vector<Ref<Widget>> staleWidgets;
    std::vector<Ref<Panel>> runningPanels;  ///< In the order they were enabled.
    std::vector<Ref<Panel>> panelsByDepth;
    bool isOrderStale = false;
    bool hasReportedFullAtlas = false;
    std::uint64_t picturesWhenFull = 0;  ///< Until another is made, trying again would not help.
};

const FrameLoop::System kLayout(Phase::Layout, "interface layout", InterfaceLayout::Run);

}  // namespace

void InterfaceLayout::Enqueue(Ref<Widget> widget) {
    Forever<Lists>().staleWidgets.push_back(widget);
}

void InterfaceLayout::Add(Ref<Panel> panel) {
    Forever<Lists>().runningPanels.push_back(panel);
    NoteDepthChanged();
}

void InterfaceLayout::Remove(Ref<Panel> panel) {
    std::erase(Forever<Lists>().runningPanels, panel);
    NoteDepthChanged();
}

void InterfaceLayout::NoteDepthChanged() {
    Forever<Lists>().isOrderStale = true;
}

void InterfaceLayout::Run() {
    RefreshWidgets();
    if (GlyphAtlas::Instance().IsFull()) MakeRoomForGlyphs();

    Lists& lists = Forever<Lists>();
    if (std::exchange(lists.isOrderStale, false)) {
        lists.panelsByDepth = lists.runningPanels;
        // A stable sort, so that panels of equal depth stay in the order they were enabled.
        std::ranges::stable_sort(lists.panelsByDepth, {}, [](Ref<Panel> panel) { return panel->Depth(); });
        for (int order = 0; const Ref<Panel> panel : lists.panelsByDepth) panel->m_drawOrder = order++;
    }
    // One counter runs through all panels. Each Present() moves it on, which puts a later panel in
    // front of an earlier one.
    int queue = RenderQueues::kTransparent;
    for (const Ref<Panel> panel : lists.panelsByDepth) {
        Guarded("drawing a panel", [&] { panel->Present(queue); });
    }
}

void InterfaceLayout::RefreshWidgets() {
    std::vector<Ref<Widget>>& stale = Forever<Lists>().staleWidgets;
    // What a refresh itself makes stale waits for the next frame.
    const size_t count = stale.size();
    // Goes by index, since a refresh may add to the list and move its storage. Widgets destroyed
    // in the meantime give null and are passed over.
    for (size_t i = 0; i < count; ++i) {
        if (Widget* widget = stale[i].Get()) Guarded("refreshing a widget", [&] { widget->Refresh(); });
    }
    stale.erase(stale.begin(), stale.begin() + count);
}

void InterfaceLayout::MakeRoomForGlyphs() {
    Lists& lists = Forever<Lists>();
    // The error is logged once, but the attempt is repeated as soon as any picture has been made
    // since the last failure.
    if (lists.hasReportedFullAtlas && statistics.picturesMade == lists.picturesWhenFull) return;

    // First the glyphs that nobody shows any more make way; only then does the atlas grow.
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    for (bool shouldGrow = false; atlas.IsFull(); shouldGrow = true) {
        if (!atlas.Clear(shouldGrow)) {
            if (!std::exchange(lists.hasReportedFullAtlas, true)) {
                Log::Error("the labels on the screen need more glyphs than one texture holds");
            }
            lists.picturesWhenFull = statistics.picturesMade;
            return;
        }
        // Clearing the atlas leaves the text pictures pointing at old places, so all text in
        // running panels is made again. Disabled panels are not in this list and mark their
        // widgets in Panel::OnEnable().
        for (const Ref<Panel> panel : lists.runningPanels) {
            for (Widget* widget : panel->m_widgets) {
                if (widget->IsText()) widget->MarkChanged();
            }
        }
        RefreshWidgets();
    }
}

}  // namespace vantor
