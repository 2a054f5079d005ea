/*
 * Registers each callback under two names: as a member, through which it is set, and as an
 * extension named after the notification, which forwards to it. Relay does both, and Describe
 * lists the pairs.
 */
#include "engine/ui/input/EventListener.h"

#include "engine/meta/Type.h"

namespace vantor {
namespace {

/// Describes a callback, and the notification that calls it.
template <auto kCallback, class... Arguments>
void Relay(Type<EventListener>& type, const char* callback, const char* notification) {
    type.Member(callback, kCallback);
    // The plus turns the lambda into a plain function pointer, which works because kCallback is a
    // template argument and nothing is captured.
    type.Extension(
        notification, +[](EventListener& listener, Arguments... arguments) {
            // A disabled listener drops the notification.
            if (listener.Enabled()) (listener.*kCallback)(listener.Owner(), arguments...);
        });
}

}  // namespace

void EventListener::Describe(Type<EventListener>& type) {
    VANTOR_MEMBERS(type, Of);
    Relay<&EventListener::onClick>(type, "onClick", "OnClick");
    Relay<&EventListener::onDoubleClick>(type, "onDoubleClick", "OnDoubleClick");
    Relay<&EventListener::onDragStart>(type, "onDragStart", "OnDragStart");
    Relay<&EventListener::onDragOver>(type, "onDragOver", "OnDragOver");
    Relay<&EventListener::onDragOut>(type, "onDragOut", "OnDragOut");
    Relay<&EventListener::onDragEnd>(type, "onDragEnd", "OnDragEnd");
    // The extra template arguments must match what the callback takes after the object: here
    // OnHover(true) becomes onHover(owner, true).
    Relay<&EventListener::onHover, bool>(type, "onHover", "OnHover");
    Relay<&EventListener::onPress, bool>(type, "onPress", "OnPress");
    Relay<&EventListener::onSelect, bool>(type, "onSelect", "OnSelect");
    Relay<&EventListener::onTooltip, bool>(type, "onTooltip", "OnTooltip");
    Relay<&EventListener::onScroll, float>(type, "onScroll", "OnScroll");
    Relay<&EventListener::onDrag, Vector2>(type, "onDrag", "OnDrag");
    Relay<&EventListener::onDrop, Ref<SceneObject>>(type, "onDrop", "OnDrop");
}

VANTOR_TYPE(EventListener);

}  // namespace vantor
