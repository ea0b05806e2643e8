/*
 * Checks when nodes and scenes enter, leave and are freed, how a child's coordinates map to the
 * scene, and what stopped frames hold back. Removed nodes live on until a frame has run, and a
 * replaced scene takes over in the next one, so the tests act, look, step and look again.
 */
#include "engine/actions/Actions.h"
#include "engine/base/EngineThread.h"
#include "tests/engine/EngineTest.h"

namespace engine::test {
namespace {

template <class Base>
struct Hooked : Base {
    void onEnter() override { entered(); }
    void onExit() override { left(); }

    std::function<void()> entered = [] {};
    std::function<void()> left = [] {};
};

using Scenes = EngineTest;

TEST_F(Scenes, TheFrameKeepsNewAndRemovedNodesAndOnlyAParentKeepsThemLonger) {
    const int before = Node::aliveCount();
    const Handle stray = make<Node>();
    const Handle parent = scene()->add(make<Node>(), {});
    const Handle child = parent->add(make<Node>(), {});
    int calls = 0;
    const auto callback = whileRunning(child.get(), [&] { ++calls; });
    step();
    EXPECT_FALSE(stray);
    callback();

    parent->removeFromParent();
    EXPECT_TRUE(child);
    // The child is still alive but left the scene with its parent, so the callback does nothing
    // and the count stays at 1.
    callback();
    step();
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Node::aliveCount(), before);
}

TEST_F(Scenes, TheOldSceneLeavesWhileItStillRunsAndOnlyTheLastAskedForEnters) {
    std::vector<std::string> events;
    const auto announced = [&](const std::string& name) {
        auto* made = make<Hooked<Scene>>();
        made->setName(name);
        made->entered = [&, name] { events.push_back(name + " enters in " + scene()->name()); };
        made->left = [&, name] { events.push_back(name + " leaves in " + scene()->name()); };
        stage().replaceScene(made);
        return Handle(made);
    };
    const auto first = announced("first");
    EXPECT_THAT(events, IsEmpty());
    step();
    const auto skipped = announced("skipped");
    announced("last");
    step();
    EXPECT_THAT(events, ElementsAre("first enters in first", "first leaves in first", "last enters in last"));
    EXPECT_FALSE(first || skipped);
    // The last scene's hooks refer to events, so it has to leave while that list still exists.
    stage().clear();
}

TEST_F(Scenes, TheTreeMayChangeWhileNodesEnterAndLeave) {
    Node* group = make<Node>();
    auto* meddler = group->add(make<Hooked<Node>>(), {});
    auto* doomed = group->add(make<Hooked<Node>>(), {});
    auto* late = make<Hooked<Node>>();
    int entries = 0;
    int exits = 0;
    doomed->entered = [] { ADD_FAILURE() << "entered after its removal"; };
    late->entered = [&] { ++entries; };
    late->left = [&] { ++exits; };
    // Changes the siblings while they are being entered: doomed is gone before its turn, and late
    // must enter once, not twice.
    meddler->entered = [&] {
        doomed->removeFromParent();
        group->addChild(late);
    };
    meddler->left = [&] { group->removeAllChildren(); };

    scene()->addChild(group);
    group->removeFromParent();
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_THAT(group->children(), IsEmpty());
}

TEST_F(Scenes, AChildIsPlacedFromItsParentsLowerLeftCorner) {
    Node* parent = scene()->add(make<Node>(), {50, 50});
    parent->setSize({20, 10});
    parent->setAnchor(kAnchorCentre);
    parent->setScale(2);
    parent->setRotation(90);
    // The child lies 10 right of the centre; doubled and turned 90 degrees clockwise, that becomes
    // 20 down, from (50, 50) to (50, 30). The box likewise covers 40 to 60 across and 30 to 70 up.
    const Vec2 origin = parent->add(make<Node>(), {20, 5})->toScene().apply({});
    EXPECT_NEAR((origin - Vec2{50, 30}).length(), 0, 1e-4);
    EXPECT_TRUE(parent->covers({58, 68}));
    EXPECT_FALSE(parent->covers({62, 50}));

    parent->setScale(0);
    EXPECT_FALSE(parent->covers({50, 50}));
}

TEST_F(Scenes, NothingRunsWhileFramesAreStoppedAndNothingJumpsAfterwards) {
    Node* node = scene()->add(make<Node>(), {});
    node->run(moveTo(1, {60, 0}));
    std::string order;
    postToEngineThread([&] {
        order += 'a';
        // Posted while the queue is being run, so it waits for a later frame.
        postToEngineThread([&] { order += 'c'; });
    });
    postToEngineThread([&] { order += 'b'; });
    engine_.stopFrames();
    step(5);
    EXPECT_EQ(order, "");

    engine_.startFrames();
    // One frame moves the node by 60 / 60 = 1; had the stopped time counted, it would be at 60.
    step();
    EXPECT_EQ(order, "ab");
    EXPECT_NEAR(node->position().x, 1, 1e-4);
}

}  // namespace
}  // namespace engine::test
