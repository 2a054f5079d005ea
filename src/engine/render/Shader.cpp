/*
 * Turns parsed shader text into programs, one for each pass and combination of keywords, compiled
 * when first asked for. Find caches built-in shaders by name. Program combines the caller's
 * keywords with the global ones into a bit mask and looks for a variant with that pass and mask
 * before it compiles. One failed compilation marks the whole shader as unsupported.
 */
#include "engine/render/Shader.h"

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Window.h"
#include "engine/meta/Type.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetKind.h"
#include "engine/scene/BuiltIn.h"

namespace vantor {
namespace {

struct State {
    PropertyBlock globals;
    KeywordSet globalKeywords;
    std::map<std::string, Ref<Shader>, std::less<>> found;
};

AssetMaker DecodeShader(AssetFile file) {
    // The text is parsed at once, and only the making of the Shader waits for the returned
    // function. That function moves the source out, so it can be called once.
    return [source = ShaderSource::Parse(text::Decode(file.bytes), file.path)](const auto&) mutable {
        return LoadedAsset{Make<Shader>(std::move(source))};
    };
}

const AssetKind kShader({".shader"}, DecodeShader);

}  // namespace

// The program sits behind a pointer, so what Program returned stays valid while m_variants grows,
// until Dispose.
struct Shader::Variant {
    int pass;
    std::uint32_t keywordMask;
    std::unique_ptr<ShaderProgram> program;
};

Ref<Shader> Shader::Find(std::string_view name) {
    auto& found = Forever<State>().found;
    const auto known = found.find(name);
    if (known != found.end() && known->second) return known->second;

    const std::string path = fmt::format("Shaders/{}.shader", name);
    const auto shader = BuiltIn::Load<Shader>(path);
    // A name that was not found is kept as null, so later calls try to load it again but log
    // nothing.
    if (!shader && known == found.end() && !BuiltIn::Source()->IsKnownDamaged(path))
        Log::Error("there is no shader \"{}\"", name);
    return found[std::string(name)] = shader;
}

Ref<Shader> Shader::FromText(std::string_view text, std::string_view file) {
    const auto shader = Make<Shader>(ShaderSource::Parse(text, file));
    if (shader->Name().empty()) shader->SetName(std::string(file));
    return shader;
}

PropertyBlock& Shader::Globals() {
    return Forever<State>().globals;
}

KeywordSet& Shader::GlobalKeywords() {
    return Forever<State>().globalKeywords;
}

Shader::Shader(ShaderSource source) : m_source(std::make_unique<ShaderSource>(std::move(source))) {
    // Read from m_source, since `source` has been moved from.
    SetName(m_source->name);
    for (const std::string& keyword : m_source->keywords) m_keywordIds.push_back(PropertyId(keyword));
    for (const auto& [name, isTexture, value] : m_source->properties) {
        if (isTexture) {
            // A texture property's default is white when x is exactly 1, otherwise black.
            m_defaults.SetTexture(PropertyId(name), value.x == 1 ? Texture::White() : Texture::Black());
        } else {
            m_defaults.SetVector(PropertyId(name), value);
        }
    }
}

Shader::~Shader() = default;

// The source stays, so Program can compile the variants again.
void Shader::Dispose() {
    m_variants.clear();
}

int Shader::RenderQueue() const {
    return m_source->queue;
}

int Shader::PassCount() const {
    return static_cast<int>(m_source->passes.size());
}

const std::string& Shader::Tag(std::string_view name) const {
    // Static because the result is a reference, which must outlive the call.
    static const std::string kNoTag;
    const auto tag = m_source->tags.find(name);
    return tag == m_source->tags.end() ? kNoTag : tag->second;
}

int Shader::PassWithTag(std::string_view name, std::string_view value) const {
    if (value.empty()) return -1;
    for (int pass = 0; pass < PassCount(); ++pass) {
        const auto& tags = m_source->passes[pass].tags;
        const auto tag = tags.find(name);
        if (tag != tags.end() && tag->second == value) return pass;
    }
    return -1;
}

bool Shader::IsSupported() {
    // Compiles each pass with just the global keywords on. When the app cannot draw, nothing is
    // compiled, and the answer is yes unless something failed before.
    for (int pass = 0; pass < PassCount() && Window::CanDraw(); ++pass) Program(pass, {});
    return !m_hasFailed;
}

ShaderProgram* Shader::Program(int pass, const KeywordSet& keywords) {
    if (m_hasFailed) return nullptr;
    std::uint32_t mask = 0;
    for (size_t i = 0; i < m_keywordIds.size(); ++i) {
        // Bit i stands for the shader's keyword i: with the first and third of three on, the mask
        // is 1 + 4 = 5. Keywords that the shader does not declare add no variants.
        if (keywords.Has(m_keywordIds[i]) || GlobalKeywords().Has(m_keywordIds[i])) mask |= 1u << i;
    }
    for (const Variant& variant : m_variants) {
        if (variant.pass == pass && variant.keywordMask == mask) return variant.program.get();
    }
    // If the constructor throws, no variant is added. The failure sticks: from then on even
    // variants that compiled earlier are refused, and nothing is compiled again.
    m_hasFailed = !Guarded(fmt::format("cannot compile the shader \"{}\"", Name()), [&] {
        m_variants.push_back({pass, mask, std::make_unique<ShaderProgram>(*m_source, pass, mask)});
    });
    return m_hasFailed ? nullptr : m_variants.back().program.get();
}

void Shader::Describe(Type<Shader>& type) {
    VANTOR_GETTERS(type, Globals, RenderQueue, PassCount, IsSupported);
    VANTOR_MEMBERS(type, Find, Tag);
    type.Member("PropertyId", &PropertyId, "name");
    type.Member(
        "SetGlobalKeyword", +[](std::string_view keyword, bool isOn) { GlobalKeywords().Set(keyword, isOn); },
        "keyword, isOn");
}

VANTOR_TYPE(Shader);

}  // namespace vantor
