/*
 * Measures and draws labels, mostly with one font at the centre of the scene, and compares sizes
 * or pixels. The helper label() puts the fixture's font into a style and adds the label; ink()
 * finds the box around what was drawn, so draw() has to come before it. The last two tests leave
 * that font aside: one reads a bitmap font from text, the other checks the UTF-8 functions without
 * a scene.
 */
#include "engine/base/Utf8.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "tests/engine/PixelTest.h"

namespace engine::test {
namespace {

class Text : public PixelTest {
protected:
    Label* label(const std::string& text, LabelStyle style) {
        style.font = font();
        return scene()->add(make<Label>(text, style), kDesignSize.centre());
    }

    /// Around everything that is not black in the rows from `bottom` up to `top`.
    Rect ink(int bottom = 0, int top = 100) const {
        // Starts as an inside-out box that the first pixel found turns the right way. If the rows
        // are all black, the size comes out as -100 each way.
        Vec2 low{100, 100};
        Vec2 high;
        for (int y = bottom; y < top; ++y) {
            for (int x = 0; x < 100; ++x) {
                if (at(x, y) == kBlack) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                // One is added because a pixel reaches to the start of the next.
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }
};

TEST_F(Text, ALabelIsAsLargeAsItsLinesSpacingAndOutline) {
    constexpr float kLine = 20 * 1.448f;
    const auto expectSize = [](const Node* node, Size size) {
        EXPECT_NEAR(node->width(), size.width, 0.01);
        EXPECT_NEAR(node->height(), size.height, 0.01);
    };
    expectSize(label("庄家", {.size = 20}), {40, kLine});
    expectSize(label("", {.size = 20}), {0, kLine});
    // The \r adds no width and the last \n opens a third, empty line. Three letters have two gaps,
    // so the spacing of 3 adds 6.
    expectSize(label("和\r\nバンカ\n", {.size = 20, .letterSpacing = 3}),
               {label("バンカ", {.size = 20})->width() + 6, 3 * kLine});

    Label* changing = label("莊", {.size = 20, .outline = {kBlack, 2}});
    // Three letters of 20 and an outline of 2 on both sides: 60 + 4.
    changing->setText("莊家閒");
    expectSize(changing, {64, kLine + 4});
}

TEST_F(Text, GlyphsStandInTheMiddleOfTheLabel) {
    Label* shown = label("", {.size = 40});
    for (const char* text : {"HH", "88", "国"}) {
        shown->setText(text);
        draw();
        EXPECT_LT((ink().centre() - kDesignSize.centre()).length(), 1.6f) << text;
    }
}

TEST_F(Text, LinesRunDownwardsAndAlign) {
    // The upper line is 60 wide and fills 20 to 80. The single letter below it is 20 wide, so its
    // middle is at 30, 50 or 70.
    for (const auto& [align, x] : {std::pair{Align::Left, 30}, {Align::Centre, 50}, {Align::Right, 70}}) {
        scene()->removeAllChildren();
        label("国国国\n国", {.size = 20, .align = align});
        draw();
        EXPECT_NEAR(ink(0, 50).centre().x, x, 1);
        EXPECT_NEAR(ink(50, 100).size.width, 58, 2);
    }
}

TEST_F(Text, OutlinesLieUnderAllFillsAndHaveTheirOwnAlpha) {
    // The negative spacing pushes the letters together, so that an outline drawn letter by letter
    // would cover part of the letter before it. The amount of red would then fall by more than the
    // 3 percent allowed.
    Label* shown = label("HH", {.size = 40, .color = kRed, .letterSpacing = -4});
    draw();
    const auto fill = count(kRed);
    const Rect plain = ink();

    shown->removeFromParent();
    shown = label("HH", {.size = 40, .color = kRed, .outline = {{0, 255, 0, 128}, 6}, .letterSpacing = -4});
    draw();
    EXPECT_NEAR(count(kRed), fill, 0.03 * static_cast<double>(fill));
    EXPECT_NEAR(ink().size.width, plain.size.width + 12, 1);
    // Three units left of the plain letters, in the middle of the outline of 6.
    const int beside = static_cast<int>(plain.origin.x) - 3;
    EXPECT_THAT(at(beside, 50), Shows(Color{0, 128, 0}));

    shown->setOpacity(128);
    draw();
    // Both alphas count: 255 * 128 / 255 is 128, and half of that is 64.
    EXPECT_THAT(at(beside, 50), Shows(Color{0, 64, 0}));
}

TEST_F(Text, EdgesStaySharpAtAnyPositionAndViewScale) {
    // The fractions keep the label off whole pixels, and the three windows show it at 0.6, 1 and 2
    // times its size.
    label("H", {.size = 40})->setPosition({50.3f, 50.4f});
    for (const int side : {60, 100, 200}) {
        openWindow({side, side});
        draw();
        int blurred = 0;
        for (int x = 0; x < side; ++x) {
            // This row is above the crossbar of the H, so it passes through the two stems only.
            blurred += at(x, side * 6 / 10) != kBlack && at(x, side * 6 / 10) != kWhite;
        }
        EXPECT_GT(count(kWhite), 0);
        EXPECT_LE(blurred, 4) << "one pixel for each edge of the two stems, in a view of " << side;
    }
}

TEST_F(Text, InvalidBytesDrawTheReplacementMark) {
    Label* shown = label("a\uFFFDb", {});
    draw();
    const auto expected = pixels_;
    shown->setText("ab");
    draw();
    // Shows that the mark leaves something on the picture; otherwise the comparison below would
    // prove nothing.
    EXPECT_FALSE(pixels_ == expected);
    // The literal is split because b is a hexadecimal digit and would be read as part of \xFF.
    shown->setText(
        "a\xFF"
        "b");
    draw();
    EXPECT_TRUE(pixels_ == expected);
}

TEST_F(Text, EverChangingAndEndlessTextKeepsTexturesBounded) {
    Label* shown = label("国", {.size = 200});
    draw();
    const auto expected = pixels_;
    const std::size_t atFirst = graphics().textureBytes();
    std::size_t most = 0;
    // Each character is new to the font's textures. Memory may grow at first but must stay below
    // 1.25 times what the first one took, so old glyphs have to give up their room.
    for (char32_t character = U'一'; character < U'一' + 500; ++character) {
        std::string text;
        utf8::append(text, character);
        shown->setText(text);
        graphics().render(*scene(), kDesignSize, kDesignSize);
        most = std::max(most, graphics().textureBytes());
    }
    EXPECT_GT(most, atFirst) << "the page never filled up";
    EXPECT_LT(most, atFirst * 5 / 4);

    shown->setText(std::string(1'000'000, 'W'));
    // A million letters at size 200 would be far wider than this, so the text is not laid out to
    // its end.
    EXPECT_LT(shown->width(), 1'000'000);
    shown->setText("国");
    draw();
    // The first character has to look the same after all the others have passed through the
    // textures.
    EXPECT_TRUE(pixels_ == expected);
}

TEST_F(Text, ABitmapLabelPlacesItsLettersByTheFontFile) {
    image("fonts/digits.png", {20, 10}, [](int x, int) { return x < 10 ? kRed : kGreen; });
    const std::string file = write("fonts/digits.fnt", R"(info face="Digits" size=20
common lineHeight=20 base=16 pages=1
page id=0 file="digits.png"
char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12 page=0
char id=50 x=10 y=0 width=10 height=10 xoffset=1 yoffset=10 xadvance=12 page=0
kerning first=49 second=50 amount=-2
)");
    auto* shown = scene()->add(make<BitmapLabel>("1?2", file), kDesignSize.centre());
    draw();
    // The font has no "?", which takes up no room, and the kerning of 1 and 2 applies across it:
    // 12 + 12 - 2 = 22.
    EXPECT_EQ(shown->size(), Size(22, 20));
    // The label spans x 39 to 61 and y 40 to 60. Offsets in the font file count down from the top,
    // so the 1 fills the upper half. The 2 starts at 39 + 12 - 2 + 1 = 50, ten lower.
    EXPECT_EQ(ink(50, 100).origin, Vec2(39, 50));
    EXPECT_EQ(ink(0, 50).origin, Vec2(50, 40));
    EXPECT_EQ(count(kGreen), 10 * 10);

    EXPECT_EQ(make<BitmapLabel>("12", write("junk.fnt", "char id="))->size(), Size());
    EXPECT_THAT(missing(), ElementsAre("junk.fnt"));
}

TEST(Utf8, ReadsWholeCharactersAndOneMarkForEachStrayByte) {
    // After the valid text come a sequence cut short, one broken off by letters, an overlong form
    // of "/", a surrogate, and a value above U+10FFFF with a stray byte after it. In these each
    // bad byte gives a mark of its own.
    const std::pair<std::string_view, std::u32string> cases[]{
        {"aé庄😀", U"aé庄😀"},
        {"\xE5\xBA", U"\uFFFD\uFFFD"},
        {"\xE5"
         "ab",
         U"\uFFFDab"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80\xFF", std::u32string(5, utf8::kReplacement)}};
    // Taken by value, since takeFirst shortens the text it reads from.
    for (auto [text, expected] : cases) {
        EXPECT_EQ(utf8::length(text), expected.size());
        std::u32string read;
        while (!text.empty()) read += utf8::takeFirst(text);
        EXPECT_EQ(read, expected);
    }
    std::string written;
    for (const char32_t character : cases[0].second) utf8::append(written, character);
    EXPECT_EQ(written, cases[0].first);
    // The 3 counts characters; in bytes these are six.
    EXPECT_EQ(utf8::prefix(written, 3), "aé庄");
}

}  // namespace
}  // namespace engine::test
