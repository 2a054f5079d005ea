#pragma once

#include <cstdint>

#include "engine/meta/Ref.h"

namespace vantor {

class Panel;
class Widget;

/// The toolkit's work in Phase::Layout: it refreshes the widgets that changed, and no others, and readies
/// every panel's draw calls. Main thread only.
class InterfaceLayout {
public:
    /// Counted since the start.
    struct Statistics {
        std::uint64_t picturesMade;
        std::uint64_t quadsWritten;
    };

    static inline Statistics statistics{};

    static void Run();

    // For widgets and panels.
    static void Enqueue(Ref<Widget> widget);
    static void Add(Ref<Panel> panel);
    static void Remove(Ref<Panel> panel);
    static void NoteDepthChanged();

private:
    static void RefreshWidgets();
    static void MakeRoomForGlyphs();
};

}  // namespace vantor
