/*
 * Checks what a tap on each kind of product does to the player's record, the requests to the
 * server and the purchases handed to the host. Gold packs go to the host's store and leave the
 * record alone, while chips and items show in the player's totals before the server answers.
 * openWith() sets the purse and then opens the shop.
 */
#include "profile/ShopPopup.h"
#include "tests/support/GameTest.h"
#include "tests/support/MockViews.h"

namespace baccarat::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Shop : public GameTest {
protected:
    Shop() { connect(); }

    void openWith(DataUser user) {
        user.userId = "me";
        game().setDataUserSelf(user);
        ShopPopup::show();
    }

    const DataUser& self() { return game().getDataUserSelf(); }
};

TEST_F(Shop, EachGoldPackGoesToTheStoreOnReleaseAndChangesNothingYet) {
    openWith({.gold = 5});
    sounds_.clear();
    // A press that slides off the button makes the click sound but must not buy. The list of
    // purchases below has exactly six entries, so a seventh from this drag would fail it.
    const Node* first = shownImage("small_gold_1");
    drag(first->toScene().apply(first->centre()), kScreenCentre, 0.1f);
    EXPECT_THAT(sounds_, ElementsAre("sound/effect_button_click.mp3"));

    for (int pack = 1; pack <= 6; ++pack) tap(shownImage(fmt::format("small_gold_{}", pack)));
    EXPECT_THAT(host_.purchases,
                ElementsAre("gold_099", "gold_499", "gold_999", "gold_1999", "gold_4999", "gold_9999"));
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"0.99", "79", "99.99", "13,999", "888", "200,000"}));
    EXPECT_EQ(self().gold, 5);
    EXPECT_THAT(transport_->pending(), IsEmpty());
}

TEST_F(Shop, ChipsAreTradedForWholeGoldBeforeTheServerAnswers) {
    // The trade costs 48 gold and gives 10,000 chips, so 48 gold and 5 chips become 0 and 10,005.
    // In the last case there is room for one more chip: the balance stops at kMaxAmount, yet the
    // full price is taken.
    struct Case {
        Amount gold, chips, goldAfter, chipsAfter;
    };
    // A float cannot tell the large amounts from their neighbours.
    for (const Case& trade : {Case{48, 5, 0, 10'005}, Case{999'999'999, 0, 999'999'951, 10'000},
                              Case{kMaxAmount, kMaxAmount - 1, kMaxAmount - 48, kMaxAmount}}) {
        openWith({.balance = trade.chips, .gold = trade.gold});
        tap(shownImage("small_chip_1"));
        EXPECT_EQ(self().gold, trade.goldAfter);
        EXPECT_EQ(self().balance, trade.chipsAfter);
        EXPECT_THAT(transport_->pending(), ElementsAre(EndsWith("productid=chip_10k")));

        game().removePopUpOne();
        step(3);
        transport_->answer("/buychip", R"({"result":"ok","productid":"chip_10k"})");
        EXPECT_EQ(toast(), desc("desc_toast_success"));
    }
}

TEST_F(Shop, TooLittleGoldBuysNothing) {
    for (const auto& [product, gold] : {std::pair{"small_chip_2", 227}, {"common_icon_item2", 21}}) {
        openWith({.gold = gold});
        tap(shownImage(product));
        EXPECT_THAT(shownTexts(), Contains(desc("desc_popup_gold_title")));
        EXPECT_EQ(self().gold, gold);
        EXPECT_THAT(transport_->pending(), IsEmpty());
        // A new scene clears away the shop and the gold popup before the next product.
        show(make<Scene>());
    }
}

TEST_F(Shop, AnItemsCountFollowsTheRecordWhileTheShopIsOpen) {
    constexpr char kBought[] = R"({"result":"ok","itemid":"item_times2"})";
    openWith({.gold = 48, .doubleItems = 1200, .insuranceItems = 7});
    EXPECT_THAT(shownTexts(), Contains("1.2K"));
    tap(shownImage("common_icon_item1"));
    // 1200 is shortened but 1201 is written in full, so a gain of one can be seen. The answer that
    // follows must not add a second one.
    EXPECT_THAT(shownTexts(), Contains("1201"));
    transport_->answer("/buyitem", kBought);
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"1201", "7"}));
    EXPECT_EQ(toast(), desc("desc_toast_success"));

    step(3);
    tap(shownImage("common_icon_item1"));
    game().removePopUpOne();
    step();
    transport_->answer("/buyitem", kBought);
    // An item's answer shows no toast once the shop has closed, unlike that of a chip trade.
    EXPECT_EQ(toast(), "");
}

TEST_F(Shop, ClosingAsksForTheBalanceAndShowsTheGainsInTheLobby) {
    auto* lobby = show(make<testing::NiceMock<MockLobby>>());
    openWith({.gold = 1000});
    tap(shownImage("small_chip_3"));
    transport_->answer("/buychip", R"({"result":"ok","productid":"chip_200k"})");
    // Throws away what was emitted so far, so that the last check sees just what closing the shop
    // sends.
    takeEmitted();

    // Set before the tap, since gMock needs an expectation in place before the call it covers.
    EXPECT_CALL(*lobby, runEffectChangePropertyAmount(PropertyType::Chips, 200'000, false));
    tap(shownImage("popup_btn_close"));
    EXPECT_THAT(takeEmitted(), ElementsAre(testing::StartsWith("userbalance")));
}

}  // namespace
}  // namespace baccarat::test
