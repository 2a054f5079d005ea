#include "host/GfxUtils.h"

#include "engine/app/Screen.h"
#include "engine/base/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/BuiltIn.h"
#include "engine/ui/layout/Anchor.h"
#include "engine/ui/scrolling/Scroller.h"

using namespace vantor;

std::string GfxUtils::GetMD5Hash(std::string_view path) try {
    return Digest::OfFile(Digest::Kind::Md5, path);
} catch (const Error&) {
    return "";
}

void GfxUtils::CheckTargetPath(std::string_view path) {
    const std::string target = text::Replace(path, "\\", "/");
    const bool namesFile = !files::ExtensionOf(target).empty() && target.rfind('.') > 0;
    files::MakeFolders(namesFile ? files::FolderOf(target) : target);
}

void GfxUtils::DeleteFolder(const std::string& path) {
    files::RemoveFolder(path);
}

std::string GfxUtils::GetFileString(std::string_view path) try {
    return files::ReadText(path);
} catch (const Error&) {
    return "";
}

Ref<Object> GfxUtils::LoadResource(std::string_view path, const TypeInfo* type) {
    return BuiltIn::LoadOfType(path, type);
}

vantor::Vector3 GfxUtils::GetNavSamplePosition(vantor::Vector3 point) {
    return vantor::NavigationMesh::SamplePosition(point, 200).value_or(point);
}

float GfxUtils::GetRotateAngle(float x1, float y1, float x2, float y2) {
    constexpr float kTolerance = 0.000001f;
    const float firstLength = Vector2{x1, y1}.Length();
    const float secondLength = Vector2{x2, y2}.Length();
    // Without a direction there is no turn, and no NaN for a camera to take.
    if (firstLength == 0 || secondLength == 0) return 0;

    const Vector2 from = Vector2{x1, y1} / firstLength;
    const Vector2 to = Vector2{x2, y2} / secondLength;
    const float cosine = Dot(from, to);
    if (cosine >= 1 - kTolerance) return 0;
    if (cosine <= kTolerance - 1) return kPi;
    const float angle = std::acos(cosine);
    return from.x * to.y - from.y * to.x < 0 ? 2 * kPi - angle : angle;
}

Vector3 GfxUtils::GetAdapterScale() {
    constexpr float kDesigned = 16.0f / 9;
    constexpr float kWidest = 7.0f / 3;
    const float aspect = std::min(static_cast<float>(Screen::Width()) / Screen::Height(), kWidest);
    return aspect > kDesigned ? Vector3{aspect / kDesigned, 1, 1} : Vector3{1, kDesigned / aspect, 1};
}

bool GfxUtils::IsHitVisibal(Vector3 worldPoint, Ref<SceneObject> object) {
    const auto widget = object->Get<Widget>();
    if (!widget) return true;
    const Ref<Panel> panel = widget->GetPanel();
    return widget->IsVisible() && (!panel || panel->ShowsThroughParents(worldPoint));
}

void GfxUtils::SetScrollViewOffset(Ref<Scroller> view, float offsetY, bool isNeedResetPosition,
                                   float offsetX) {
    if (!view) return;
    if (isNeedResetPosition) view->ResetPosition();
    if (const auto panel = view->Owner()->Get<Panel>()) panel->MoveContent({offsetX, offsetY, 0});
}

VANTOR_AT_START = (Anchor::hasNotch = &GfxUtils::IsIphoneX) != nullptr;

VANTOR_TYPE(GfxUtils, [](Type<GfxUtils>& type) {
    VANTOR_MEMBERS(type, GetMD5Hash, CheckTargetPath, DeleteFolder, GetFileString, GetAdapterScale,
                   IsIphoneX);
    type.Member("GetNavSamplePosition", &GfxUtils::GetNavSamplePosition, "point");
    type.Member("GetNavSampleHeight", &GfxUtils::GetNavSampleHeight, "point");
    type.Member("LoadResource", &GfxUtils::LoadResource, "path, type = null");
    type.Member("IsHitVisibal", &GfxUtils::IsHitVisibal, "worldPoint, sceneObject");
    type.Member("SetScrollViewOffset", &GfxUtils::SetScrollViewOffset,
                "scrollView, offsetY, isNeedResetPosition = false, offsetX = 0");
    type.Member("GetRotateAngle", &GfxUtils::GetRotateAngle, "x1, y1, x2, y2");
});
