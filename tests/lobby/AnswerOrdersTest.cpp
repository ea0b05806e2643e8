// The lobby's screens whatever order the server's answers come in: once the server has spoken the counters
// show its figures, only what it accepted floats, and nothing that a passing figure would turn is stored.
#include "lobby/MessagePopup.h"
#include "model/Products.h"
#include "profile/ShopButton.h"
#include "profile/ShopPopup.h"
#include "profile/UserInfoPopup.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/support/AnswerOrders.h"

namespace baccarat::test {
namespace {

using testing::IsEmpty;

/// The balances as the server sends them.
std::string purse(Amount chips, Amount gold, Amount doubleItems) {
    return fmt::format(R"({{"balance":{},"gold":{},"mp":0,"item_times2":{},"item_return75":1,"trophy":0}})",
                       chips, gold, doubleItems);
}

constexpr char kRefusal[] = R"({"result":"error","why":33})";

/// A tournament channel that 5000 chips just afford.
constexpr int kStoredChannel = 2;

class AnswerOrdersTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        settings().set(setting::kChannelCurrent, kStoredChannel);
        holdAsTheGameThinks();
        enterLobby();
        step(3);  // The connection's toast is gone.
    }

    /// The player closes the screen, or does as `leave` says, and the answers come, as `order` says.
    void play(const Order& order, const std::string& request, const std::string& ok,
              const std::string& balance, const char* refusal = kRefusal,
              const std::function<void()>& leave = {}) {
        if (order.closedFirst) leave ? leave() : back();
        if (order.balanceFirst) receive("userbalance", balance);
        answerAs(*transport_, order, request, ok, refusal);
        if (!order.balanceFirst) receive("userbalance", balance);
    }

    void closeIfOpen(const Order& order) {
        if (!order.closedFirst) back();
        step();
    }

    /// What the lobby floats when the shop next closes, after what floated before has gone.
    std::vector<std::string> gainsOfTheNextClosing() {
        step(3);
        ShopPopup::show();
        back();
        return gains();
    }

    /// The count that the shop's cell of the double item shows.
    std::string shopsDoubleItems() {
        for (const ShopButton* cell : allShown<ShopButton>()) {
            if (cell->getDataProduct().productId != kDoubleItemId) continue;
            for (const auto& child : cell->children()) {
                if (child->position() == cell->centre() + Vec2{64, 23}) return child->content().text;
            }
        }
        return "no cell";
    }

    /// Ready for the next order.
    void startAgain() {
        step(3);
        holdAsTheGameThinks();
        settings().set(setting::kChannelCurrent, kStoredChannel);
        game().reopenRewardBox(RequestRewardType::FreeBox);
    }
};

std::vector<std::string> floated(bool accepted, const char* gain) {
    return accepted ? std::vector<std::string>{gain} : std::vector<std::string>{};
}

TEST_F(AnswerOrdersTest, APurchaseForGoldInTheShop) {
    const struct {
        const char* product;
        const char* request;
        const char* ok;
        std::string accepted;  ///< The server's balances after it took the purchase.
        const char* chips;
        const char* gold;
        const char* doubleItems;
        const char* gain;
    } kinds[]{
        {"small_chip_1", "/buychip", R"({"result":"ok","productid":"chip_10k"})", purse(15'000, 52, 2),
         "15000", "52", "2", "+10000"},
        {"common_icon_item1", "/buyitem", R"({"result":"ok","itemid":"item_times2"})", purse(5'000, 76, 3),
         "5000", "76", "3", "+1"},
    };
    // The server holds less gold than the game thinks, and one more double item.
    const std::string refused = purse(5'000, 20, 2);
    for (const auto& kind : kinds) {
        for (const Order& order : everyOrder()) {
            SCOPED_TRACE(fmt::format("{}, {}", kind.product, order.describe("shop")));
            ShopPopup::show();
            tap(shownImage(kind.product));
            play(order, kind.request, kind.ok, order.accepted() ? kind.accepted : refused);
            const char* doubleItems = order.accepted() ? kind.doubleItems : "2";
            if (!order.closedFirst) {
                EXPECT_EQ(shopsDoubleItems(), doubleItems);
                EXPECT_THAT(gains(), IsEmpty()) << "An open shop floats its gains as it closes";
            }
            closeIfOpen(order);

            EXPECT_EQ(labelAt(kChips), order.accepted() ? kind.chips : "5000");
            EXPECT_EQ(labelAt(kGold), order.accepted() ? kind.gold : "20");
            EXPECT_EQ(labelAt(kDoubleItems), doubleItems);
            EXPECT_EQ(settings().get(setting::kChannelCurrent), kStoredChannel);
            EXPECT_EQ(gains(), floated(order.accepted(), kind.gain));
            EXPECT_THAT(gainsOfTheNextClosing(), IsEmpty());
            startAgain();
        }
    }
}

TEST_F(AnswerOrdersTest, APresent) {
    for (const Order& order : everyOrder()) {
        SCOPED_TRACE(order.describe("inbox"));
        game().addDataPresent({.amount = 500, .presentId = 7, .title = "Chips", .type = PropertyType::Chips});
        MessagePopup::show();
        tap(shownText(desc("desc_inbox_claim")));
        play(order, "presentid=7", R"({"result":"ok"})", purse(order.accepted() ? 5'500 : 5'000, 20, 1));
        if (!order.accepted()) {
            transport_->answer("/messages", R"({"result":"ok","notices":[],"presents":[]})");
        }
        if (!order.closedFirst) {
            EXPECT_THAT(gains(), IsEmpty()) << "An open inbox floats its gains as it closes";
        }
        closeIfOpen(order);

        EXPECT_EQ(labelAt(kChips), order.accepted() ? "5500" : "5000");
        EXPECT_EQ(gains(), floated(order.accepted(), "+500"));
        EXPECT_THAT(gainsOfTheNextClosing(), IsEmpty());
        startAgain();
    }
}

TEST_F(AnswerOrdersTest, ARewardBox) {
    // The box is in the lobby itself, which the player leaves for a table.
    for (const Order& order : everyOrder()) {
        SCOPED_TRACE(order.describe("lobby"));
        tap(kFreeBox);
        play(order, "/reqreward", R"({"result":"ok","type":"2","rewards":[{"rewardtype":0,"amount":500}]})",
             purse(order.accepted() ? 5'500 : 5'000, 20, 1), R"({"result":"error"})",
             [this] { show(make<Scene>()); });
        if (order.closedFirst) {
            step(3);  // Away from the lobby a lost answer logs in again.
            enterLobby();
        } else if (order.accepted()) {
            EXPECT_THAT(gains(), IsEmpty()) << "The rewards float as the show ends";
            step(static_cast<Skeleton*>(shownImage("animation_free_box_open"))->duration("free_box_en") +
                 0.2f);
        }

        // An opened box counts down from the tap, while the show played.
        EXPECT_EQ(caption(kFreeBox), order.accepted() ? "59 m" : "");
        EXPECT_EQ(labelAt(kChips), order.accepted() ? "5500" : "5000");
        EXPECT_EQ(gains(), floated(order.accepted(), "+500"));
        EXPECT_THAT(gainsOfTheNextClosing(), IsEmpty());
        startAgain();
    }
}

TEST_F(AnswerOrdersTest, TheShopFollowsTheServerUnderTheProfileAndAfterIt) {
    ShopPopup::show();
    UserInfoPopup::showWithDataUser(game().getDataUserSelf(), true);
    receive("userbalance", purse(5'000, 20, 4));
    back();
    EXPECT_EQ(shopsDoubleItems(), "4");
    receive("userbalance", purse(5'000, 20, 5));
    EXPECT_EQ(shopsDoubleItems(), "5");
}

}  // namespace
}  // namespace baccarat::test
