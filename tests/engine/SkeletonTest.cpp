/*
 * Loads small rigs written as JSON and atlas text, lets animations run, and reads the result back
 * from the drawn pixels. The constructor writes the pictures and puts one good rig, rig_, in the
 * middle of the scene; add does the same for any other pair of texts. The hand is tinted red and
 * nothing else in the rig is, so hand() can find the pose by averaging the red pixels.
 */
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/PixelTest.h"

namespace engine::test {
namespace {

// Two pages, so that regions come from different pictures. The white region is the right half of
// rig.png; the left half is blue, which would show if the region were read from the wrong place.
constexpr std::string_view kAtlas = R"(
rig.png
size: 20,10
filter: Linear,Linear
white
  rotate: false
  xy: 10, 0
  size: 10, 10

rig_more.png
size: 10,10
green
  xy: 0, 0
  size: 10, 10
)";

// The hand starts 30 to the right of the root: 10 along the arm, at the arm's scale, and 10 along the hand.
constexpr std::string_view kRig = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "scaleX": 2},
          {"name": "hand", "parent": "arm", "x": 10, "scaleX": 0.5}],
"slots": [{"name": "hand", "bone": "hand", "attachment": "white", "color": "ff0000ff"},
          {"name": "glow", "bone": "root", "blend": "additive"}],
"skins": {"default": {"hand": {"white": {"x": 10, "width": 6, "height": 6}},
                      "glow": {"light": {"path": "green"}, "net": {"type": "mesh", "path": "green"}}}},
"animations": {
  "raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
  "wrap": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 10}]}}},
  "shrink": {"bones": {"arm": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 0, "y": 1}]}}},
  "hop": {"bones": {"root": {"translate": [{"time": 0.25, "y": 20, "curve": "stepped"}, {"time": 1, "y": 40}]}}},
  "ease": {"bones": {"root": {"translate": [{"time": 0, "curve": [0.25, 0.1, 0.25, 1]}, {"time": 1, "y": 40}]}}},
  "shine": {"slots": {"hand": {"color": [{"time": 0, "color": "ff0000ff"}, {"time": 2, "color": "0000ffff"}]},
                      "glow": {"attachment": [{"time": 0.5, "name": "light"}, {"time": 1.5, "name": null}]}},
            "events": [{"time": 1, "name": "ping"}]}
}})";

class Skeletons : public PixelTest {
protected:
    Skeletons() {
        image("a/rig.png", {20, 10}, [](int x, int) { return x < 10 ? kBlue : kWhite; });
        image("a/rig_more.png", {10, 10}, kGreen);
        rig_ = add("a/rig", kRig, kAtlas);
    }

    Skeleton* add(const std::string& path, std::string_view json, std::string_view atlas) {
        write(path + ".json", json);
        write(path + ".atlas", atlas);
        return scene()->add(make<Skeleton>(path), kDesignSize.centre());
    }

    /// The middle of what is red, from the skeleton's origin.
    Vec2 hand() {
        // Draws first, so the result is the pose of this moment. Half a pixel is added because a
        // pixel's centre, not its corner, is what counts. Without red pixels the division is 0 /
        // 0, and IsAt then matches no place.
        draw();
        Vec2 sum;
        for (int i = 0; i < 100 * 100; ++i) {
            if (at(i % 100, i / 100) == kRed) sum += Vec2{i % 100, i / 100} + Vec2{0.5f, 0.5f};
        }
        return sum / static_cast<float>(count(kRed)) - kDesignSize.centre();
    }

    Skeleton* rig_;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return (arg - Vec2{x, y}).length() < 0.8f;
}

TEST_F(Skeletons, PosesFollowBonesKeysAndCurves) {
    EXPECT_THAT(hand(), IsAt(30, 0));
    EXPECT_EQ(count(kRed), 6 * 6);

    // The arm is 30 long in effect. Raised by 45 degrees, the hand is at 30 * 0.707 = 21.2 both
    // ways, and past the last key it stays at 90. From 350 to 10 the arm turns the short way
    // through 0, not back through 180. Half of scaleX 2 leaves 10 + 5 = 15. Before its first key
    // "hop" keeps the rest pose, and a stepped key holds its 20 until the next. The curve has
    // covered about 0.8 of 40 at half time, where a straight line would give 20.
    const std::tuple<const char*, float, Vec2> cases[]{
        {"raise", 0.5f, {21.2f, 21.2f}}, {"raise", 3, {0, 30}},  {"wrap", 0.5f, {30, 0}},
        {"shrink", 0.5f, {15, 0}},       {"hop", 0.1f, {30, 0}}, {"hop", 0.9f, {30, 20}},
        {"ease", 0.5f, {30, 32.1f}}};
    for (const auto& [name, seconds, place] : cases) {
        rig_->setAnimation(name);
        step(seconds);
        EXPECT_THAT(hand(), IsAt(place.x, place.y)) << name << " after " << seconds;
    }
    // Without a track the bones return to the rest pose instead of keeping the last one.
    rig_->clearTracks();
    step();
    EXPECT_THAT(hand(), IsAt(30, 0));
}

TEST_F(Skeletons, SlotsChangeColourAndPictureAndAddLight) {
    scene()->add(make<Sprite>(image("back.png", {20, 20}, kRed)), kDesignSize.centre(), -1);
    rig_->setAnimation("shine");
    step(1);
    draw();
    // Halfway from red to blue. The glow, attached from 0.5 to 1.5, adds its green to the red
    // sprite behind it and makes yellow.
    EXPECT_THAT(at(80, 50), Shows(Color{128, 0, 128}));
    EXPECT_THAT(at(50, 50), Shows(Color{255, 255, 0}));
    // The sprite, both atlas pages and the additive slot share a single draw call.
    EXPECT_EQ(graphics().drawCalls(), 1);

    // At 2 the hand is fully blue, halved by the opacity, and the glow has been taken off again.
    step(1);
    rig_->setOpacity(128);
    draw();
    EXPECT_THAT(at(80, 50), Shows(Color{0, 0, 128}));
    EXPECT_THAT(at(50, 50), Shows(kRed));
}

TEST_F(Skeletons, TheQueueFollowsTheEndOfALap) {
    EXPECT_EQ(rig_->duration("shine"), 2);
    rig_->setTimeScale(2);
    rig_->addAnimation("raise", Playback::Loop);
    // At double speed 1.25 seconds are 2.5 of the animation, the middle of the third lap.
    step(1.25f);
    EXPECT_THAT(hand(), IsAt(21.2f, 21.2f));

    rig_->addAnimation("wrap");
    rig_->addAnimation("hop");
    // The lap ends at 3, which is 0.25 seconds away: 0.2 reaches 2.9 and another 0.1 reaches 3.1.
    step(0.2f);
    EXPECT_EQ(rig_->animation(), "raise");
    step(0.1f);
    EXPECT_EQ(rig_->animation(), "wrap");
    step(5);
    EXPECT_EQ(rig_->content().animation, "hop");

    rig_->addAnimation("shrink");
    step(0.25f);
    EXPECT_THAT(hand(), IsAt(15, 0)) << "after one that has ended, the next starts from its beginning";
}

TEST_F(Skeletons, WhatIsMissingOrDamagedIsReportedAndChangesNothing) {
    rig_->setAnimation("raise");
    rig_->setAnimation("absent");
    EXPECT_EQ(rig_->animation(), "raise");
    EXPECT_EQ(rig_->duration("absent"), 0);
    // Its red hand would spoil the check for an all-black picture.
    rig_->removeFromParent();

    // In turn: JSON cut short, an atlas without regions, JSON that is no object, a bone that is
    // its own parent, and a region that ends at 25 on a page 20 wide.
    for (Skeleton* damaged :
         {add("a/cut", kRig.substr(0, 200), kAtlas), add("a/bare", kRig, ""), add("a/list", "[1]", kAtlas),
          add("a/orphan", R"({"bones": [{"name": "a", "parent": "a"}]})", kAtlas),
          add("a/outside", kRig, "rig.png\nwhite\n  xy: 15, 0\n  size: 10, 10\n")}) {
        damaged->setAnimation("raise");
    }
    step();
    draw();
    EXPECT_EQ(count(kBlack), 100 * 100);
    // An unknown animation is listed with its skeleton, once, though it was asked for twice.
    // Asking a damaged skeleton for "raise" adds no entry of its own.
    EXPECT_THAT(missing(),
                ElementsAre("a/bare", "a/cut", "a/list", "a/orphan", "a/rig.png", "a/rig: absent"));
}

}  // namespace
}  // namespace engine::test
