/*
 * Tries a ScrollView around one large button, and an EditBox, through the touches and keys a
 * player would use. The scroll tests share view_, which the constructor fills; drag leaves the
 * finger down, so a test chooses between lift and a cancelled touch. Taps on the button are
 * counted in taps_, which shows whether a touch was taken as a tap or as scrolling.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/PixelTest.h"

namespace engine::test {
namespace {

/// A view over the left 80 by 60 of the scene, onto a white button that fills an inner area 600 high.
class Scrolling : public PixelTest {
protected:
    // The view's 60 less the content's 600: the offset at which the top of the content shows.
    static constexpr float kTopOffset = -540;

    Scrolling() {
        // The width of 10 is less than the view's and is raised to 80, as the first test checks.
        view_->setInnerSize({10, 600});
        view_->setListener([this](ScrollEvent event) { events_.push_back(event); });
        auto* button = view_->add(make<Button>(image("cell.png", {80, 600}, kWhite)), {40, 300});
        button->setZoom(0);
        button->onRelease([this] { ++taps_; });
    }

    /// Puts the finger down and moves it by five a frame, up for a positive count.
    void drag(int frames) {
        finger_ = {40, 30};
        stage().touchBegan(finger_);
        for (int i = 0; i < std::abs(frames); ++i) {
            step();
            stage().touchMoved(finger_ += Vec2{0, frames > 0 ? 5 : -5});
        }
    }

    void lift() { stage().touchEnded(finger_); }
    float offset() const { return view_->inner()->position().y; }

    // Initialised before the constructor's body runs, which relies on it.
    ScrollView* view_ = scene()->add(make<ScrollView>(ScrollDirection::Vertical, Size{80, 60}), {});
    std::vector<ScrollEvent> events_;
    Vec2 finger_;
    int taps_ = 0;
};

TEST_F(Scrolling, ClipsDrawingAndTouches) {
    EXPECT_EQ(view_->inner()->size(), Size(80, 600));
    EXPECT_EQ(offset(), kTopOffset);
    view_->scrollTo({0, -200}, 0.5f);
    // Longer than the half second of the scroll, so its end has been reported.
    step(1);
    EXPECT_THAT(events_, ElementsAre(ScrollEvent::AutoScrollEnded));
    draw();
    EXPECT_EQ(count(kWhite), 80 * 60);

    // The content reaches y = 400 at this offset, so the button does lie under this point, but the
    // view ends at 60.
    stage().touchBegan({40, 70});
    stage().touchEnded({40, 70});
    EXPECT_EQ(taps_, 0);
}

TEST_F(Scrolling, AWobbleStillTapsButADragScrollsInstead) {
    // Two moves of 5 are still a tap. Four, below, are a drag: the count of taps stays at 1.
    drag(2);
    lift();
    EXPECT_EQ(taps_, 1);
    EXPECT_THAT(std::exchange(events_, {}), ElementsAre(ScrollEvent::Released));

    drag(4);
    // Without this rest the content would coast on and end beyond the 20 that the finger moved.
    step(0.5f);
    lift();
    step(2);
    EXPECT_EQ(taps_, 1);
    EXPECT_EQ(events_.front(), ScrollEvent::DraggedForward);
    EXPECT_EQ(offset(), kTopOffset + 20) << "a finger that rested gives no push";
}

TEST_F(Scrolling, AFlickCoastsAndItsBarFades) {
    view_->showScrollBar(kBlack, 5);
    drag(10);
    lift();
    draw();
    // The bar is black on the white button and takes away some of the white.
    EXPECT_LT(count(kWhite), 80 * 60);
    step(3);
    // The finger covered 50, so more than as much again comes from coasting.
    EXPECT_GT(offset(), kTopOffset + 100);
    EXPECT_EQ(events_.back(), ScrollEvent::AutoScrollEnded);
    draw();
    step(3);
    draw();
    EXPECT_EQ(count(kWhite), 80 * 60);
}

TEST_F(Scrolling, PastItsEndItHoldsOrBouncesBackHoweverTheTouchEnds) {
    // Downwards from the top there is nowhere to go, so without bounce the offset stays as it is.
    drag(-10);
    EXPECT_EQ(offset(), kTopOffset);
    lift();

    view_->setBounce(true);
    for (const bool cancelled : {false, true}) {
        drag(-10);
        EXPECT_LT(offset(), kTopOffset);
        // Drops what the drag reported, leaving the events that follow the end of the touch.
        events_.clear();
        cancelled ? stage().cancelTouch() : lift();
        step(1);
        EXPECT_EQ(offset(), kTopOffset);
        EXPECT_THAT(events_, ElementsAre(ScrollEvent::AutoScrollEnded));
    }
}

using Typing = EngineTest;

TEST_F(Typing, AnEditBoxCountsCharactersAndGivesUpTheFocus) {
    // The last argument is the limit of three characters. The box covers 10 to 90 by 35 to 65, so
    // {5, 5} is outside it.
    auto* box = scene()->add(make<EditBox>(Size{80, 30}, "", LabelStyle{.font = font()}, 3), {50, 50});
    std::vector<std::string> events;
    box->setEvents({.began = [&] { events.emplace_back("began"); },
                    .changed = [&](const std::string& text) { events.push_back(text); },
                    .ended = [&] { events.emplace_back("ended"); }});
    const auto tap = [&](Vec2 point) {
        stage().touchBegan(point);
        stage().touchEnded(point);
    };
    tap({50, 50});
    ASSERT_EQ(stage().focus(), box);
    // The line break is dropped and the rest cut to "a庄家", three characters though seven bytes.
    // The "b" then finds no room and reports no change, and Backspace removes one whole character.
    box->insertText("a\n庄家閒");
    box->insertText("b");
    stage().keyPressed(Key::Backspace);
    stage().keyPressed(Key::Return);
    tap({50, 50});
    tap({5, 5});
    tap({50, 50});
    // Removing the box clears the focus but calls no ended, so the list stops at the third
    // "began".
    box->removeFromParent();
    EXPECT_EQ(stage().focus(), nullptr);
    EXPECT_THAT(events, ElementsAre("began", "a庄家", "a庄", "ended", "began", "ended", "began"));
}

}  // namespace
}  // namespace engine::test
