/*
 * Sends touches to overlapping buttons and checks which of them hears what. A button made by the
 * helper writes its name and the phase into heard_, and touch() returns that list and empties it.
 * Steps follow the press and the release, so changes that wait for a frame take effect between the
 * two.
 */
#include "engine/ui/Button.h"
#include "tests/engine/EngineTest.h"

namespace engine::test {
namespace {

// Buttons are 20 by 20 around this point and cover 40 to 60 both ways, so {55, 55} is still inside
// and kOutside is not.
constexpr Vec2 kInside{50, 50};
constexpr Vec2 kOutside{90, 90};

class Touches : public EngineTest {
protected:
    Button* button(const std::string& name, Node* parent, int z = 0) {
        auto* made = parent->add(make<Button>(face_), kInside, z);
        made->setTouchHandler([this, name](TouchPhase phase) {
            // In the order of TouchPhase, whose value is the index. With at(), a phase beyond the
            // list throws instead of reading past it.
            constexpr std::array kPhases{" began", " moved", " ended", " cancelled"};
            heard_.push_back(name + kPhases.at(static_cast<std::size_t>(phase)));
        });
        return made;
    }

    std::vector<std::string> touch(Vec2 from, Vec2 to) {
        stage().touchBegan(from);
        step();
        stage().touchEnded(to);
        step();
        return std::exchange(heard_, {});
    }

    std::vector<std::string> tap() { return touch(kInside, kInside); }

    std::string face_ = image("face.png", {20, 20}, kWhite);
    std::vector<std::string> heard_;
};

TEST_F(Touches, AButtonEndsInsideAndCancelsOutside) {
    button("a", scene());
    // No move is sent: the button hears one because the touch ends at another point than it began.
    EXPECT_THAT(touch(kInside, {55, 55}), ElementsAre("a began", "a moved", "a ended"));
    EXPECT_THAT(touch(kInside, kOutside), ElementsAre("a began", "a moved", "a cancelled"));
    EXPECT_THAT(touch(kOutside, kInside), IsEmpty());
}

TEST_F(Touches, WhatIsDrawnLastHearsAloneUnlessHiddenOrDisabled) {
    // At z 1 the whole group lies above "bottom", though that is added later. Within the group, -1
    // puts "behind" under "top".
    Node* group = scene()->add(make<Node>(), {}, 1);
    Button* top = button("top", group);
    Button* behind = button("behind", group, -1);
    button("bottom", scene());
    // Fully transparent is not hidden: the button still takes the touch.
    top->setOpacity(0);
    EXPECT_THAT(tap(), ElementsAre("top began", "top ended"));

    top->setEnabled(false);
    EXPECT_THAT(tap(), ElementsAre("behind began", "behind ended"));

    // A button without a handler still takes the touch, so "bottom" hears nothing.
    behind->setTouchHandler({});
    EXPECT_THAT(tap(), IsEmpty());

    group->setVisible(false);
    EXPECT_THAT(tap(), ElementsAre("bottom began", "bottom ended"));
}

TEST_F(Touches, AHandlerMayReplaceItselfOrRemoveItsButton) {
    button("below", scene());
    Button* top = button("top", scene());
    const std::string name = "a name that lives in the handler";
    // Replaces the handler that the helper set, so "top" no longer logs its phases. Inside,
    // onPress replaces the handler that is still running, and name, a copy held by the lambda, is
    // used after that. It has to stay alive until the call returns.
    top->onRelease([=, this] {
        top->onPress([top] { top->removeFromParent(); });
        heard_.push_back(name);
    });
    EXPECT_THAT(tap(), ElementsAre(name));
    // The press removes the button, and the rest of this touch does not pass to the one below.
    EXPECT_THAT(tap(), IsEmpty());
    EXPECT_THAT(tap(), ElementsAre("below began", "below ended"));
}

TEST_F(Touches, ATouchDoesNotEndOnAButtonThatWasDisabledOrLeftBehindMeanwhile) {
    Button* pressed = button("a", scene());
    stage().touchBegan(kInside);
    // Disabled during the touch, the button gets a cancel although the finger lifts inside it.
    pressed->setEnabled(false);
    stage().touchEnded(kInside);
    EXPECT_THAT(std::exchange(heard_, {}), ElementsAre("a began", "a cancelled"));

    pressed->setEnabled(true);
    auto* next = make<Scene>();
    button("b", next);
    // The new scene takes over in a step, not at once. The press therefore still reaches "a", and
    // when the finger lifts, neither "a" nor "b" hears it.
    stage().replaceScene(next);
    EXPECT_THAT(tap(), ElementsAre("a began"));
}

}  // namespace
}  // namespace engine::test
