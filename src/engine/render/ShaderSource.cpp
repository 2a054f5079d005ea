/*
 * Turns the text of a shader file into a ShaderSource, one line at a time. Headings in brackets
 * decide where the following lines go: to the shader's settings at first, to the newest pass after
 * [pass], or unchanged into a code section. A declared property becomes both a default value and a
 * GLSL uniform in the common code. GL serves only for its constants here, so no context is needed.
 */
#include "engine/render/ShaderSource.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/Words.h"

namespace vantor {
namespace {

struct Choice {
    std::string_view word;
    unsigned value;
};

constexpr Choice kFactors[] = {
    {"Zero", GL_ZERO},          {"One", GL_ONE},
    {"SrcColor", GL_SRC_COLOR}, {"OneMinusSrcColor", GL_ONE_MINUS_SRC_COLOR},
    {"SrcAlpha", GL_SRC_ALPHA}, {"OneMinusSrcAlpha", GL_ONE_MINUS_SRC_ALPHA},
    {"DstColor", GL_DST_COLOR}, {"OneMinusDstColor", GL_ONE_MINUS_DST_COLOR},
    {"DstAlpha", GL_DST_ALPHA}, {"OneMinusDstAlpha", GL_ONE_MINUS_DST_ALPHA},
};
constexpr Choice kFaces[] = {{"back", GL_BACK}, {"front", GL_FRONT}, {"off", 0}};
constexpr Choice kDepthTests[] = {{"less-equal", GL_LEQUAL},
                                  {"less", GL_LESS},
                                  {"equal", GL_EQUAL},
                                  {"greater", GL_GREATER},
                                  {"always", GL_ALWAYS}};
constexpr Choice kSwitch[] = {{"on", 1}, {"off", 0}};
constexpr Choice kTextures[] = {{"white", 1}, {"black", 0}};

// Words must match exactly, capitals included: "One" is a blend factor and "one" is an error.
unsigned Choose(std::string_view word, std::span<const Choice> choices) {
    const auto found = std::ranges::find(choices, word, &Choice::word);
    if (found == choices.end()) throw FormatError("\"{}\" is not known here", word);
    return found->value;
}

// Good for one text: Read takes its lines in order, then Finish is called once and moves the
// result out.
class Parser {
public:
    void Read(std::string_view line, int number);
    ShaderSource Finish(std::string_view file);

private:
    void BeginSection(std::string_view name, int number);
    void ReadSetting(std::string_view key, Words& words);
    void ReadProperty(std::string_view kind, Words& words);
    static void ReadPassSetting(std::string_view key, Words& words, ShaderSource::Pass& pass);

    ShaderSource m_source;
    std::string* m_code = nullptr;  ///< The section being read, when it is code.
};

void Parser::Read(std::string_view line, int number) {
    const std::string_view trimmed = text::Trim(line);
    // Headings are looked for inside code as well, so a line of GLSL must not both begin with [
    // and end with ].
    if (trimmed.starts_with('[') && trimmed.ends_with(']')) return BeginSection(trimmed, number);
    if (m_code) {
        // Blank lines and comments are kept, so that line numbers counted from the section's #line
        // stay right.
        m_code->append(line).push_back('\n');
    } else if (!IsBlankOrComment(line)) {
        Words words(trimmed);
        const std::string_view key = words.Next();
        // Settings of the shader itself must therefore stand before the first heading. After a
        // [pass] they are taken as that pass's, and after [common] as code.
        m_source.passes.empty() ? ReadSetting(key, words)
                                : ReadPassSetting(key, words, m_source.passes.back());
        words.ExpectEnd();
    }
}

void Parser::BeginSection(std::string_view name, int number) {
    if (name == "[pass]") {
        m_source.passes.emplace_back();
        // m_code may point into a pass, and growing the vector can move the passes. Clearing it
        // also makes the next lines settings again.
        m_code = nullptr;
        return;
    }
    if (name == "[common]") {
        m_code = &m_source.common;
    } else if (name != "[vertex]" && name != "[fragment]") {
        throw FormatError("there is no section {}", name);
    } else if (m_source.passes.empty()) {
        throw FormatError("{} stands outside a [pass]", name);
    } else {
        m_code = name == "[vertex]" ? &m_source.passes.back().vertex : &m_source.passes.back().fragment;
    }
    *m_code += fmt::format("#line {}\n", number + 1);  // So that the compiler names the file's lines.
}

void Parser::ReadSetting(std::string_view key, Words& words) {
    constexpr size_t kMostKeywords = 32;
    if (key == "name") {
        m_source.name = text::Trim(words.Rest());
    } else if (key == "queue") {
        m_source.queue = words.NextAs<int>();
    } else if (key == "tag") {
        // Read in a statement of its own: an assignment evaluates its right side first, so with
        // both reads in one the value would be taken for the name.
        const std::string name(words.Next());
        m_source.tags[name] = words.Next();
    } else if (key == "keywords") {
        while (!words.IsAtEnd()) m_source.keywords.emplace_back(words.Next());
        // Keywords add up over several lines. 32 are allowed, one for each bit of the mask that
        // ShaderProgram takes.
        if (m_source.keywords.size() > kMostKeywords)
            throw FormatError("there are over {} keywords", kMostKeywords);
    } else {
        // Any other word is tried as a kind of property, which is where an unknown setting is
        // reported.
        ReadProperty(key, words);
    }
}

// "color _Tint 1 0.5 0 1" declares `uniform vec4 _Tint;` and stores (1, 0.5, 0, 1). Since the
// uniform is written into the common code, the shader's own code must not declare it again.
void Parser::ReadProperty(std::string_view kind, Words& words) {
    const bool isVector = kind == "vector" || kind == "color";
    if (!isVector && kind != "float" && kind != "texture")
        throw FormatError("there is no setting \"{}\"", kind);

    ShaderSource::Property property{std::string(words.Next()), kind == "texture"};
    // Reads the first value for all kinds. A vector's other three follow in the braces below,
    // which C++ evaluates from left to right.
    property.value.x = property.isTexture ? Choose(words.Next(), kTextures) : words.NextAs<float>();
    if (isVector)
        property.value = {property.value.x, words.NextAs<float>(), words.NextAs<float>(),
                          words.NextAs<float>()};
    const char* type = isVector ? "vec4" : property.isTexture ? "sampler2D" : "float";
    m_source.common += fmt::format("uniform {} {};\n", type, property.name);
    m_source.properties.push_back(std::move(property));
}

void Parser::ReadPassSetting(std::string_view key, Words& words, ShaderSource::Pass& pass) {
    PassState& state = pass.state;
    const std::string_view word = words.Next();
    if (key == "tag") {
        pass.tags[std::string(word)] = words.Next();
    } else if (key == "blend") {
        // Off is One and Zero, which leaves the source as it is and so needs no flag of its own.
        // With SrcAlpha and OneMinusSrcAlpha, an alpha of 0.25 gives a quarter source and three
        // quarters target. The second word is read only when blending is on.
        state.sourceFactor = word == "off" ? GL_ONE : Choose(word, kFactors);
        state.destinationFactor = word == "off" ? GL_ZERO : Choose(words.Next(), kFactors);
    } else if (key == "cull") {
        state.culledFace = Choose(word, kFaces);
    } else if (key == "depth-test") {
        state.depthTest = Choose(word, kDepthTests);
    } else if (key == "depth-write") {
        state.writesDepth = Choose(word, kSwitch);
    } else {
        throw FormatError("a pass has no setting \"{}\"", key);
    }
}

ShaderSource Parser::Finish(std::string_view file) {
    // BeginSection writes a #line into the code, so empty means that the pass has no [fragment]
    // heading.
    const auto lacksCode = [](const ShaderSource::Pass& pass) { return pass.fragment.empty(); };
    if (m_source.passes.empty() || std::ranges::any_of(m_source.passes, lacksCode))
        throw FormatError("{}: a shader needs passes, each with a [fragment] section", file);
    // A member is copied by a plain return, so the move is spelled out.
    return std::move(m_source);
}

}  // namespace

// Set at compile time, so static objects elsewhere can use it whatever the order of
// initialization.
constinit const PassState PassState::Default{GL_ONE, GL_ZERO, GL_BACK, GL_LEQUAL, true};

ShaderSource ShaderSource::Parse(std::string_view text, std::string_view file) {
    Parser parser;
    ForEachLine(text, file, [&](std::string_view line, int number) { parser.Read(line, number); });
    return parser.Finish(file);
}

}  // namespace vantor
