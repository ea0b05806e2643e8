/*
 * Touches, keys, inserted text and compositions go to a four-character box, and the tests check
 * what it reports and shows. The fixture's callbacks write into one list, changed text beside the
 * words for beginning and ending, so a single comparison covers both content and order. Typing
 * starts with a tap that gives the box the focus.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "tests/engine/EngineTest.h"

namespace engine::test {
namespace {

constexpr Vec2 kInside{50, 50};
constexpr Vec2 kOutside{50, 90};

/// A box for four characters.
class Typing : public EngineTest {
protected:
    Typing() {
        box_->setEvents({.began = [this] { heard_.emplace_back("began"); },
                         .changed = [this](const std::string& text) { heard_.push_back(text); },
                         .ended = [this] { heard_.emplace_back("ended"); }});
    }

    void tap(Vec2 point) {
        stage().touchBegan(point);
        stage().touchEnded(point);
    }

    Label* label() { return box_->childOfType<Label>(); }

    // Initialised after the EngineTest constructor has put a scene in place, and before the Typing
    // body, which sets the events on it.
    EditBox* box_ = scene()->add(
        make<EditBox>(Size{80, 30}, image("box.png", {9, 9}, kBlue), LabelStyle{.font = font()}, 4), kInside);
    std::vector<std::string> heard_;
};

TEST_F(Typing, ATapBeginsItOnceAndReturnEndsIt) {
    box_->setEnabled(false);
    tap(kInside);
    EXPECT_FALSE(stage().focus());

    box_->setEnabled(true);
    tap(kInside);
    tap(kInside);
    ASSERT_EQ(stage().focus(), box_);
    box_->insertText("a");
    stage().keyPressed(Key::Return);
    stage().keyPressed(Key::Return);
    stage().keyPressed(Key::Backspace);
    EXPECT_FALSE(stage().focus());
    EXPECT_THAT(heard_, ElementsAre("began", "a", "ended"));
}

TEST_F(Typing, CountsAndDeletesWholeCharactersAndDropsControlCharacters) {
    tap(kInside);
    box_->insertText("百\t家\n");
    // Two places are left, so é and 😀 go in and x is cut; y then finds the box full and causes no
    // event.
    box_->insertText("é😀x");
    box_->insertText("y");
    for (int press = 0; press < 5; ++press) stage().keyPressed(Key::Backspace);
    EXPECT_THAT(heard_, ElementsAre("began", "百家", "百家é😀", "百家é", "百家", "百", ""));
}

TEST_F(Typing, ACompositionShowsKeepsTheKeysAndCountsOnlyOnceConfirmed) {
    tap(kInside);
    box_->insertText("a");
    // The eight letters show although only three places are left: the limit applies to the
    // confirmed text, which replaces them.
    box_->setComposition("baijiale");
    EXPECT_EQ(label()->text(), "abaijiale");
    EXPECT_LE(label()->boundingBox().size.width, box_->width());
    stage().keyPressed(Key::Backspace);
    stage().keyPressed(Key::Return);
    box_->insertText("百家乐");
    EXPECT_EQ(label()->text(), "a百家乐");
    EXPECT_THAT(heard_, ElementsAre("began", "a", "a百家乐"));
}

TEST_F(Typing, ATouchOutsideEndsItAndReachesNothingElse) {
    scene()->add(make<Button>(image("face.png", {10, 10}, kWhite)), kOutside)->onPress([this] {
        heard_.emplace_back("pressed");
    });
    tap(kInside);
    box_->setComposition("bai");
    // The button lies under this tap, which only ends the typing; the unconfirmed letters go
    // without a change event, and the next tap presses.
    tap(kOutside);
    EXPECT_THAT(heard_, ElementsAre("began", "ended"));
    EXPECT_EQ(label()->text(), "");
    tap(kOutside);
    EXPECT_EQ(heard_.back(), "pressed");
}

TEST_F(Typing, LeavingTheSceneDropsTheFocusWithoutAnEvent) {
    tap(kInside);
    box_->removeFromParent();
    EXPECT_FALSE(stage().focus());
    stage().keyPressed(Key::Return);
    EXPECT_THAT(heard_, ElementsAre("began"));
}

}  // namespace
}  // namespace engine::test
