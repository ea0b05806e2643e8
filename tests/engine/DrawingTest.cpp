/*
 * Builds small scenes from pictures generated on the spot, draws them and checks the resulting
 * pixels, so that batching, clipping, blending and sampling are judged by what reaches the window.
 * A test adds nodes to the scene, calls draw, then reads single pixels with at or totals with
 * count; step moves time on where something animates or expires. The expected numbers rest on a
 * 100 by 100 scene with y pointing up and, unless a test opens another window, one pixel to a
 * unit. Changes to a node show up only after the next draw.
 */
#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/engine/PixelTest.h"

namespace engine::test {
namespace {

// With the scene 100 units wide this is (50, 50), so a centred picture 40 wide covers 30 to 70 and
// its edges fall on whole pixels.
constexpr Vec2 kMiddle = kDesignSize.centre();

/// Clips its children to an area of the scene.
struct Clipped : Node {
    explicit Clipped(Rect clip) : area(clip) {}

    void visit(DrawList& list, const Transform& parentToScene) override {
        // The area goes to the list untransformed, so it is in scene units whatever the node's own
        // position. The pop must follow the children, or later siblings would be clipped as well.
        list.pushClip(area);
        Node::visit(list, parentToScene);
        list.popClip();
    }

    Rect area;
};

class Drawing : public PixelTest {
protected:
    Sprite* square(int side, Color color) {
        // The running number gives each square its own file, so squares of equal size and colour
        // still count as different images.
        return make<Sprite>(image("square" + std::to_string(++squares_) + ".png", {side, side}, color));
    }

private:
    int squares_ = 0;
};

TEST_F(Drawing, ALargePictureWithClearBordersKeepsItsPlaceAtEverySize) {
    const auto paint = [](int x, int y) {
        // Centred, the picture runs from -200 to 300, so column 230 lands on 30 and row 220 on 20.
        // That leaves 70 visible columns and two bands of 30 rows.
        if (x < 230 || y < 220 || y >= 280) return kClear;
        return y < 250 ? kRed : kGreen;
    };
    Node* picture = scene()->add(make<Sprite>(image("large.png", {500, 500}, paint)), kMiddle);
    draw();
    EXPECT_EQ(count(kRed), 70 * 30);
    EXPECT_EQ(count(kGreen), 70 * 30);
    EXPECT_THAT(at(30, 20), Shows(kRed));

    // At a fifth of its size the picture just fills the scene, and the green rows 250 to 279 land
    // on 50 to 55.
    picture->setScale(0.2f);
    draw();
    EXPECT_THAT(at(90, 53), Shows(kGreen));
}

TEST_F(Drawing, OrdersByZThenByAddingWithNegativeZBehindTheParent) {
    Node* parent = scene()->add(square(40, kRed), kMiddle);
    // Child positions count from the parent's lower left corner, here (30, 30), so this square is
    // centred on (70, 50) and covers 60 to 80.
    parent->add(square(20, kGreen), {40, 20});
    parent->add(square(20, kBlue), {0, 20}, -1);
    parent->add(square(4, kWhite), {36, 20});
    draw();
    EXPECT_THAT(at(25, 50), Shows(kBlue));
    EXPECT_THAT(at(35, 50), Shows(kRed));
    EXPECT_THAT(at(62, 50), Shows(kGreen));
    EXPECT_THAT(at(66, 50), Shows(kWhite));
}

TEST_F(Drawing, VisibilityPassesDownButTintOnlyWithinAButton) {
    Node* parent = scene()->add(square(40, {255, 255, 255, 128}), kMiddle);
    parent->setColor(kRed);
    parent->setOpacity(128);
    parent->add(square(10, kGreen), {20, 20});
    auto* button = scene()->add(make<Button>(image("button.png", {10, 10}, kWhite)), {10, 10});
    button->setColor(kBlue);
    button->setOpacity(128);
    draw();
    // The picture's own alpha and the node's opacity multiply: 255 * 128/255 * 128/255 is about
    // 64. The green child keeps its full colour, while the button hands its tint on to its
    // picture.
    EXPECT_THAT(at(35, 35), Shows(Color{64, 0, 0}));
    EXPECT_THAT(at(50, 50), Shows(kGreen));
    EXPECT_THAT(at(10, 10), Shows(Color{0, 0, 128}));

    parent->setVisible(false);
    draw();
    EXPECT_THAT(at(50, 50), Shows(kBlack));
}

TEST_F(Drawing, AButtonGrowsByATenthWhilePressed) {
    scene()->add(make<Button>(image("button.png", {40, 40}, kWhite)), {30, 60});
    stage().touchBegan({30, 60});
    step(0.5f);
    draw();
    EXPECT_EQ(count(kWhite), 44 * 44);
    // Grown from 40 to 44 about its centre, the button starts at 30 - 22 = 8 and 60 - 22 = 38, so
    // this is its lower left corner pixel.
    EXPECT_THAT(at(8, 38), Shows(kWhite));

    stage().touchEnded({30, 60});
    step(0.5f);
    draw();
    EXPECT_EQ(count(kWhite), 40 * 40);
}

TEST_F(Drawing, AnImageKeepsItsPlaceAndItsPixelsWhenTrimmedAndCentredOnAHalfPixel) {
    const auto dot = [](int x, int y) { return x == 15 && y == 3 ? kWhite : kClear; };
    scene()->add(make<Sprite>(image("dot.png", {21, 21}, dot)), kMiddle);
    draw();
    // An odd size centred on 50 starts at 39.5, which puts the dot at 54.5, 42.5. It must settle
    // on one whole pixel instead of being smeared over four.
    EXPECT_THAT(at(54, 42), Shows(kWhite));
    EXPECT_EQ(count(kBlack), 100 * 100 - 1);
}

TEST_F(Drawing, NeighboursOnAPageDoNotBleedIntoAStretchedImage) {
    for (const Color color : {kRed, kGreen, kBlue}) scene()->add(square(2, color), kMiddle);
    // The white square is stretched fifty times over the other three. Any colour picked up from a
    // neighbouring image would show along its edges and lower the count.
    scene()->add(square(2, kWhite), kMiddle)->setSize(kDesignSize);
    draw();
    EXPECT_EQ(count(kWhite), 100 * 100);
}

TEST_F(Drawing, AFinePatternScaledDownBlendsEvenly) {
    const auto stripes = [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; };
    scene()->add(make<Sprite>(image("stripes.png", {160, 160}, stripes)), kMiddle)->setScale(0.24f);
    draw();
    // One column in four is white, so an even blend gives 255 / 4, about 64. A pixel spans roughly
    // 4.2 source columns here, and sampling too few of them would produce visible bands.
    for (int x = 35; x < 65; ++x) EXPECT_THAT(at(x, 50), Shows(Color{64, 64, 64})) << x;
}

TEST_F(Drawing, ALargePictureIsExactOnWholePixelsAndSmoothOnceItIsStretched) {
    const auto stripes = [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; };
    Node* picture = scene()->add(make<Sprite>(image("large.png", {500, 500}, stripes)), kMiddle);
    draw();
    // Scene column x shows picture column x + 200; the offset is even, so the pattern can be
    // compared without shifting it.
    for (int x = 0; x < 100; ++x) ASSERT_THAT(at(x, 50), Shows(stripes(x, 50))) << x;

    picture->setScale(2);
    draw();
    // At double size pixel centres fall a quarter of the way between columns, for example at
    // 225.25, so smooth sampling mixes black and white everywhere.
    EXPECT_EQ(count(kWhite) + count(kBlack), 0);
}

TEST_F(Drawing, TurnsClockwiseAndShowsBothFacesAboutTheUprightAxis) {
    const auto halves = [](int x, int) { return x < 20 ? kRed : kGreen; };
    Node* card = scene()->add(make<Sprite>(image("card.png", {40, 40}, halves)), kMiddle);
    // The cosine of -120 degrees is -0.5: the card is seen from behind at about half its width,
    // near 40 to 60, with its red left half now on the right.
    card->setTurnY(-120);
    draw();
    EXPECT_THAT(at(57, 50), Shows(kRed));
    EXPECT_THAT(at(43, 50), Shows(kGreen));
    EXPECT_THAT(at(62, 50), Shows(kBlack));

    card->setTurnY(0);
    card->setRotation(90);
    draw();
    EXPECT_THAT(at(50, 60), Shows(kRed));
}

TEST_F(Drawing, Scale9KeepsTheCornersAndStretchesTheRest) {
    const auto frame = [](int x, int y) {
        // Counts the directions in which a pixel lies in an outer third: none is the blue middle,
        // one a green edge, two a red corner.
        const int borders = (x / 6 != 1) + (y / 6 != 1);
        return std::array{kBlue, kGreen, kRed}[borders];
    };
    auto* sprite = scene()->add(make<Sprite>(image("frame.png", {18, 18}, frame)), kMiddle);
    sprite->setScale9(true);
    sprite->setSize({80, 60});
    draw();
    EXPECT_EQ(count(kRed), 4 * 6 * 6);
    EXPECT_EQ(count(kBlack), 100 * 100 - 80 * 60);
    EXPECT_THAT(at(89, 79), Shows(kRed));
    EXPECT_THAT(at(50, 22), Shows(kGreen));
    // Plain stretching would widen the left border to about 27 units and show green here; with
    // fixed corners it ends at 16.
    EXPECT_THAT(at(25, 50), Shows(kBlue));

    // Two corners need 12 units, so at a width of 8 they cannot keep their size, yet the sprite
    // must still fill exactly its own area.
    sprite->setSize({8, 60});
    draw();
    EXPECT_EQ(count(kBlack), 100 * 100 - 8 * 60) << "narrower than its corners";
}

TEST_F(Drawing, NestedClipsIntersectAndFollowTheViewsScale) {
    Node* outer = scene()->add(make<Clipped>(Rect{{10, 10}, {50, 50}}), {});
    outer->add(make<Clipped>(Rect{{40, 20}, {50, 10}}), {})->add(square(100, kRed), kMiddle);
    outer->add(make<Clipped>(Rect{{70, 70}, {10, 10}}), {})->add(square(100, kBlue), kMiddle);
    scene()->add(square(10, kGreen), {90, 90});
    openWindow({200, 300});
    draw();
    // The clips overlap in 40 to 60 by 20 to 30, which is 20 by 10 units. The window doubles x and
    // triples y, giving 40 by 30 pixels.
    EXPECT_EQ(count(kRed), 40 * 30);
    EXPECT_THAT(at(80, 60), Shows(kRed));
    EXPECT_EQ(count(kBlue), 0);
    // Added after the clipped nodes and outside their areas, this square appears whole only if
    // each clip was popped.
    EXPECT_EQ(count(kGreen), 20 * 30);
}

TEST_F(Drawing, AStencilLetsThroughWhatIsAboveItsThresholdAndLeavesNoTrace) {
    const auto steps = [](int x, int) {
        // Three bands ten pixels wide with alpha 0, 100 and 200. A threshold of 0 passes the last
        // two, and 0.5, about 128, passes only the last.
        return Color{0, 0, 255, std::array<std::uint8_t, 3>{0, 100, 200}[x / 10]};
    };
    const std::string mask = image("mask.png", {30, 10}, steps);
    scene()->add(make<ClippingNode>(make<Sprite>(mask), 0.f), {50, 20})->add(square(200, kRed), {});
    scene()->add(make<ClippingNode>(make<Sprite>(mask), 0.5f), {50, 50})->add(square(200, kGreen), {});
    Node* outer = scene()->add(make<ClippingNode>(make<Sprite>(mask), 0.f), {50, 80});
    outer->add(make<ClippingNode>(square(20, kBlue), 0.f), {-10, 0})->add(square(200, kWhite), {});
    step();
    draw();
    EXPECT_EQ(count(kRed), 20 * 10);
    EXPECT_EQ(count(kGreen), 10 * 10);
    // The outer mask is open from 45 to 65 and the inner square covers 30 to 50, so only the 5
    // columns they share remain.
    EXPECT_EQ(count(kWhite), 5 * 10);
    EXPECT_EQ(count(kBlack), 100 * 100 - 350);
    EXPECT_THAT(at(60, 50), Shows(kGreen));
}

TEST_F(Drawing, ProgressSweepsFromTwelveOClock) {
    auto* timer = scene()->add(make<ProgressTimer>(image("dial.png", {80, 80}, kWhite)), kMiddle);
    // One mark for each eighth of the dial, clockwise.
    const auto eighths = [&] {
        draw();
        std::string marks;
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float angle = (eighth + 0.5f) * 45 * kRadiansPerDegree;
            // Sine for x and cosine for y start at the top and run clockwise. Sampling the middle
            // of each eighth keeps the marks away from the edges of the sweep, which the cases
            // place on multiples of 45 degrees.
            const Vec2 point = kMiddle + Vec2{std::sin(angle), std::cos(angle)} * 38;
            marks += at(static_cast<int>(point.x), static_cast<int>(point.y)) == kWhite ? '#' : '.';
        }
        return marks;
    };
    // Values above 100 count as full, and a reversed timer fills anticlockwise from the top, so
    // its marks appear from the end of the string.
    const std::tuple<float, bool, const char*> cases[]{{0, false, "........"},   {12.5f, false, "#......."},
                                                       {50, false, "####...."},  {87.5f, false, "#######."},
                                                       {150, false, "########"}, {25, true, "......##"},
                                                       {62.5f, true, "...#####"}};
    for (const auto& [percentage, reversed, expected] : cases) {
        timer->setPercentage(percentage);
        timer->setReversed(reversed);
        EXPECT_EQ(eighths(), expected) << percentage;
    }
    timer->run(progressFromTo(1, 100, 0));
    step(0.25f);
    EXPECT_NEAR(timer->percentage(), 75, 0.01);
}

TEST_F(Drawing, ParticlesFlyAddTheirLightAndRemoveTheirSystem) {
    image("effects/spark.png", {4, 4}, kWhite);
    std::string list = "<plist><dict><key>textureFileName</key><string>spark.png</string>";
    const std::pair<std::string, std::string> numbers[]{
        {"maxParticles", "1"},        {"duration", "1.5"},
        {"particleLifespan", "1"},    {"speed", "40"},
        {"gravityy", "-160"},         {"startParticleSize", "10"},
        {"finishParticleSize", "-1"}, {"startColorGreen", "1"},
        {"startColorAlpha", "1"},     {"finishColorAlpha", "1"},
        {"blendFuncDestination", "1"}};
    for (const auto& [key, value] : numbers) list += fmt::format("<key>{}</key><real>{}</real>", key, value);
    scene()->add(square(100, kRed), kMiddle);
    const Handle system =
        scene()->add(make<ParticleSystem>(write("effects/a.plist", list + "</dict></plist>")), kMiddle);
    step(1.5f);
    draw();
    // The first particle dies at 1 second and its successor is 0.5 old: it has moved 40 * 0.5 = 20
    // right and 160 * 0.25 / 2 = 20 down. Its green has faded halfway to the unset final value,
    // and adding it leaves the red beneath at 255.
    EXPECT_NEAR(at(70, 30).g, 128, 6);
    EXPECT_EQ(at(70, 30).r, 255);
    EXPECT_EQ(count(kRed), 100 * 100 - 10 * 10);
    // At 2.1 seconds emission has ended and the last particle has outlived its second, so the
    // system has left the scene and the handle is empty.
    step(0.6f);
    EXPECT_FALSE(system);
}

TEST_F(Drawing, SpritesAndLabelsShareOneCallAndWhatCannotShowCostsNothing) {
    scene()->add(square(500, kBlue), {1000, 0});
    scene()->add(square(500, kBlue), kMiddle)->setOpacity(0);
    scene()->add(make<Label>("far away", LabelStyle{.font = font()}), {1000, 0});
    draw();
    // Nodes outside the view or with zero opacity must not even have their pictures uploaded.
    EXPECT_EQ(graphics().textureBytes(), 0);

    for (int i = 0; i < 30; ++i) {
        scene()->add(square(10 + i, kRed), kMiddle);
        scene()->add(make<Label>(std::to_string(i), LabelStyle{.font = font(), .outline = {kBlack, 2}}),
                     kMiddle);
    }
    draw();
    // The squares and labels alternate and overlap, so they can share a call only if pictures and
    // glyphs come from the same texture and keep their order.
    EXPECT_EQ(graphics().drawCalls(), 1);
}

TEST_F(Drawing, LargePicturesThatNoLongerShowAreDroppedAndComeBack) {
    constexpr std::size_t kPictureBytes = 1000 * 1000 * 4;
    auto* sprite = scene()->add(square(1000, kGreen), kMiddle);
    const std::string first = sprite->image();
    const std::string blue = readFile(resources_.path() / image("blue.png", {1000, 1000}, kBlue)).value();
    for (int i = 0; i < 12; ++i) {
        draw();
        // The same bytes under a new name count as a new picture, so twelve different ones are
        // drawn, and the limit below holds only if older ones are released.
        sprite->setImage(write("copy" + std::to_string(i) + ".png", blue));
    }
    EXPECT_LT(graphics().textureBytes(), 8 * kPictureBytes);
    sprite->setImage(first);
    draw();
    EXPECT_THAT(at(50, 50), Shows(kGreen));

    sprite->setOpacity(128);
    scene()->add(square(10, kRed), kMiddle, -1);
    draw();
    // Green contributes 128 and the red square behind it the remaining 255 - 128 = 127.
    EXPECT_THAT(at(50, 50), Shows(Color{127, 128, 0})) << "an opaque picture blends while it fades";
}

TEST_F(Drawing, MissingAndDamagedFilesAreReportedAndDrawNothing) {
    const std::string whole = readFile(resources_.path() / image("whole.png", {20, 20}, kRed)).value();
    for (const std::string& path :
         {std::string(), std::string("absent.png"), write("junk.png", "not a picture at all, this"),
          write("cut.png", whole.substr(0, 50))}) {
        scene()->add(make<Sprite>(path), kMiddle)->setSize({20, 20});
        scene()->add(make<ProgressTimer>(path), kMiddle)->setPercentage(30);
    }
    scene()->add(make<Label>("Text", LabelStyle{.font = write("junk.otf", "OTTO and no more")}), kMiddle);
    const Handle particles =
        scene()->add(make<ParticleSystem>(write("junk.plist", "<plist><dict>")), kMiddle);
    draw();
    step();
    EXPECT_EQ(count(kBlack), 100 * 100);
    EXPECT_FALSE(particles);
    // Each name is listed once, although a sprite and a timer both asked for the same picture.
    EXPECT_THAT(missing(), ElementsAre("absent.png", "cut.png", "junk.otf", "junk.plist", "junk.png"));
}

TEST_F(Drawing, OutlivesItsWindowAndDrawsIntoTheNext) {
    scene()->add(square(10, kRed), kMiddle);
    scene()->add(square(500, kGreen), kMiddle, -1);
    draw();
    // The scene stays as it is while the window is replaced, so both the small and the large
    // picture must be available again in the new one.
    openWindow(kDesignSize);
    draw();
    EXPECT_EQ(count(kRed), 10 * 10);
    EXPECT_EQ(count(kGreen), 100 * 100 - 10 * 10);

    ASSERT_TRUE(window_->savePng(resources_.path() / "shot.png"));
    EXPECT_EQ(make<Sprite>("shot.png")->size(), kDesignSize);
    EXPECT_FALSE(window_->savePng(resources_.path() / "absent/shot.png"));
}

}  // namespace
}  // namespace engine::test
