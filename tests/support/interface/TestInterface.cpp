#include "support/interface/TestInterface.h"

#include "engine/app/Screen.h"
#include "engine/device/Input.h"
#include "engine/physics/Collider.h"

using namespace vantor;

namespace {

Ref<Atlas> MakeAtlas() {
    constexpr int kSide = 8;
    const struct {
        const char* name;
        Color inside, border;
    } tiles[] = {{"white", Color::White, Color::White},
                 {"red", Color::Red, Color::Red},
                 {"green", Color::Green, Color::Green},
                 {"blue", Color::Blue, Color::Blue},
                 {"frame", Color::Green, Color::Red}};

    const auto atlas = Make<Atlas>();
    atlas->texture = Make<Texture>(kSide * std::size(tiles), kSide);
    atlas->texture->SetFilter(TextureFilter::Nearest);
    for (int left = 0; const auto& [name, inside, border] : tiles) {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const bool isBorder = std::min({x, y, kSide - 1 - x, kSide - 1 - y}) < 2;
                atlas->texture->SetPixel(left + x, y, isBorder ? border : inside);
            }
        }
        atlas->sprites[name] = {{static_cast<float>(left), 0, kSide, kSide}, {2, 2, 2, 2}};
        left += kSide;
    }
    return atlas;
}

}  // namespace

TestInterface::TestInterface(TestWorld& world) : atlas(MakeAtlas()), m_world(world) {
    root = SceneObject::Create("Interface")->Add<InterfaceRoot>();
    root->designWidth = root->designHeight = 0;
    root->FitScreen();

    camera = Add<Camera>();
    camera->isOrthographic = true;
    camera->orthographicSize = 1;
    camera->nearPlane = -10;
    camera->farPlane = 10;
    camera->Owner()->Add<InterfaceCamera>();
}

Ref<Sprite> TestInterface::AddSprite(std::string name, Vector2 position, Vector2 size,
                                     Ref<Component> parent) {
    const auto sprite = Add<Sprite>(position, parent);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(std::move(name));
    sprite->SetSize(size.x, size.y);
    sprite->Owner()->Add<BoxCollider>();
    sprite->SetFitsCollider(true);
    return sprite;
}

Ref<Panel> TestInterface::AddClippingPanel(Vector2 position, Vector2 size, Ref<Component> parent) {
    const auto panel = Add<Panel>(position, parent);
    panel->clipping = ClipMode::SoftClip;
    panel->SetBaseClipRegion({0, 0, size.x, size.y});
    return panel;
}

Vector2 TestInterface::ToScreen(Vector2 point) {
    return point + Vector2{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
}

void TestInterface::Press(Vector2 point) {
    m_world.Step();  // What was just made gets its collider.
    m_finger = ToScreen(point);
    Input::Inject(InputEvent::TouchDown(m_finger));
    m_world.Step();
}

void TestInterface::Move(Vector2 step, int frames) {
    for (int i = 0; i < frames; ++i) {
        Input::Inject(InputEvent::TouchMove(m_finger += step));
        m_world.Step();
    }
}

void TestInterface::Release() {
    Input::Inject(InputEvent::TouchUp(m_finger));
    m_world.Step();
}

void TestInterface::Click(Vector2 point) {
    Press(point);
    Release();
}
