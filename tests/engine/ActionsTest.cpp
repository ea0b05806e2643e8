/*
 * Checks tweens, easing curves and timers by stepping the engine through known times and comparing
 * node state or a count of calls. Most tests share one node in the scene and a counting callback.
 * The later ones change things while they run: actions and timers are stopped, replaced or
 * destroyed from their own callbacks, or lose their scene.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Timer.h"
#include "tests/engine/EngineTest.h"

namespace engine::test {
namespace {

class Time : public EngineTest {
protected:
    std::function<void()> counting() {
        return [this] { ++calls_; };
    }

    Node* node_ = scene()->add(make<Node>(), {});
    int calls_ = 0;
};

TEST_F(Time, TweensStartFromWhereTheNodeIsAndEndExactly) {
    // From 350 to 10 the short way is 20 degrees through 360, so halfway the node stands at 0, not
    // at 180.
    node_->setRotation(350);
    node_->run(sequence(moveTo(1, {10, 0}), jumpTo(1, {30, 0}, 8)));
    node_->run(sequence(delay(1), rotateTo(1, 10)));
    node_->run(sequence(fadeOut(1), fadeTo(1, 200)));
    node_->run(sequence(scaleTo(1, 3), scaleTo(1, 1, Ease::QuadraticOut)));
    // Each second tween is now halfway: x from 10 to 30 gives 20 at the jump's peak of 8, opacity
    // from 0 to 200 gives 100, and scale is 3 - 2 * 0.75 = 1.5.
    step(1.5f);
    EXPECT_NEAR((node_->position() - Vec2{20, 8}).length(), 0, 1e-3);
    EXPECT_NEAR(std::remainder(node_->rotation(), 360), 0, 1e-3);
    EXPECT_EQ(node_->opacity(), 100);
    EXPECT_NEAR(node_->scale().x, 1.5, 1e-3);

    step(0.5f);
    EXPECT_EQ(node_->position(), Vec2(30, 0));
    EXPECT_EQ(node_->rotation(), 10);
    EXPECT_FALSE(node_->hasActions());
}

TEST_F(Time, RelativeMovesAddUp) {
    node_->run(repeat(moveBy(0.25f, {5, 0}), 4));
    // Runs alongside the four moves of 5, so each must add its own change and not write a whole
    // position over the other's.
    node_->run(moveBy(1, {0, 7}, Ease::BackOut));
    step(2);
    EXPECT_NEAR((node_->position() - Vec2{20, 7}).length(), 0, 1e-3);
}

TEST(Easing, CurvesHaveTheirShapes) {
    // Progress at a quarter and at three quarters of the time. QuadraticOut, for one, gives 1 -
    // 0.75² = 0.4375 and 1 - 0.25² = 0.9375; BackOut overshoots 1 before it settles.
    const std::tuple<Ease, float, float> cases[]{
        {Ease::BackOut, 0.8174f, 1.0641f},       {Ease::CubicInOut, 0.0625f, 0.9375f},
        {Ease::ExponentialIn, 0.0055f, 0.1768f}, {Ease::QuadraticOut, 0.4375f, 0.9375f},
        {Ease::QuarticInOut, 0.0313f, 0.9688f},  {Ease::QuinticIn, 0.001f, 0.2373f},
        {Ease::QuinticOut, 0.7627f, 0.999f},     {Ease::QuinticInOut, 0.0156f, 0.9844f}};
    for (const auto& [ease, early, late] : cases) {
        for (const auto& [time, progress] :
             {std::pair{0.f, 0.f}, {0.25f, early}, {0.75f, late}, {1.f, 1.f}}) {
            EXPECT_NEAR(eased(ease, time), progress, 0.002) << static_cast<int>(ease) << " at " << time;
        }
    }
}

TEST_F(Time, LongChainsAndRepeatingTimersDoNotDrift) {
    int ticks = 0;
    Timer timer;
    timer.startRepeating(0.025f, [&] { ++ticks; });
    node_->run(repeatForever(after(0.025f, counting())));
    step(60);
    // 60 s / 0.025 s = 2400. Time left over from one round has to count towards the next, or the
    // total falls short.
    EXPECT_EQ(calls_, 2400);
    EXPECT_EQ(ticks, 2400);
}

TEST_F(Time, ActionsOfNoLengthRunOnTheNextFrameAndOnceAFrame) {
    Node* other = scene()->add(make<Node>(), {});
    other->run(delay(1));
    node_->run(call([&] { other->run(repeatForever(call(counting()))); }));
    step();
    EXPECT_EQ(calls_, 0);
    step(3 * kFrame);
    EXPECT_EQ(calls_, 3);
}

TEST_F(Time, AnActionMayStopReplaceOrRemoveItsOwnNode) {
    const auto never = [] { ADD_FAILURE() << "ran after it was stopped"; };
    // Stops the very sequence that is calling it, then starts one that removes the node. The three
    // uses of never cover the rest of the old sequence, a separate action and what follows the
    // removal.
    const auto restart = [&] {
        node_->stopAllActions();
        node_->run(sequence(call(counting()), removal(), call(never)));
    };
    node_->run(sequence(call(restart), call(never)));
    node_->run(call(never));
    // Tells that the node is gone, when node_ itself may no longer be used.
    const Handle handle = node_;
    step(1);
    EXPECT_EQ(calls_, 1);
    EXPECT_FALSE(handle);
}

TEST_F(Time, ANodesActionsAndTimersWaitForTheSceneAndEndWithRemoval) {
    // Owned here, so the parent survives its removal and can be added again, which must not revive
    // the child's action or timer.
    const auto parent = std::make_shared<Node>();
    Node* child = parent->add(make<Node>(), {});
    Timer timer(child);
    timer.startRepeating(1, counting());
    child->run(repeatForever(after(1, counting())));
    step(3);
    EXPECT_EQ(calls_, 0);

    scene()->addChild(parent.get());
    step(1);
    EXPECT_EQ(calls_, 2);

    parent->removeFromParent();
    scene()->addChild(parent.get());
    step(3);
    EXPECT_EQ(calls_, 2);
    EXPECT_FALSE(timer.isArmed());
}

TEST_F(Time, AFreeTimerCrossesScenesAndIsArmedOnlyOnce) {
    Timer timer;
    timer.startOnce(1, counting());
    step(0.5f);
    // Replaces the first start, which would have fired 0.5 s from here, within the 0.9 s step.
    timer.startOnce(1, counting());
    stage().replaceScene(make<Scene>());
    step(0.9f);
    EXPECT_EQ(calls_, 0);
    step(5);
    EXPECT_EQ(calls_, 1);
}

TEST_F(Time, ACallbackMayRestartOrDestroyItsTimer) {
    auto timer = std::make_unique<Timer>();
    timer->startOnce(0, [&] {
        timer->startRepeating(0.001f, [&] {
            // Destroys the timer inside its own callback, yet the next line still reads a capture,
            // so the running callback must outlive its timer.
            timer.reset();
            ++calls_;
        });
    });
    step(1);
    EXPECT_EQ(calls_, 1);
}

}  // namespace
}  // namespace engine::test
