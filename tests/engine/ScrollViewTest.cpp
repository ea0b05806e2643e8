/*
 * Drives a ScrollView with simulated touches and checks where its content ends up, which events it
 * reports and what it draws. A test calls open first, since that is what fills view_. The finger
 * helpers then act on the stage: place rests before the lift so that nothing coasts on, while
 * flick lifts at once and leaves the content its speed. Events gather in events_ until takeEvents
 * empties it, so a check covers what happened since the one before.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/PixelTest.h"

namespace engine::test {
namespace {

using enum ScrollEvent;

/// A view of 60 by 60 in the middle of the scene, onto content that is 1,000 long.
class Scrolling : public PixelTest {
protected:
    // How far the content can travel: its length of 1,000 less the 60 of the view. Offsets at rest
    // run from 0 down to -940.
    static constexpr float kRange = 940;

    void open(ScrollDirection direction) {
        view_ = scene()->add(make<ScrollView>(direction, Size{60, 60}), {20, 20});
        view_->setInnerSize(direction == ScrollDirection::Horizontal ? Size{1000, 0} : Size{0, 1000});
        view_->setListener([this](ScrollEvent event) { events_.push_back(event); });
    }

    /// Moves the finger over five frames and keeps it down.
    void pull(Vec2 by) {
        // A step goes before each move, so the view sees a fifth of the way per frame: {-50, 0}
        // makes a speed of 10 a frame.
        constexpr int kMoves = 5;
        finger_ = {50, 50};
        stage().touchBegan(finger_);
        for (int move = 0; move < kMoves; ++move) {
            step();
            stage().touchMoved(finger_ += by / kMoves);
        }
    }

    void lift() { stage().touchEnded(finger_); }

    void flick(Vec2 by) {
        pull(by);
        lift();
    }

    /// The finger rests before it lifts.
    void place(Vec2 by) {
        pull(by);
        step(0.3f);
        lift();
    }

    Vec2 offset() const { return view_->inner()->position(); }
    std::vector<ScrollEvent> takeEvents() { return std::exchange(events_, {}); }

    ScrollView* view_ = nullptr;
    Vec2 finger_;
    std::vector<ScrollEvent> events_;
};

TEST_F(Scrolling, FollowsTheFingerAlongItsAxisAndStaysWhereItIsPut) {
    open(ScrollDirection::Horizontal);
    // The view takes the 40 along its axis and ignores the 20 across it.
    place({-40, 20});
    step(2);
    EXPECT_EQ(offset(), Vec2(-40, 0));
    EXPECT_THAT(takeEvents(), ElementsAre(TouchBegan, Released));

    // From -40, a pull of 100 would lead to 60, past the end at 0.
    place({100, 0});
    EXPECT_EQ(offset(), Vec2(0, 0)) << "Without bounce it stops at its end";
    EXPECT_THAT(takeEvents(), ElementsAre(TouchBegan, Released));
}

TEST_F(Scrolling, AVerticalViewStartsAtItsTopAndItsContentAlwaysFillsIt) {
    open(ScrollDirection::Vertical);
    EXPECT_EQ(offset(), Vec2(0, -kRange));
    place({20, 40});
    EXPECT_EQ(offset(), Vec2(0, 40 - kRange));
    EXPECT_THAT(takeEvents(), ElementsAre(TouchBegan, Released));

    // The content shrinks while it has speed left. Its length of 10 is raised to the view's 60,
    // which leaves no range at all, so the offset has to settle at 0.
    flick({0, 40});
    view_->setInnerSize({0, 10});
    step(2);
    EXPECT_EQ(view_->inner()->size(), view_->size());
    EXPECT_EQ(offset(), Vec2(0, 0));
}

TEST_F(Scrolling, AFlickCoastsOnAtTheFingersSpeedAndSlowsToRest) {
    open(ScrollDirection::Horizontal);
    flick({-50, 0});
    std::vector<float> moves;
    // The bound of 300 frames ends the loop if the content never comes to rest, and the check of
    // the events then fails.
    while (events_.back() != AutoScrollEnded && moves.size() < 300) {
        const float before = offset().x;
        step();
        moves.push_back(before - offset().x);
    }
    EXPECT_NEAR(moves.front(), 10, 1);
    EXPECT_NEAR(moves.back(), 0, 0.01f);
    for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_LE(moves[i], moves[i - 1] + 0.001f) << i;
    EXPECT_THAT(takeEvents(), ElementsAre(TouchBegan, Released, AutoScrollEnded));
}

TEST_F(Scrolling, ATouchCatchesTheContentAndScrollToTakesItElsewhere) {
    open(ScrollDirection::Horizontal);
    flick({-50, 0});
    step(0.1f);
    const Vec2 caught = offset();
    // A touch that does not move: it stops the content where it is, and lifting adds no speed.
    flick({});
    step(2);
    EXPECT_EQ(offset(), caught);

    takeEvents();
    view_->scrollTo({-500, 0}, 1);
    // Halfway through its one second the scroll has nothing to report; 0.5 + 0.6 passes the end.
    step(0.5f);
    EXPECT_THAT(takeEvents(), IsEmpty());
    step(0.6f);
    EXPECT_EQ(offset(), Vec2(-500, 0));
    EXPECT_THAT(takeEvents(), ElementsAre(AutoScrollEnded));
}

TEST_F(Scrolling, WithBounceItGivesPastItsEndsAndComesBack) {
    open(ScrollDirection::Horizontal);
    view_->setBounce(true);
    // When the touch ends past the end of the content, no Released is reported, only the
    // AutoScrollEnded of the way back.
    for (const bool cancelled : {false, true}) {
        pull({100, 0});
        EXPECT_GT(offset().x, 0);
        EXPECT_LT(offset().x, 100);
        cancelled ? stage().cancelTouch() : lift();
        step(1);
        EXPECT_EQ(offset(), Vec2(0, 0));
        EXPECT_THAT(takeEvents(), ElementsAre(TouchBegan, AutoScrollEnded));
    }

    // The finger lifts at -800, still within the range, so here Released does come. A speed of 160
    // a frame then carries the content past -940, by no more than the view's width.
    flick({-800, 0});
    float farthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        step();
        farthest = std::min(farthest, offset().x);
    }
    EXPECT_LT(farthest, -kRange);
    EXPECT_GE(farthest, -kRange - view_->width());
    EXPECT_EQ(offset(), Vec2(-kRange, 0));
    EXPECT_THAT(takeEvents(), ElementsAre(TouchBegan, Released, AutoScrollEnded));
}

TEST_F(Scrolling, AButtonInsideHearsTapsButNeitherDragsNorTouchesOutsideTheView) {
    open(ScrollDirection::Horizontal);
    std::vector<TouchPhase> phases;
    // The picture is 400 wide around x = 50 of the scene, so it reaches far beyond the view, which
    // ends at 80.
    view_->add(make<Button>(image("wide.png", {400, 60}, kWhite)), {30, 30})
        ->setTouchHandler([&](TouchPhase phase) {
            if (phase != TouchPhase::Moved) phases.push_back(phase);
        });

    // Five units still count as a tap: the button hears its end and the content stays put. With
    // 20, below, the view takes the touch over and the button hears a cancel.
    flick({-5, 0});
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    EXPECT_THAT(takeEvents(), ElementsAre(Released));
    EXPECT_EQ(offset(), Vec2(0, 0));

    place({-20, 0});
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
    EXPECT_THAT(takeEvents(), ElementsAre(Released));

    // This point lies over the button's picture but outside the view.
    stage().touchBegan({90, 50});
    stage().touchEnded({90, 50});
    EXPECT_THAT(phases, IsEmpty());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Scrolling, DrawsOnlyInsideItselfWithABarThatFadesAtRest) {
    open(ScrollDirection::Vertical);
    view_->showScrollBar(kBlack, 10);
    // At the starting offset of -940 the centre of the picture is 30 above the view's lower edge,
    // so the view is all red but for the bar, also after the pull of 20.
    view_->add(make<Sprite>(image("page.png", {200, 200}, kRed)), {30, 970});
    scene()->add(make<Sprite>(image("later.png", {4, 4}, kGreen)), {5, 5});
    place({0, 20});
    draw();
    EXPECT_THAT(at(20, 20), Shows(kRed));
    EXPECT_THAT(at(5, 5), Shows(kGreen)) << "The clip ends with the view";
    EXPECT_THAT(at(70, 70), testing::Not(Shows(kRed))) << "The bar is near the top";
    EXPECT_THAT(at(70, 30), Shows(kRed));

    step(2);
    draw();
    EXPECT_EQ(count(kRed), 60 * 60);
}

}  // namespace
}  // namespace engine::test
