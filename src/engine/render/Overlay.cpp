/*
 * Lays out text, buttons and windows with Dear ImGui in each frame and draws the result as meshes
 * onto the screen image. The frame loop calls Overlay::DrawAll, which begins the Canvas, runs
 * OnOverlay of the enabled overlays and ends the Canvas, turning ImGui's draw lists into
 * triangles. The drawing functions of Overlay pass through CanvasNow to that Canvas and throw at
 * other times. Glyphs gathers the characters that controls ask for and rebuilds their texture at
 * the start of a later frame. The list of overlays and the Canvas are shared through
 * Forever<State>.
 */
#include "engine/render/Overlay.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/app/FrameLoop.h"
#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/render/Drawing.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ScreenImage.h"

namespace vantor {
namespace {

/// Fonts of the device. A character comes from the first that has it; those that are missing are skipped.
const Setting<std::vector<std::string>> kFonts("overlay.fonts",
                                               {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                                                "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
                                                "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});

// The size at which characters are put into the texture. Other sizes are scaled from it, so text
// of size 30 is enlarged 1.5 times.
constexpr float kGlyphSize = 20;

// ImGui draws plain boxes with a white spot of the same texture, so this one shader and texture
// serve both text and shapes.
constexpr std::string_view kOverlayShader = R"(
name Engine/Overlay
texture _MainTex white
[pass]
blend SrcAlpha OneMinusSrcAlpha
[fragment]
in vec2 v_uv;
in vec4 v_color;
void main() { o_color = texture(_MainTex, v_uv) * v_color; }
)";

/// The texture of the characters shown so far. A new character appears one frame late.
class Glyphs {
public:
    // Needs a current ImGui context. The default ranges, Latin characters, are wanted from the
    // start, so they never come late.
    Glyphs() { m_wanted.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesDefault()); }

    void Want(std::string_view text) {
        for (const char *at = text.data(), *end = at + text.size(); at < end;) {
            unsigned character = 0;
            // Moves on by at least one byte, so that bytes which are not valid UTF-8 cannot hold
            // up the loop.
            at += std::max(ImTextCharFromUtf8(&character, at, end), 1);
            // The upper limit is tested before GetBit, as the builder has bits only up to 0xFFFF.
            // A character already wanted does not make the texture stale again.
            if (character < ' ' || character > 0xFFFF || m_wanted.GetBit(character)) continue;
            m_wanted.SetBit(character);
            // Only marks the texture. ImGui's atlas must not change between NewFrame and Render,
            // so Canvas::Begin rebuilds it before the next frame.
            m_isStale = true;
        }
    }

    Ref<Texture> UpToDate() {
        // The exchange comes first so that the mark is cleared even when there is no texture yet.
        if (std::exchange(m_isStale, false) || !m_texture) Build();
        return m_texture;
    }

private:
    void Build() {
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        atlas.Clear();
        // The atlas keeps only a pointer to these ranges, so they must live until
        // GetTexDataAsAlpha8 has built it.
        ImVector<ImWchar> ranges;
        m_wanted.BuildRanges(&ranges);
        for (const std::string& path : *kFonts) {
            ImFontConfig config;
            // The first font found is the base and the later ones are merged into it. Asking the
            // atlas, not the place in the list, keeps this right when the first paths do not
            // exist.
            config.MergeMode = !atlas.Fonts.empty();
            config.PixelSnapH = true;
            if (files::Exists(path)) atlas.AddFontFromFileTTF(path.c_str(), kGlyphSize, &config, ranges.Data);
        }

        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        atlas.GetTexDataAsAlpha8(&pixels, &width, &height);  // Without a font it takes one of its own.
        DestroyNow(m_texture);
        // One byte for each pixel, so a texture of 512 by 256 takes 131072 bytes. They are copied
        // into Bytes, as the atlas's own are freed below.
        m_texture =
            Make<Texture>(width, height, TextureFormat::Alpha, Bytes(pixels, pixels + width * height));
        // Frees the font files and pixels held by the atlas. The sizes and places of the
        // characters stay, as the layout needs them.
        atlas.ClearInputData();
        atlas.ClearTexData();
    }

    ImFontGlyphRangesBuilder m_wanted;
    Ref<Texture> m_texture;
    bool m_isStale = true;
};

/// Dear ImGui's context, and the mesh that what it lays out is drawn with.
class Canvas {
public:
    Canvas() {
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from writing a file of window positions.
        io.IniFilename = nullptr;
        // Tells ImGui that Draw adds each command's VtxOffset, so one list may hold more vertices
        // than 16-bit indices can reach.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        // ImGui finds a key by an index into KeysDown. The place in kKeys is that index, both here
        // and in TakeInput.
        for (size_t i = 0; i < kKeys.size(); ++i) io.KeyMap[kKeys[i].first] = static_cast<int>(i);
    }

    // The glyph texture is brought up to date before NewFrame, which needs a built atlas. Setting
    // it on the material each time also replaces a texture that Build has destroyed.
    void Begin() {
        drawing::EssentialMaterial(m_material, kOverlayShader).SetMainTexture(m_glyphs.UpToDate());
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(Screen::Width(), Screen::Height());
        // ImGui demands a time above zero, which a frame's delta may not be.
        io.DeltaTime = std::max(Clock::UnscaledDelta(), 1e-6f);
        TakeInput(io);
        // Cleared here and not in End, so that ControlAt can answer between frames.
        m_controls.clear();
        // Areas are named by this count, so starting again at 0 gives them the same names in each
        // frame.
        m_areas = 0;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(io.DisplaySize);
        // This window covers the screen and holds whatever an overlay puts outside its own areas
        // and windows.
        ImGui::Begin(
            "Overlay", nullptr,
            ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs);
    }

    // Pixels are scaled to the range from -1 to 1 with y turned over. On a screen 800 wide, x 400
    // becomes -1 + 400 * 2 / 800 = 0, the middle; y 0 becomes 1, the top.
    void End() {
        ImGui::End();
        ImGui::Render();
        // Its positions are pixels from the top left corner.
        drawing::Begin(
            *ScreenImage::Target(),
            Matrix4::FromPose({-1, 1, 0}, {}, {2.0f / Screen::Width(), -2.0f / Screen::Height(), 1}));
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) Draw(*list);
    }

    void Label(std::string_view text, const Overlay::TextStyle& style, float width) {
        KeepInRow();
        m_glyphs.Want(text);
        // Divides by the font's real size and not by kGlyphSize, because ImGui's built-in font,
        // used when no other is found, has a size of its own. The scale stays with the window
        // until it is set again.
        ImGui::SetWindowFontScale(std::max(style.size, 1.0f) / ImGui::GetFont()->FontSize);
        ImGui::PushStyleColor(ImGuiCol_Text,
                              ImVec4(style.color.r, style.color.g, style.color.b, style.color.a));
        ImGui::TextUnformatted(text.begin(), text.end());
        ImGui::PopStyleColor();
        // The rest of its width stays empty, so what follows in a row stands still as the text changes.
        if (const float rest = width - ImGui::GetItemRectSize().x; rest > 0) {
            // No spacing is added, so the sum is exact: text 60 wide in a width of 100 is followed
            // by 40 of nothing.
            ImGui::SameLine(0, 0);
            ImGui::Dummy({rest, 0});
        }
    }

    std::optional<Vector2> ControlAt(std::string_view text) const {
        const auto found = m_controls.find(text);
        if (found == m_controls.end()) return std::nullopt;
        // Places are kept from the top and given out from the bottom: on a screen 600 high, 100
        // becomes 500.
        return Vector2{found->second.x, Screen::Height() - found->second.y};
    }

    // Returns where the window now is. The caller must pass that rectangle in again in the next
    // frame, or a dragged window springs back. The id ties together the drag and ImGui's own
    // state, so it must stay the same and differ between windows.
    Rect Window(int id, Rect rect, const Color& tint, bool isDraggable,
                const std::function<void()>& contents) {
        const ImGuiIO& io = ImGui::GetIO();
        // A press anywhere in the rectangle counts, also on a button inside it. Where windows
        // overlap, the one laid out last takes the drag, as it overwrites `m_dragged`.
        const bool isPressedOn = ImGui::IsMouseClicked(0) && rect.Contains({io.MousePos.x, io.MousePos.y});
        if (isDraggable && isPressedOn) {
            m_dragged = id;  // It moves from the next frame on, where the pointer was pressed.
        } else if (m_dragged == id && ImGui::IsMouseDown(0)) {
            rect.x += io.MouseDelta.x;
            rect.y += io.MouseDelta.y;
        } else if (m_dragged == id) {
            m_dragged.reset();
        }

        // Holds while `contents` runs, so that LabelIn takes the window's tint; it is white again
        // afterwards.
        m_tint = tint;
        ImGui::SetNextWindowPos({rect.x, rect.y});
        ImGui::SetNextWindowSize({rect.width, rect.height});
        ImGui::PushStyleColor(ImGuiCol_WindowBg,
                              ImVec4(0.1f * tint.r, 0.1f * tint.g, 0.1f * tint.b, 0.6f * tint.a));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
        ImGui::Begin(
            fmt::format("##window{}", id).c_str(), nullptr,
            ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
        // Begin has taken the padding by now, so it is put back before `contents` can open windows
        // of its own. With no padding, places inside count from the window's very corner.
        ImGui::PopStyleVar();
        contents();
        ImGui::End();
        ImGui::PopStyleColor();
        m_tint = Color::White;
        return rect;
    }

    // Centres the text in a rectangle given from the current window's corner. Text 40 wide in a
    // rectangle at x 10 and 100 wide starts at 10 + (100 - 40) / 2 = 40. It takes no part in rows.
    void LabelIn(const Rect& rect, std::string_view text, const Overlay::TextStyle& style) {
        m_glyphs.Want(text);
        ImGui::SetWindowFontScale(std::max(style.size, 1.0f) / ImGui::GetFont()->FontSize);
        // Measured after the scale is set, as the size depends on it.
        const ImVec2 size = ImGui::CalcTextSize(text.begin(), text.end());
        ImGui::SetCursorPos({rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2});
        PushText(style.color);
        ImGui::TextUnformatted(text.begin(), text.end());
        ImGui::PopStyleColor();
    }

    void BeginArea(const Rect& rect) {
        ImGui::SetNextWindowPos({rect.x, rect.y});
        ImGui::SetNextWindowSize({rect.width, rect.height});
        // The area is known to ImGui by its turn in the frame. If an earlier one is left out,
        // those after it take over each other's state, such as scrolling.
        ImGui::Begin(fmt::format("##area{}", m_areas++).c_str(), nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings);
    }

    void EndArea() { ImGui::End(); }

    // Rows may nest, and each has its own mark in `m_rows`. Each call needs an EndRow.
    void BeginRow() {
        ImGui::BeginGroup();
        m_rows.push_back(1);
    }

    void EndRow() {
        m_rows.pop_back();
        ImGui::EndGroup();
    }

    bool Button(std::string_view text, float width, int id) {
        KeepInRow();
        m_glyphs.Want(text);
        ImGui::SetWindowFontScale(m_buttonSize / ImGui::GetFont()->FontSize);
        ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, {m_buttonAlignment.x, m_buttonAlignment.y});
        // ImGui shows only what stands before "##" but tells buttons apart by the whole, so equal
        // texts need different ids. A width of 0 fits the text.
        const bool isPressed = ImGui::Button(fmt::format("{}##{}", text, id).c_str(), {width, 0});
        ImGui::PopStyleVar();
        Remember(text);
        return isPressed;
    }

    // The caller keeps the state: `isOn` is a copy, which a click turns over, and the result must
    // be stored and passed in again.
    bool Toggle(bool isOn, std::string_view text) {
        KeepInRow();
        m_glyphs.Want(text);
        ImGui::SetWindowFontScale(m_buttonSize / ImGui::GetFont()->FontSize);
        ImGui::Checkbox(std::string(text).c_str(), &isOn);
        Remember(text);
        return isOn;
    }

    void TextField(std::string& text, float width) {
        KeepInRow();
        m_glyphs.Want(text);
        std::array<char, 512> buffer{};
        // Copies at most 511 bytes, so that the zeroed buffer always ends in a 0; longer text is
        // cut there.
        text.copy(buffer.data(), buffer.size() - 1);
        // A negative width makes the field reach to the window's right edge.
        ImGui::SetNextItemWidth(width > 0 ? width : -1);
        ImGui::InputText(fmt::format("##field{}", m_areas).c_str(), buffer.data(), buffer.size());
        text = buffer.data();
        // Asks again, as the user may just have typed characters that the texture lacks.
        m_glyphs.Want(text);
    }

    void TextArea(std::string_view text, Vector2 size) {
        KeepInRow();
        m_glyphs.Want(text);
        ImGui::SetWindowFontScale(1);
        // A child window with a border, which scrolls when the text is larger than `size`.
        ImGui::BeginChild(fmt::format("##text{}", m_areas).c_str(), {size.x, size.y}, true);
        ImGui::TextUnformatted(text.begin(), text.end());
        ImGui::EndChild();
    }

    // Holds for all later buttons, also in other overlays and frames, since Begin does not reset
    // it. Toggle uses the size but not the alignment.
    void SetButtonStyle(float size, Vector2 alignment) {
        m_buttonSize = size;
        m_buttonAlignment = alignment;
    }

private:
    static constexpr std::array<std::pair<ImGuiKey, Key>, 8> kKeys = {{{ImGuiKey_Backspace, Key::Backspace},
                                                                       {ImGuiKey_Delete, Key::Delete},
                                                                       {ImGuiKey_LeftArrow, Key::Left},
                                                                       {ImGuiKey_RightArrow, Key::Right},
                                                                       {ImGuiKey_Home, Key::Home},
                                                                       {ImGuiKey_End, Key::End},
                                                                       {ImGuiKey_Enter, Key::Return},
                                                                       {ImGuiKey_Escape, Key::Escape}}};

    /// The pointer and the keys, as the engine settled them for this frame.
    static void TakeInput(ImGuiIO& io) {
        const Vector2 pointer = Input::PointerPosition();
        // The engine counts the pointer's height from the bottom and ImGui from the top.
        io.MousePos = {pointer.x, Screen::Height() - pointer.y};
        io.MouseDown[0] = Input::IsHeld(Key::MouseLeft);
        for (size_t i = 0; i < kKeys.size(); ++i) io.KeysDown[i] = Input::WasTyped(kKeys[i].second);
        if (!Input::TypedText().empty()) io.AddInputCharactersUTF8(Input::TypedText().c_str());
    }

    // Must run before the control is laid out, as SameLine places the next item beside the last.
    // The first control of a row finds 1 and clears it; later ones find 0 and stay on the line.
    // Outside a row nothing happens.
    void KeepInRow() {
        if (!m_rows.empty() && !std::exchange(m_rows.back(), char{0})) ImGui::SameLine();
    }

    // The caller must pop the colour again.
    void PushText(const Color& color) {
        const Color tinted = color * m_tint;
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(tinted.r, tinted.g, tinted.b, tinted.a));
    }

    // Reads the rectangle of the item laid out last, so it must directly follow the control. If a
    // text appears twice in a frame, the first one's place is kept.
    void Remember(std::string_view text) {
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        m_controls.try_emplace(std::string(text), Vector2{(min.x + max.x) / 2, (min.y + max.y) / 2});
    }

    void Draw(const ImDrawList& list) {
        m_positions.clear();
        m_uvs.clear();
        m_colors.clear();
        for (const ImDrawVert& vertex : list.VtxBuffer) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            m_positions.push_back({vertex.pos.x, vertex.pos.y});
            m_uvs.push_back({vertex.uv.x, vertex.uv.y});
            m_colors.push_back({color.x, color.y, color.z, color.w});
        }
        m_indices.clear();
        for (const ImDrawCmd& command : list.CmdBuffer) {
            // The commands are joined in order, so later shapes still cover earlier ones. A
            // command's indices count from its VtxOffset: 5 at an offset of 70000 becomes 70005,
            // which is why ours have 32 bits.
            for (unsigned i = 0; i < command.ElemCount; ++i)
                m_indices.push_back(command.VtxOffset + list.IdxBuffer[command.IdxOffset + i]);
        }

        // One mesh is filled anew for each list, and made only when there is something to draw.
        if (!m_mesh) m_mesh = Make<Mesh>();
        m_mesh->SetPositions(m_positions);
        m_mesh->SetUvs(m_uvs);
        m_mesh->SetColors(m_colors);
        m_mesh->SetIndices(m_indices);
        std::ignore = drawing::Draw({.mesh = *m_mesh, .part = 0, .material = *m_material, .isFlat = true});
    }

    // Must stay the first member: Glyphs already uses the context when it is made, and members are
    // destroyed in reverse order.
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> m_context{ImGui::CreateContext(),
                                                                     ImGui::DestroyContext};
    Glyphs m_glyphs;
    Ref<Material> m_material;
    Ref<Mesh> m_mesh;
    std::vector<Vector3> m_positions;
    std::vector<Vector2> m_uvs;
    std::vector<Color> m_colors;
    std::vector<std::uint32_t> m_indices;

    std::map<std::string, Vector2, std::less<>>
        m_controls;  ///< Centres of the last frame's, from the top left.
    // The id of the window being dragged, or none. One pointer can drag only one.
    std::optional<int> m_dragged;
    // Chars and not bools, because a vector of bools has no real references for std::exchange.
    std::vector<char> m_rows;  ///< Whether the next control is the row's first.
    Color m_tint = Color::White;
    int m_areas = 0;
    float m_buttonSize = 16;
    Vector2 m_buttonAlignment{0.5f, 0.5f};
};

struct State {
    std::vector<Ref<Overlay>> running;
    std::optional<Canvas> canvas;  ///< Made for the first overlay, so that the game pays nothing without one.
    // True only while DrawAll runs the overlays, between the Canvas's Begin and End. CanvasNow
    // relies on it.
    bool isDrawing = false;
};

const FrameLoop::System kDraw(Phase::Draw, "overlay", Overlay::DrawAll, 100);
const FrameLoop::System kEnd(Phase::Shutdown, "overlay", [] { Forever<State>().canvas.reset(); });

}  // namespace

void Overlay::DrawAll() {
    auto& [running, canvas, isDrawing] = Forever<State>();
    // Without an overlay or a window to draw in, no ImGui frame is begun, and ControlAt keeps the
    // places of the last one drawn.
    if (running.empty() || !Window::CanDraw()) return;
    if (!canvas) canvas.emplace();
    canvas->Begin();
    isDrawing = true;
    // Goes by index and reads the size each time, because OnOverlay may enable or disable overlays
    // and so change the list. One that is enabled meanwhile joins at the end and is drawn in this
    // frame. The lambda's own Ref keeps the overlay alive during its call.
    for (size_t i = 0; i < running.size(); ++i)
        Guarded("OnOverlay", [overlay = running[i]] { overlay->OnOverlay(); });
    isDrawing = false;
    canvas->End();
}

// The canvas needs no test of its own, as DrawAll makes it before setting `isDrawing`.
static Canvas& CanvasNow() {
    auto& state = Forever<State>();
    if (!state.isDrawing) throw Error("overlays draw only in OnOverlay");
    return *state.canvas;
}

// May be called outside OnOverlay, unlike the drawing functions. During a frame it knows only the
// controls laid out so far, and before the first frame none.
std::optional<Vector2> Overlay::ControlAt(std::string_view text) {
    const auto& canvas = Forever<State>().canvas;
    return canvas ? canvas->ControlAt(text) : std::nullopt;
}

void Overlay::Label(std::string_view text, const TextStyle& style, float width) {
    CanvasNow().Label(text, style, width);
}

Rect Overlay::Window(int id, const Rect& rect, const Color& tint, bool isDraggable,
                     const std::function<void()>& contents) {
    return CanvasNow().Window(id, rect, tint, isDraggable, contents);
}

void Overlay::LabelIn(const Rect& rect, std::string_view text, const TextStyle& style) {
    CanvasNow().LabelIn(rect, text, style);
}

void Overlay::BeginArea(const Rect& rect) {
    CanvasNow().BeginArea(rect);
}

void Overlay::EndArea() {
    CanvasNow().EndArea();
}

void Overlay::BeginRow() {
    CanvasNow().BeginRow();
}

void Overlay::EndRow() {
    CanvasNow().EndRow();
}

bool Overlay::Button(std::string_view text, float width, int id) {
    return CanvasNow().Button(text, width, id);
}

bool Overlay::Toggle(bool isOn, std::string_view text) {
    return CanvasNow().Toggle(isOn, text);
}

void Overlay::TextField(std::string& text, float width) {
    CanvasNow().TextField(text, width);
}

void Overlay::TextArea(std::string_view text, Vector2 size) {
    CanvasNow().TextArea(text, size);
}

void Overlay::SetButtonStyle(float size, Vector2 alignment) {
    CanvasNow().SetButtonStyle(size, alignment);
}

void Overlay::OnEnable() {
    // Overlays run in the order in which they were enabled.
    Forever<State>().running.push_back(this);
}

void Overlay::OnDisable() {
    std::erase(Forever<State>().running, Self());
}

VANTOR_TYPE(Overlay);

}  // namespace vantor
