#include "engine/render/Overlay.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/app/FrameLoop.h"
#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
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
const Setting<std::vector<std::string>> kFonts("overlay.fonts", {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                                                                "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
                                                                "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});

constexpr float kGlyphSize = 20;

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
    Glyphs() { m_wanted.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesDefault()); }

    void Want(std::string_view text) {
        for (const char *at = text.data(), *end = at + text.size(); at < end;) {
            unsigned character = 0;
            at += std::max(ImTextCharFromUtf8(&character, at, end), 1);
            if (character < ' ' || character > 0xFFFF || m_wanted.GetBit(character)) continue;
            m_wanted.SetBit(character);
            m_isStale = true;
        }
    }

    Ref<Texture> UpToDate() {
        if (std::exchange(m_isStale, false) || !m_texture) Build();
        return m_texture;
    }

private:
    void Build() {
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        atlas.Clear();
        ImVector<ImWchar> ranges;
        m_wanted.BuildRanges(&ranges);
        for (const std::string& path : *kFonts) {
            ImFontConfig config;
            config.MergeMode = !atlas.Fonts.empty();
            config.PixelSnapH = true;
            if (files::Exists(path)) atlas.AddFontFromFileTTF(path.c_str(), kGlyphSize, &config, ranges.Data);
        }

        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        atlas.GetTexDataAsAlpha8(&pixels, &width, &height);  // Without a font it takes one of its own.
        DestroyNow(m_texture);
        m_texture = Make<Texture>(width, height, TextureFormat::Alpha, Bytes(pixels, pixels + width * height));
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
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    }

    void Begin() {
        drawing::EssentialMaterial(m_material, kOverlayShader).SetMainTexture(m_glyphs.UpToDate());
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(Screen::Width(), Screen::Height());
        io.DeltaTime = std::max(Clock::UnscaledDelta(), 1e-6f);
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::Begin("Overlay", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs);
    }

    void End() {
        ImGui::End();
        ImGui::Render();
        // Its positions are pixels from the top left corner.
        drawing::Begin(*ScreenImage::Target(),
                       Matrix4::FromPose({-1, 1, 0}, {}, {2.0f / Screen::Width(), -2.0f / Screen::Height(), 1}));
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) Draw(*list);
    }

    void Label(std::string_view text, const Overlay::TextStyle& style) {
        m_glyphs.Want(text);
        ImGui::SetWindowFontScale(std::max(style.size, 1.0f) / ImGui::GetFont()->FontSize);
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(style.color.r, style.color.g, style.color.b, style.color.a));
        ImGui::TextUnformatted(text.begin(), text.end());
        ImGui::PopStyleColor();
    }

private:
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
            for (unsigned i = 0; i < command.ElemCount; ++i)
                m_indices.push_back(command.VtxOffset + list.IdxBuffer[command.IdxOffset + i]);
        }

        if (!m_mesh) m_mesh = Make<Mesh>();
        m_mesh->SetPositions(m_positions);
        m_mesh->SetUvs(m_uvs);
        m_mesh->SetColors(m_colors);
        m_mesh->SetIndices(m_indices);
        std::ignore = drawing::Draw({.mesh = *m_mesh, .part = 0, .material = *m_material, .isFlat = true});
    }

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> m_context{ImGui::CreateContext(), ImGui::DestroyContext};
    Glyphs m_glyphs;
    Ref<Material> m_material;
    Ref<Mesh> m_mesh;
    std::vector<Vector3> m_positions;
    std::vector<Vector2> m_uvs;
    std::vector<Color> m_colors;
    std::vector<std::uint32_t> m_indices;
};

struct State {
    std::vector<Ref<Overlay>> running;
    std::optional<Canvas> canvas;  ///< Made for the first overlay, so that the game pays nothing without one.
    bool isDrawing = false;
};

const FrameLoop::System kDraw(Phase::Draw, "overlay", Overlay::DrawAll, 100);
const FrameLoop::System kEnd(Phase::Shutdown, "overlay", [] { Forever<State>().canvas.reset(); });

}  // namespace

void Overlay::DrawAll() {
    auto& [running, canvas, isDrawing] = Forever<State>();
    if (running.empty() || !Window::CanDraw()) return;
    if (!canvas) canvas.emplace();
    canvas->Begin();
    isDrawing = true;
    for (size_t i = 0; i < running.size(); ++i) Guarded("OnOverlay", [overlay = running[i]] { overlay->OnOverlay(); });
    isDrawing = false;
    canvas->End();
}

void Overlay::Label(std::string_view text, const TextStyle& style) {
    auto& state = Forever<State>();
    if (!state.isDrawing) throw Error("a label can be drawn only in OnOverlay");
    state.canvas->Label(text, style);
}

void Overlay::OnEnable() {
    Forever<State>().running.push_back(this);
}

void Overlay::OnDisable() {
    std::erase(Forever<State>().running, Self());
}

VANTOR_TYPE(Overlay);

}  // namespace vantor
