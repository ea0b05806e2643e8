#include <algorithm>

#include <fmt/core.h>
#include <malloc.h>

#include "core/GameManager.h"
#include "core/Ui.h"
#include "core/Views.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Stage.h"
#include "model/Channels.h"
#include "model/Protocol.h"
#include "model/RoundTiming.h"
#include "tests/stress/Stress.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace baccarat::test {
namespace {

constexpr int kTournamentRounds = 6;
constexpr std::ptrdiff_t kCountsCompared = 4;

// Warming up cannot show every card, face and toast, and the caches keep what they see later. That of
// shaped texts fills and is emptied, which moves the heap by a megabyte or so.
constexpr int kNodeAllowance = 3;
constexpr std::int64_t kTextureAllowance = 4 << 20;
constexpr std::int64_t kHeapAllowance = 2 << 20;

/// With the GL driver's share, which holds the textures here.
constexpr std::int64_t kGlAllowance = kTextureAllowance + kHeapAllowance;

/// The bytes that are allocated now. Unlike the resident size it leaves out what the allocator keeps in
/// reserve and what the sanitizer holds in quarantine. The server and the GL driver are in this process too.
std::int64_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

/// The nodes that are alive. Those of the roads and the seats vary with the shoe and the company, so the
/// roads' are left out and only the fullest seat counts.
int steadyNodeCount() {
    int varying = 0;
    int fullestSeat = 0;
    forEachNode(*runningScene(), [&](Node& node, int) {
        const std::string& kind = classNameOf(node);
        if (kind != "RoadMarks" && kind != "RoadBeadLayer" && kind != "UserLayer") return;
        int count = 0;
        forEachNode(node, [&](Node&, int) { ++count; });
        varying += count;
        if (kind == "UserLayer") fullestSeat = std::max(fullestSeat, count);
    });
    return Node::aliveCount() - varying + fullestSeat;
}

struct Footprint {
    int lobbyNodes = 0;
    int tableNodes = 0;  ///< At the end of the classic sitting.
    std::int64_t textureBytes = 0;
    std::int64_t heapBytes = 0;
};

class Soak : public Stress {
protected:
    /// A sitting in a classic room, a whole tournament and a look at each of the lobby's popups.
    void playCycle(int classicRounds) {
        driver_->server().grant(userId(), {.chips = 1000 * classicRounds + kChannelBuyIns[1]});
        sitDownIn(kClassicChannel);
        for (int round = 0; round < classicRounds; ++round) ASSERT_NO_FATAL_FAILURE(playRound());
        ASSERT_TRUE(findWayToLobby());

        sitDownIn(1);
        for (int round = 0; round < kTournamentRounds; ++round) ASSERT_NO_FATAL_FAILURE(playRound());
        driver_->step(15);
        draw();
        ASSERT_TRUE(findWayToLobby());

        for (const char* menu : {"lobby_btn_shop", "lobby_btn_leader", "lobby_btn_inbox.", "_emoticon_"}) {
            tapImage(menu);
            driver_->step(0.5f);
            draw();
            ASSERT_TRUE(findWayToLobby());
        }
    }

    void playRound() {
        ASSERT_TRUE(stepUntilEvent(event::kStartGame, 400)) << describeScreen();
        driver_->step(0.1f);
        if (!game().isTournament()) tableNodes_.push_back(steadyNodeCount());
        driver_->tap(findClass("BetZone")->centre);
        driver_->step(kDealSecond + 5);
        draw();
        driver_->takeEffects();
        ++rounds_;
    }

    /// The least of the last few counts, since an effect may happen to be showing.
    int lastTableNodes() const {
        return *std::min_element(tableNodes_.end() - std::min(std::ssize(tableNodes_), kCountsCompared),
                                 tableNodes_.end());
    }

    /// In the lobby, once the decoded pictures have expired.
    Footprint measure() {
        for (int frame = 0; frame < 6 * 60; ++frame) {
            driver_->step(1.f / 60);
            Engine::get().graphics().prepare(*runningScene(), kDesignSize, kDesignSize);
        }
        draw();
        const Footprint now{steadyNodeCount(), lastTableNodes(),
                            static_cast<std::int64_t>(driver_->stats().textureBytes), heapBytes()};
        fmt::print("{} rounds: {} nodes in the lobby, {} at the table, {} kB of textures, {} kB of heap\n",
                   rounds_, now.lobbyNodes, now.tableNodes, now.textureBytes >> 10, now.heapBytes >> 10);
        return now;
    }

    std::int64_t heapWithoutGl() {
        driver_->dropContext();
        const std::int64_t bytes = heapBytes();
        fmt::print("{} rounds: {} kB of heap without the GL context\n", rounds_, bytes >> 10);
        return bytes;
    }

    int rounds_ = 0;
    std::vector<int> tableNodes_;  ///< At the start of each classic round.
};

TEST_F(Soak, NodesTexturesAndMemoryStayFlat) {
    launch({.seed = seed()});
    reachLobby();
    const int rounds = length(32);
    const int classicRounds = std::clamp(rounds / 25, 12, 100);
    // The first sittings are short, so that whatever piles up during a long one stands out.
    for (int cycle = 0; cycle < 2; ++cycle) ASSERT_NO_FATAL_FAILURE(playCycle(1));
    const Footprint warm = measure();
    const std::int64_t warmHeap = heapWithoutGl();

    while (rounds_ < rounds) {
        ASSERT_NO_FATAL_FAILURE(playCycle(classicRounds));
        const Footprint now = measure();
        EXPECT_EQ(now.lobbyNodes, warm.lobbyNodes);
        EXPECT_LE(now.tableNodes, warm.tableNodes + kNodeAllowance);
        EXPECT_LE(now.textureBytes, warm.textureBytes + kTextureAllowance);
        EXPECT_LE(now.heapBytes, warm.heapBytes + kGlAllowance);
    }
    EXPECT_LE(heapWithoutGl(), warmHeap + kHeapAllowance);
}

}  // namespace
}  // namespace baccarat::test
