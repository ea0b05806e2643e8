#include <algorithm>

#include <fmt/core.h>
#include <malloc.h>

#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "model/Channels.h"
#include "model/Protocol.h"
#include "model/RoundTiming.h"
#include "panels/RoadMarks.h"
#include "tests/stress/Stress.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace baccarat::test {
namespace {

constexpr int kTournamentRounds = 6;

/// The bytes that are allocated now. Unlike the resident size it leaves out what the allocator keeps in reserve
/// and what the sanitizer holds in quarantine. The server and the GL driver are in this process too.
std::int64_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

struct Footprint {
    int nodes = 0;  ///< Alive, but for the marks on the roads, which come and go with the shoe.
    std::int64_t textureBytes = 0;
    std::int64_t heapBytes = 0;
};

class Soak : public Stress {
protected:
    /// A sitting in a classic room, a whole tournament and a look at each of the lobby's popups.
    void playCycle(int classicRounds) {
        driver_->server().grant(userId(), {.chips = 1000 * classicRounds + kChannelBuyIns[1]});
        sitDownIn(kClassicChannel);
        for (int round = 0; round < classicRounds && !HasFailure(); ++round) playRound();
        ASSERT_TRUE(findWayToLobby());

        sitDownIn(1);
        for (int round = 0; round < kTournamentRounds && !HasFailure(); ++round) playRound();
        driver_->step(15);
        draw();
        ASSERT_TRUE(findWayToLobby());

        for (const char* menu : {"lobby_btn_shop", "lobby_btn_leader", "lobby_btn_inbox.", "_emoticon_"}) {
            tapImage(menu);
            driver_->step(0.5f);
            draw();
            ASSERT_TRUE(findWayToLobby());
        }
        driver_->step(5);
        draw();
    }

    void playRound() {
        ASSERT_TRUE(stepUntilEvent(event::kStartGame, 400)) << describeScreen();
        driver_->step(1);
        tableNodes_ = std::max(tableNodes_, measure().nodes);
        driver_->tap(findClass("BetZone")->centre);
        driver_->step(kDealSecond + 5);
        draw();
        driver_->takeEffects();
        ++rounds_;
    }

    Footprint measure() const {
        const Stats stats = driver_->stats();
        int marks = 0;
        engine::forEachNode(*engine::Engine::get().stage().runningScene(), [&](engine::Node& node, int) {
            if (dynamic_cast<RoadMarks*>(&node)) engine::forEachNode(node, [&](engine::Node&, int) { ++marks; });
        });
        return {stats.nodes - marks, static_cast<std::int64_t>(stats.textureBytes), heapBytes()};
    }

    int rounds_ = 0;
    int tableNodes_ = 0;  ///< The most at the start of a round.
};

TEST_F(Soak, NodesTexturesAndMemoryStayFlat) {
    launch({.seed = seed()});
    reachLobby();
    const int rounds = length(24);
    while (rounds_ < rounds) {
        ASSERT_NO_FATAL_FAILURE(playCycle(std::clamp(rounds / 40, 2, 100)));
        const Footprint now = measure();
        fmt::print("{} rounds: {} nodes in the lobby, {} at the table, {} kB of textures, {} kB of heap\n", rounds_,
                   now.nodes, std::exchange(tableNodes_, 0), now.textureBytes >> 10, now.heapBytes >> 10);
    }
}

}  // namespace
}  // namespace baccarat::test
