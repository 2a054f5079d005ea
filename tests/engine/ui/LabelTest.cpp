/*
 * Follows text from markup through shaping and line breaking to the quads and pixels of a label.
 * Most tests ask the label for widths, lines or sizes and need no drawing; DrawnLabelTest turns
 * drawing on and measures coloured ink on a larger screen. Expected sizes rest on a font size of
 * 20, at which a Chinese character is 20 wide, so they can be worked out by hand.
 */
#include "InterfaceTest.h"
#include "engine/io/Files.h"
#include "engine/scene/BuiltIn.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/widgets/Label.h"

using namespace vantor;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Ne;
using testing::Not;

namespace {

// Simplified and Traditional Chinese, English, Korean, Vietnamese and Thai: between them they need
// several fonts, combining marks and line breaks without spaces.
constexpr const char* kSixLanguages[] = {
    "欢迎来到游戏世界，请稍候。",         "歡迎來到遊戲世界，請稍候。",
    "Welcome to the world, please wait.", "게임 세계에 오신 것을 환영합니다",
    "Chào mừng bạn đến với thế giới",     "ยินดีต้อนรับสู่โลกของเกม"};

class LabelTest : public InterfaceTest {
protected:
    using InterfaceTest::InterfaceTest;

    Ref<Label> AddLabel(std::string text, int width, int height,
                        TextOverflow overflow = TextOverflow::ClampContent) {
        const auto label = ui->Add<Label>();
        label->SetFontSize(20);
        label->SetSize(width, height);
        label->SetText(std::move(text));
        label->SetOverflowMethod(overflow);
        return label;
    }
};

class DrawnLabelTest : public LabelTest {
protected:
    DrawnLabelTest() : LabelTest(true, 640, 400) {}
};

TEST(MarkupTest, NestsColoursAndLeavesOtherBracketsAlone) {
    // Colours nest like a stack. After "c" one [-] returns to red, the next to no colour, and the
    // third finds nothing to undo and does no harm. [x] and [12] are no tags and stay as text, and
    // the byte that isn't valid UTF-8 becomes a replacement character.
    const StyledText styled = StyledText::FromMarkup("a[ff0000]b[00ff0080][b]c[/b][-]d[-][-]e[x][12][\xFF");
    EXPECT_EQ(styled.text, u"abcde[x][12][\uFFFD");
    EXPECT_EQ(styled.styles[0].color, std::nullopt);
    EXPECT_EQ(styled.styles[1].color, Color::Red);
    EXPECT_NEAR(styled.styles[2].color->a, 0.5, 0.01);
    EXPECT_TRUE(styled.styles[2].isBold);
    EXPECT_FALSE(styled.styles[3].isBold);
    EXPECT_EQ(styled.styles[3].color, Color::Red);
    EXPECT_EQ(styled.styles[4].color, std::nullopt);
}

TEST_F(LabelTest, EveryLanguageHasItsGlyphsAndMarksSitOnTheirLetters) {
    const auto glyphsOf = [](const char* text) {
        const ShapedText shaped(StyledText::Plain(text), *Font::Default());
        const auto glyphs = shaped.GlyphsOf(shaped.Wrap(1000)[0]);
        return std::vector(glyphs.begin(), glyphs.end());
    };
    for (const char* text : kSixLanguages) {
        // Glyph 0 is what a font gives for a character it lacks, so no glyph in the line may have
        // that index.
        EXPECT_THAT(glyphsOf(text), AllOf(Not(IsEmpty()), Each(Field(&ShapedGlyph::index, Ne(0u))))) << text;
    }
    // The letter and its two combining marks must merge into the same single glyph as the
    // ready-made character.
    EXPECT_THAT(glyphsOf("e\u0302\u0301"), ElementsAre(Field(&ShapedGlyph::index, glyphsOf("ế")[0].index)));
    const auto label = AddLabel("", 10, 10);
    // The Thai vowel and tone mark sit above the letter and add nothing to its width.
    EXPECT_FLOAT_EQ(label->WidthOf("ที่"), label->WidthOf("ท"));
}

TEST_F(LabelTest, WrapsWhereTheLanguageAllows) {
    const struct {
        const char *text, *room;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", "one two t", {"one two", "three"}},
        {"a\r\n\nb\n", "aaa", {"a", "", "b", ""}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"你好世界。好", "你好世界", {"你好世", "界。好"}},
        {"ภาษาไทยง่าย", "ภาษาไท", {"ภาษา", "ไทย", "ง่าย"}},
        {"ที่ที่", "", {"ที่", "ที่"}},
    };
    for (const auto& [text, room, lines] : cases) {
        const auto label = AddLabel(text, 0, 200);
        // The room is given as a sample text and measured, so the cases don't depend on the exact
        // widths in the font. Rounding up keeps a text that just fits from being broken.
        label->SetWidth(std::ceil(label->WidthOf(room)));
        EXPECT_EQ(label->PrintedLines(), lines);
    }
}

TEST_F(LabelTest, EachOverflowMethodGivesWayInItsOwnManner) {
    const std::string text = "一二三四五六七八";  // Each is as wide as the font size.
    // Three characters fit in 60, and two lines take 20 + 25 = 45, so the last two characters are
    // cut off.
    EXPECT_THAT(AddLabel(text, 60, 45)->PrintedLines(), ElementsAre("一二三", "四五六"));

    const auto shrunk = AddLabel(text, 80, 20, TextOverflow::ShrinkContent);
    // At size 20 the eight characters need two lines, too high for 20. At size 10 they are exactly
    // 80 wide and fit on one.
    EXPECT_EQ(shrunk->PrintedFontSize(), 10);
    shrunk->SetText("一");
    EXPECT_EQ(shrunk->PrintedFontSize(), 20);

    const auto free = AddLabel(text, 10, 10, TextOverflow::ResizeFreely);
    EXPECT_EQ(std::pair(free->Width(), free->Height()), std::pair(160, 20));

    const auto tall = AddLabel(text, 60, 10, TextOverflow::ResizeHeight);
    // Three lines of 3, 3 and 2 characters: 20 + 2 × 25 = 70. The given height of 10 is replaced.
    EXPECT_EQ(tall->Height(), 70);
    int resizes = 0;
    tall->onResized = [&] { ++resizes; };
    tall->SetWidth(80);
    // Four characters now fit on a line, which leaves two lines. Width and height both change, yet
    // the callback is called once.
    EXPECT_EQ(std::tuple(tall->Width(), tall->Height(), resizes), std::tuple(80, 45, 1));
    tall->SetText("");
    EXPECT_EQ(tall->Height(), 0);
}

TEST_F(LabelTest, AsksForItsTextOnceOnWaking) {
    Label::textById = [](int id) { return id == 7 ? std::optional<std::string>("seven") : std::nullopt; };
    const std::pair<int, const char*> cases[] = {{7, "seven"}, {8, "own"}, {0, "own"}};
    for (const auto& [id, text] : cases) {
        // The ID is set on a template, and the clone is the label that wakes and asks. Where the
        // lookup gives nothing, as for 8, the label keeps its own text.
        const auto original = SceneObject::CreateTemplate("Label")->Add<Label>();
        original->mTextID = id;
        original->SetText("own");
        EXPECT_EQ(original->Owner()->Clone()->Get<Label>()->Text(), text);
    }
}

TEST_F(LabelTest, AFontFileComesBeforeTheSystemsAndADamagedOneIsOneError) {
    world.AddToPackage("Resources/Bold.ttf",
                       AsText(files::ReadBytes("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf")));
    world.AddToPackage("Resources/Bad.ttf", "not a font");
    world.AddToPackage("Resources/Title.font", R"({"fallbacks": ["@Bold"], "language": "ko"})");
    const auto label = AddLabel("", 10, 10);
    const float regular = label->WidthOf("Title");
    label->SetFont(BuiltIn::Load<Font>("Title"));
    // Bold letters are wider, which shows that "@Bold" led to the font in the package.
    EXPECT_GT(label->WidthOf("Title"), regular);
    // The bold file has no Chinese, so this character comes from a system font, as wide as the
    // font size.
    EXPECT_FLOAT_EQ(label->WidthOf("好"), 20);

    EXPECT_FALSE(BuiltIn::Load<Font>("Bad"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Bad.ttf")));
    log.Clear();
}

// The sixteen different characters at size 400 outgrow the atlas's first side. Growing must not
// cost the small label its glyphs, and both labels must still go out in one batch.
TEST_F(LabelTest, AFullGlyphAtlasMakesRoomWithinTheFrame) {
    const auto small = AddLabel("abc", 100, 30);
    const auto large = AddLabel("", 0, 0, TextOverflow::ResizeFreely);
    large->SetFontSize(400);
    large->SetText("欢迎来到游戏世界请稍候歡來遊戲請");
    world.Step();
    EXPECT_EQ(large->Quads().size(), 16u);
    EXPECT_EQ(small->Quads().size(), 3u);
    EXPECT_GT(GlyphAtlas::Instance().GetTexture()->Width(), GlyphAtlas::kFirstSide);
    EXPECT_EQ(ui->root->Owner()->Get<Panel>()->Batches().size(), 1u);
}

TEST_F(DrawnLabelTest, AlignmentAndPivotPlaceTheInk) {
    // The label is 200 x 100, and its text a block of 20 x 20.
    const struct {
        Pivot pivot;
        TextAlignment alignment;
        // The expected middle of the ink, relative to the pivot and with y pointing up. With a
        // left pivot the label spans x 0 to 200, so right-aligned text 20 wide has its middle at
        // 190.
        Vector2 middle;
    } cases[] = {{Pivot::Center, TextAlignment::Automatic, {0, 0}},
                 {Pivot::TopLeft, TextAlignment::Automatic, {10, -10}},
                 {Pivot::BottomRight, TextAlignment::Automatic, {-10, 10}},
                 {Pivot::Center, TextAlignment::Left, {-90, 0}},
                 {Pivot::Left, TextAlignment::Right, {190, 0}}};
    const auto label = AddLabel("[ff0000]田[-]", 200, 100);
    for (const auto& [pivot, alignment, middle] : cases) {
        label->SetPivot(pivot);
        label->SetAlignment(alignment);
        const Rect ink = BoundsOfPixels(Draw(), Color::Red, 0.4f);
        EXPECT_THAT((ink.Min() + ink.Max()) / 2, IsNear(ui->ToScreen(middle), 2));
    }
    label->SetSupportEncoding(false);
    // With markup off, the tag is drawn as ordinary text, so nothing is red any more.
    EXPECT_EQ(CountPixels(Draw(), Color::Red, 0.4f), 0);

    // The long word can't follow on the first line, and the limit of one line drops it. The three
    // letters left over are then spread over the width of 200; the last line of a text might not
    // be stretched.
    label->SetText("H H H mmmmmmmmmm");
    label->SetAlignment(TextAlignment::Justified);
    label->SetMaxLines(1);
    EXPECT_NEAR(BoundsOfPixels(Draw(), Color::White, 0.4f).width, 200, 6);
}

TEST_F(DrawnLabelTest, SixLanguagesShareOneDrawCall) {
    const Color colors[] = {Color::Red, Color::Green, Color::Blue, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
    for (int i = 0; i < 6; ++i) {
        const auto label =
            AddLabel(fmt::format("{0} [ffffff][b]{0}[/b] [i][u]12[/u][/i][-]", kSixLanguages[i]), 600, 60);
        label->SetFontSize(24);
        label->SetColor(colors[i]);
        // Steps of 66 keep the labels, each 60 high, from touching, and run evenly from 165 down
        // to -165.
        label->GetTransform()->SetLocalPosition({0, 165.0f - 66 * i, 0});
    }
    const Image image = Draw();
    for (const Color color : colors) EXPECT_GT(CountPixels(image, color, 0.3f), 300);
    // Languages, colours, bold, italic and underline don't split the drawing.
    EXPECT_EQ(DrawStatistics::Current().drawCalls, 1);
}

}  // namespace
