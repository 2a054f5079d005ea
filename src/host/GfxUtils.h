#pragma once

#include "engine/scene/SceneObject.h"

namespace vantor {
class Scroller;
}

/// Small helpers that the updaters, cameras, widgets and the script share. Those for files may be used
/// from any thread.
class GfxUtils {
public:
    /// 32 upper-case hexadecimal digits; empty when the file cannot be read.
    static std::string GetMD5Hash(std::string_view path);
    /// Makes the folder that `path` names or lies in. A last step with a dot is taken for a file.
    static void CheckTargetPath(std::string_view path);
    static void DeleteFolder(const std::string& path);
    /// Empty when the file cannot be read.
    static std::string GetFileString(std::string_view path);

    /// A built-in resource, of any type when `type` is null.
    static vantor::Ref<vantor::Object> LoadResource(std::string_view path,
                                                    const vantor::TypeInfo* type = nullptr);

    /// Appends the first `T` of each descendant, each before its children; `parent` itself is left out.
    template <class T>
    static void GetComponentInChilds(vantor::Ref<vantor::SceneObject> parent,
                                     std::vector<vantor::Ref<T>>& found) {
        for (const vantor::Ref<vantor::Transform> child : parent->GetTransform()->Children()) {
            if (const auto component = child->Owner()->Get<T>()) found.push_back(component);
            GetComponentInChilds(child->Owner(), found);
        }
    }

    /// The nearest point of the navigation mesh within 200 units, of any area; the point itself when none.
    static vantor::Vector3 GetNavSamplePosition(vantor::Vector3 point);
    /// The height of that point.
    static float GetNavSampleHeight(vantor::Vector3 point) { return GetNavSamplePosition(point).y; }

    /// From one direction to another, counter-clockwise, in radians from 0 up to 2 pi.
    static float GetRotateAngle(float x1, float y1, float x2, float y2);
    /// The scale that stretches a layout made for 16:9 over the screen.
    static vantor::Vector3 GetAdapterScale();
    /// Whether the screen has a notch; no device profile has.
    static bool IsIphoneX() { return false; }

    /// Whether a hit on an object counts: it has no widget, or that is visible and no panel clips the point
    /// away. Scripts rely on the spelling.
    static bool IsHitVisibal(vantor::Vector3 worldPoint, vantor::Ref<vantor::SceneObject> object);
    /// Moves a view's content while its window stays in place. Does nothing without a view.
    static void SetScrollViewOffset(vantor::Ref<vantor::Scroller> view, float offsetY,
                                    bool isNeedResetPosition = false, float offsetX = 0);
};
