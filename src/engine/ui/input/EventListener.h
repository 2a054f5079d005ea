#pragma once

#include "engine/scene/SceneObject.h"

namespace vantor {

/// Passes the interface camera's notifications for its object on to callbacks, with the object first.
class EventListener : public Component {
public:
    using VoidDelegate = Callback<void(Ref<SceneObject>), "EventListener.VoidDelegate">;
    using BoolDelegate = Callback<void(Ref<SceneObject>, bool), "EventListener.BoolDelegate">;
    using FloatDelegate = Callback<void(Ref<SceneObject>, float), "EventListener.FloatDelegate">;
    using VectorDelegate = Callback<void(Ref<SceneObject>, Vector2), "EventListener.VectorDelegate">;
    using ObjectDelegate = Callback<void(Ref<SceneObject>, Ref<SceneObject>)>;

    static void Describe(Type<EventListener>& type);
    /// The object's listener, which is added if need be.
    static Ref<EventListener> Of(Ref<SceneObject> object) { return object->GetOrAdd<EventListener>(); }

    VoidDelegate onClick, onDoubleClick, onDragStart, onDragOver, onDragOut, onDragEnd;
    BoolDelegate onHover, onPress, onSelect, onTooltip;
    FloatDelegate onScroll;
    VectorDelegate onDrag;
    ObjectDelegate onDrop;
};

}  // namespace vantor
