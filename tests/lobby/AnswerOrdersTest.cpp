// The lobby's screens whatever order the server's answers come in: once the server has spoken the counters
// show its figures, only what it accepted floats, and nothing that a passing figure would turn is stored.
#include <set>

#include "core/CommonProgress.h"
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
std::string purse(Amount chips, Amount gold, Amount doubleItems, Amount missionPoints = 0) {
    return fmt::format(R"({{"balance":{},"gold":{},"mp":{},"item_times2":{},"item_return75":1,"trophy":0}})",
                       chips, gold, missionPoints, doubleItems);
}

/// The player's record as the server sends it.
std::string account(Amount chips, Amount gold, Amount doubleItems, Amount missionPoints = 10,
                    const std::string& nickname = "Ann", const std::string& thumbnail = "thumb001") {
    return fmt::format(R"({{"userid":"me","nickname":"{}","balance":{},"thumbid":"{}","code":"A1",
        "trophy":0,"gold":{},"mp":{},"maxtrophy":0,"master":0,"lastmaster":0,"firstcount":0,"secondcount":0,
        "thirdcount":0,"item_times2":{},"item_return75":1}})",
                       nickname, chips, thumbnail, gold, missionPoints, doubleItems);
}

/// The player's record as the server sends it, with that nickname.
std::string record(const std::string& nickname, const std::string& thumbnail = "thumb001") {
    return account(5'000, 100, 1, 10, nickname, thumbnail);
}

/// A login's answer, for the boxes' times that it carries.
std::string logInWith(int freeBoxSeconds, int missionBoxSeconds) {
    return fmt::format(R"({{"result":"ok","userid":"me","nickname":"Ann","thumbid":"thumb001","code":"A1",
        "balance":5000,"trophy":0,"item_times2":1,"item_return75":1,"lastversion":"1.0","port":3002,
        "remaintime_freebox":{},"remaintime_missionbox":{},"lastlogin":1000000}})",
                       freeBoxSeconds, missionBoxSeconds);
}

/// A box's answer that gives 6,000 chips and 6 gold.
std::string opened(RequestRewardType box) {
    return fmt::format(R"({{"result":"ok","type":"{}","rewards":[{{"rewardtype":0,"amount":6000}},
        {{"rewardtype":1,"amount":6}}]}})",
                       toInt(box));
}

/// How long a box's show plays.
float showSeconds() {
    return skeleton("animation_free_box_open", "free_box_en")->duration("free_box_en");
}

constexpr char kRefusal[] = R"({"result":"error","why":33})";

/// Chips, gold and double items.
struct Figures {
    Amount chips;
    Amount gold;
    Amount doubleItems;
};
constexpr char kChipsTaken[] = R"({"result":"ok","productid":"chip_10k"})";
constexpr Vec2 kNickname{73, 1018};

/// A tournament channel that 5000 chips just afford.
constexpr int kStoredChannel = 2;

class AnswerOrdersTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        settings().set(setting::kChannelCurrent, kStoredChannel);
        holdAsTheGameThinks();
        holdAsTheServerToo();
        enterLobby();
        step(3);  // The connection's toast is gone.
    }

    /// The server holds what the game thinks, as far as the server has said.
    void holdAsTheServerToo() { receive("userbalance", purse(5'000, 100, 1, 10)); }

    /// The player closes the screen, or does as `leave` says, and the answers come, as `order` says. When the
    /// game cannot tell what the server did, it asks, and the server answers with what it holds.
    void play(const Order& order, const std::string& request, const std::string& ok,
              const std::string& balance, const char* refusal = kRefusal,
              const std::function<void()>& leave = {}, const Held& held = {}) {
        if (order.closedFirst) leave ? leave() : back();
        if (order.balanceFirst) receive("userbalance", balance);
        answerAs(*transport_, order, request, ok, refusal);
        told_ = toast();
        answerTheQuestions(*transport_, order, held);
        if (!order.balanceFirst) receive("userbalance", balance);
        if (order.unknown()) {
            EXPECT_FALSE(spinnerShows()) << "Every question is answered";
        }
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
        holdAsTheServerToo();
        settings().set(setting::kChannelCurrent, kStoredChannel);
        game().reopenRewardBox(RequestRewardType::FreeBox);
        game().reopenRewardBox(RequestRewardType::MissionBox);
        EXPECT_THAT(transport_->pending(), IsEmpty());
        transport_->requests.clear();
    }

    /// Steps `seconds` frame by frame, and gives each gain that floated up meanwhile once, in order.
    std::vector<std::string> floatsOver(float seconds) {
        noteFloats();
        for (long frame = framesIn(seconds); frame > 0; --frame) {
            step();
            noteFloats();
        }
        return std::exchange(floated_, {});
    }

    /// Notes the gains that have floated up since the last look.
    void noteFloats() {
        std::set<const Node*> floating;
        for (const Node* node : shownNodes()) {
            if (!node->content().text.starts_with('+')) continue;
            floating.insert(node);
            if (!floating_.contains(node)) floated_.push_back(node->content().text);
        }
        floating_ = std::move(floating);
    }

    /// Makes a request of that kind and closes its screen: the shop's chips, the inbox's present of 500
    /// chips, or the free box.
    void ask(Overlap::Kind kind) {
        switch (kind) {
            case Overlap::Kind::Purchase:
                ShopPopup::show();
                tap(shownImage("small_chip_1"));
                CommonProgress::stop();  // As a return from the background does.
                back();
                break;
            case Overlap::Kind::Present:
                game().addDataPresent(
                    {.amount = 500, .presentId = 7, .title = "Chips", .type = PropertyType::Chips});
                MessagePopup::show();
                tap(shownText(desc("desc_inbox_claim")));
                CommonProgress::stop();
                back();
                while (runningScene()->child("presentOverlay")) watch();  // The present's show.
                break;
            case Overlap::Kind::Box: tap(kFreeBox); break;
        }
        CommonProgress::stop();
        noteFloats();
    }

    /// A frame, with a look at what floats.
    void watch() {
        step();
        noteFloats();
    }

    std::string told_;  ///< The toast as the request's answer came.
    std::set<const Node*> floating_;
    std::vector<std::string> floated_;
};

/// What each kind of `Overlap` asks for, and what the server says of it.
struct OverlapKind {
    const char* request;
    const char* ok;
    const char* refusal;
    Figures gives;  ///< What the server holds more of once it has done it.
    std::vector<std::string> floats;
};

OverlapKind overlapKind(Overlap::Kind kind) {
    switch (kind) {
        case Overlap::Kind::Purchase:
            return {"/buychip", kChipsTaken, kRefusal, {10'000, -48, 0}, {"+10000"}};
        case Overlap::Kind::Present:
            return {"presentid=7", R"({"result":"ok"})", R"({"result":"error"})", {500, 0, 0}, {"+500"}};
        case Overlap::Kind::Box:
            return {"/reqreward",
                    R"({"result":"ok","type":"2","rewards":[{"rewardtype":0,"amount":6000},
                        {"rewardtype":1,"amount":2}]})",
                    R"({"result":"error"})",
                    {6'000, 2, 0},
                    {"+6000", "+2"}};
    }
    return {};
}

std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::ranges::sort(texts);
    return texts;
}

std::vector<std::string> floated(bool accepted, const char* gain) {
    return accepted ? std::vector<std::string>{gain} : std::vector<std::string>{};
}

std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

TEST_F(AnswerOrdersTest, APurchaseInTheShop) {
    const auto buyGold = [this] {
        tap(shownImage("shop_bg_small_gold_1"));
        ASSERT_THAT(host_.purchases, testing::ElementsAre("gold_099"));
        host_.purchases.clear();
        GameManager::parseIapResultAndroid(R"({"result":"success","productid":"gold_099","orderid":"o1",
            "purchasedata":"{}","sig":"s","purchasetime":"1"})");
    };
    const struct {
        const char* name;
        std::function<void()> buy;
        const char* request;
        const char* ok;
        Figures accepted;  ///< What the server holds after it took the purchase.
        const char* gain;
        const char* refusal;
        std::string toldOk;
        std::string toldRefused;
    } kinds[]{
        {"chips for gold",
         [this] { tap(shownImage("small_chip_1")); },
         "/buychip",
         R"({"result":"ok","productid":"chip_10k"})",
         {15'000, 52, 2},
         "+10000",
         kRefusal,
         desc("desc_toast_success"),
         desc("desc_toast_short_golds")},
        {"an item for gold",
         [this] { tap(shownImage("common_icon_item1")); },
         "/buyitem",
         R"({"result":"ok","itemid":"item_times2"})",
         {5'000, 76, 3},
         "+1",
         kRefusal,
         desc("desc_toast_success"),
         desc("desc_toast_short_golds")},
        {"a gold pack from the store",
         buyGold,
         "/buyproduct",
         R"({"result":"ok","productid":"gold_099"})",
         {5'000, 179, 1},
         "+79",
         R"({"result":"error"})",
         desc("desc_toast_purchase_success"),
         desc("desc_toast_purchase_failure")},
    };
    // The server refuses holding less gold than the game thinks, and one more double item. What is lost
    // before it arrives leaves the server as it was.
    const Figures refused{5'000, 20, 2};
    const Figures before{5'000, 100, 1};
    for (const auto& kind : kinds) {
        for (const Order& order : everyOrder()) {
            SCOPED_TRACE(fmt::format("{}, {}", kind.name, order.describe("shop")));
            const Figures held = order.acted()                            ? kind.accepted
                                 : order.answer == Order::Answer::Refused ? refused
                                                                          : before;
            ShopPopup::show();
            kind.buy();
            play(order, kind.request, kind.ok, purse(held.chips, held.gold, held.doubleItems), kind.refusal,
                 {}, {account(held.chips, held.gold, held.doubleItems)});
            const char* toastOfAnswer = toastOf(order.answer);
            // The item's cell says that it is bought, if it still shows.
            const bool toldNothing =
                order.accepted() && order.closedFirst && kind.request == std::string("/buyitem");
            EXPECT_EQ(told_, toastOfAnswer      ? toastOfAnswer
                             : toldNothing      ? ""
                             : order.accepted() ? kind.toldOk
                                                : kind.toldRefused);
            if (!order.closedFirst) {
                EXPECT_EQ(shopsDoubleItems(), std::to_string(held.doubleItems));
                EXPECT_EQ(labelAt(kGold), std::to_string(held.gold)) << "The lobby's counter under the shop";
                EXPECT_THAT(gains(), IsEmpty()) << "An open shop floats its gains as it closes";
            }
            closeIfOpen(order);

            EXPECT_EQ(labelAt(kChips), std::to_string(held.chips));
            EXPECT_EQ(labelAt(kGold), std::to_string(held.gold));
            EXPECT_EQ(labelAt(kDoubleItems), std::to_string(held.doubleItems));
            EXPECT_EQ(settings().get(setting::kChannelCurrent), kStoredChannel);
            EXPECT_EQ(gains(), floated(order.acted(), kind.gain));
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
        const Amount chips = order.acted() ? 5'500 : 5'000;
        play(order, "presentid=7", R"({"result":"ok"})", purse(chips, 20, 1), kRefusal, {},
             {account(chips, 20, 1)});
        // A present that the server has not paid is still in its list.
        if (!order.acted()) {
            transport_->answer("/messages", R"({"result":"ok","notices":[],"presents":[]})");
        }
        if (!order.closedFirst) {
            EXPECT_THAT(gains(), IsEmpty()) << "An open inbox floats its gains as it closes";
        }
        closeIfOpen(order);

        EXPECT_EQ(labelAt(kChips), std::to_string(chips));
        EXPECT_EQ(gains(), floated(order.acted(), "+500"));
        EXPECT_THAT(gainsOfTheNextClosing(), IsEmpty());
        startAgain();
    }
}

TEST_F(AnswerOrdersTest, ARewardBox) {
    const struct {
        const char* name;
        Vec2 box;
        const char* ok;
        Amount missionPointsLeft;
        int secondsLeft;  ///< What the server counts down once it has opened the box, a moment later.
        const char* openCaption;
        const char* shutCaption;
    } kinds[]{
        {"free box", kFreeBox, R"({"result":"ok","type":"2","rewards":[{"rewardtype":0,"amount":500}]})", 10,
         3'587, "59 m", ""},
        {"mission box", kMissionBox,
         R"({"result":"ok","type":"3","rewards":[{"rewardtype":0,"amount":500}]})", 0, 14'388, "3 h 59 m",
         ""},
    };
    // The box is in the lobby itself, which the player leaves for a table.
    for (const auto& kind : kinds) {
        for (const Order& order : everyOrder()) {
            SCOPED_TRACE(fmt::format("{}, {}", kind.name, order.describe("lobby")));
            const bool free = kind.box == kFreeBox;
            const Amount chips = order.acted() ? 5'500 : 5'000;
            const Amount missionPoints = order.acted() ? kind.missionPointsLeft : 10;
            const int secondsLeft = order.acted() ? kind.secondsLeft : 0;
            tap(kind.box);
            play(order, "/reqreward", kind.ok, purse(chips, 20, 1, missionPoints), R"({"result":"error"})",
                 [this] { show(make<Scene>()); },
                 {account(chips, 20, 1, missionPoints),
                  logInWith(free ? secondsLeft : 0, free ? 0 : secondsLeft)});
            if (order.closedFirst) {
                step(3);  // Away from the lobby a lost answer logs in again.
                enterLobby();
            } else if (order.accepted()) {
                EXPECT_THAT(gains(), IsEmpty()) << "The rewards float as the show ends";
                step(showSeconds() + 0.2f);
            }

            // An opened box counts down from the tap, while the show played, or from what the server says.
            EXPECT_EQ(caption(kind.box), order.acted() ? kind.openCaption : kind.shutCaption);
            EXPECT_EQ(labelAt(kChips), std::to_string(chips));
            EXPECT_EQ(gains(), floated(order.acted(), "+500"));
            EXPECT_THAT(gainsOfTheNextClosing(), IsEmpty());
            // A second tap on a box that the server holds shut asks nothing.
            tap(kind.box);
            EXPECT_EQ(transport_->pending("/reqreward").empty(), order.acted());
            transport_->requests.clear();
            CommonProgress::stop();
            startAgain();
        }
    }
}

TEST_F(AnswerOrdersTest, ABoxAnsweredUnderAPopupOpensOnceTheLobbyShowsAgain) {
    for (const Cover& cover : everyCover()) {
        SCOPED_TRACE(cover.describe());
        const bool opens = cover.box == Order::Answer::Accepted;
        tap(kFreeBox);
        if (cover.popup == Cover::Popup::QuitQuestion) {
            back();  // Over the spinner, the back key asks to quit.
            ASSERT_TRUE(shows(desc("desc_popup_quit_title")));
        } else {
            CommonProgress::stop();  // As a return from the background does.
            ShopPopup::show();
        }
        const bool buys = cover.purchase != Cover::Purchase::None;
        if (buys && cover.purchaseFirst) tap(shownImage("small_chip_1"));
        answerAs(*transport_, cover.box, "/reqreward", opened(RequestRewardType::FreeBox),
                 R"({"result":"error"})");
        if (buys && !cover.purchaseFirst) tap(shownImage("small_chip_1"));
        if (buys) {
            answerAs(*transport_, cover.bought() ? Order::Answer::Accepted : Order::Answer::Refused,
                     "/buychip", kChipsTaken, kRefusal);
        }
        const Amount chips = 5'000 + (opens ? 6'000 : 0) + (cover.bought() ? 10'000 : 0);
        const Amount gold = 100 + (opens ? 6 : 0) - (cover.bought() ? 48 : 0);
        receive("userbalance", purse(chips, gold, 1));
        step();
        EXPECT_FALSE(shownImage("animation_free_box_open")) << "Nothing plays under a popup";
        EXPECT_THAT(gains(), IsEmpty());

        back();
        EXPECT_EQ(gains(), floated(cover.bought(), "+10000"));
        EXPECT_EQ(shownImage("animation_free_box_open") != nullptr, opens);
        step(showSeconds() + 0.2f);
        // What the box gave floats as the show ends, each gain on its own: the gold too, unless chips bought
        // after the box's answer have spent it.
        const bool goldSpent = cover.bought() && !cover.purchaseFirst;
        EXPECT_EQ(gains(), floated(opens, "+6000") + floated(opens && !goldSpent, "+6"));
        EXPECT_EQ(labelAt(kChips), std::to_string(chips));
        EXPECT_EQ(labelAt(kGold), std::to_string(gold));
        EXPECT_EQ(caption(kFreeBox), opens ? "59 m" : "");
        EXPECT_THAT(gainsOfTheNextClosing(), IsEmpty());
        startAgain();
    }
}

TEST_F(AnswerOrdersTest, AGainWhoseShopHasClosedWaitsForThePopupThatCoversTheLobby) {
    ShopPopup::show();
    tap(shownImage("small_chip_1"));
    back();
    CommonProgress::stop();  // As a return from the background does.
    back();                  // The quit question.
    transport_->answer("/buychip", kChipsTaken);
    EXPECT_THAT(gains(), IsEmpty());
    back();
    EXPECT_THAT(gains(), testing::ElementsAre("+10000"));
}

TEST_F(AnswerOrdersTest, TwoBoxesBackToBackTheFirstRefused) {
    for (const BackToBack& boxes : everyBackToBack()) {
        SCOPED_TRACE(boxes.describe());
        const bool freeFirst = boxes.first == RequestRewardType::FreeBox;
        tap(freeFirst ? kFreeBox : kMissionBox);
        CommonProgress::stop();  // As a return from the background does.
        tap(freeFirst ? kMissionBox : kFreeBox);
        // The free box was opened from another device, or the server held too few mission points. Either
        // way it gives its times from before the second tap.
        transport_->answer("/reqreward",
                           freeFirst
                               ? R"({"result":"error","remaintime_freebox":3030,"remaintime_missionbox":0})"
                               : R"({"result":"error","remaintime_freebox":0,"remaintime_missionbox":0})");
        answerAs(*transport_, boxes.second, "/reqreward", opened(boxes.secondBox()),
                 freeFirst ? R"({"result":"error","remaintime_freebox":3030,"remaintime_missionbox":7230})"
                           : R"({"result":"error","remaintime_freebox":1830,"remaintime_missionbox":0})");
        const bool opens = boxes.second == Order::Answer::Accepted;
        const Amount missionPoints = freeFirst ? (opens ? 0 : 10) : 3;
        receive("userbalance", purse(opens ? 11'000 : 5'000, opens ? 106 : 100, 1, missionPoints));

        EXPECT_EQ(caption(kFreeBox), freeFirst ? "50 m" : (opens ? "60 m" : "30 m"));
        EXPECT_EQ(caption(kMissionBox), freeFirst ? (opens ? "4 h 0 m" : "2 h 0 m") : "3/10");
        step(showSeconds() + 0.2f);
        EXPECT_EQ(gains(), floated(opens, "+6000") + floated(opens, "+6"));
        // A box that counts down asks nothing.
        tap(freeFirst ? kMissionBox : kFreeBox);
        EXPECT_THAT(transport_->pending(), IsEmpty());
        startAgain();
    }
}

TEST_F(AnswerOrdersTest, ANickname) {
    for (const Order& order : everyOrder()) {
        SCOPED_TRACE(order.describe("profile"));
        auto* profile = UserInfoPopup::showWithDataUser(game().getDataUserSelf(), true);
        tap(profile->childOfType<EditBox>());
        stage().focus()->insertText("Bea");
        stage().keyPressed(Key::Return);
        ASSERT_TRUE(shows("Bea"));
        play(order, "/modifynickname", R"({"result":"ok"})", purse(5'000, 100, 1), R"({"result":"error"})",
             {}, {record(order.acted() ? "Bea" : "Ann")});

        const char* toastOfAnswer = toastOf(order.answer);
        EXPECT_EQ(told_, toastOfAnswer      ? toastOfAnswer
                         : order.accepted() ? desc("desc_toast_success")
                                            : desc("desc_toast_bad_words"));
        // An "ok" asks for the record, which every screen that shows the name follows.
        if (order.accepted()) transport_->answer("/userInfo", record("Bea"));
        if (!order.closedFirst) {
            EXPECT_EQ(shows("Bea"), order.acted()) << "The profile shows the name";
        }
        closeIfOpen(order);
        EXPECT_EQ(labelAt(kNickname), order.acted() ? "Bea" : "Ann");

        DataUser self = game().getDataUserSelf();
        self.nickname = "Ann";
        game().setDataUserSelf(self);
        startAgain();
    }
}

TEST_F(AnswerOrdersTest, AnAvatar) {
    for (const Order& order : everyOrder()) {
        SCOPED_TRACE(order.describe("profile"));
        UserInfoPopup::showWithDataUser(game().getDataUserSelf(), true);
        network().requestModifyThumbnail("thumb002");
        const char* held = order.acted() ? "thumb002" : "thumb001";
        play(order, "/modifythumb", R"({"result":"ok"})", purse(5'000, 100, 1), R"({"result":"error"})", {},
             {record("Ann", held)});
        const char* toastOfAnswer = toastOf(order.answer);
        EXPECT_EQ(told_, toastOfAnswer ? toastOfAnswer : order.accepted() ? desc("desc_toast_success") : "");
        if (order.accepted()) transport_->answer("/userInfo", record("Ann", held));
        closeIfOpen(order);
        // The lobby's own avatar, the only one that shows.
        EXPECT_TRUE(shownImage(fmt::format("thumbnail/{}", held)));
        EXPECT_EQ(game().getDataUserSelf().thumbnailId, held);

        DataUser self = game().getDataUserSelf();
        self.thumbnailId = "thumb001";
        game().setDataUserSelf(self);
        startAgain();
    }
}

TEST_F(AnswerOrdersTest, AfterALostAnswerTheServerIsAskedWithPatienceUntilItAnswers) {
    const struct {
        const char* name;
        float downFor;
        int questions;  ///< Asked of each kind: at once, and then after 0.5, 1, 2, 4 and 8 s.
    } outages[]{{"a blip", 0.8f, 3}, {"twelve seconds", 12, 6}};
    for (const Overlap::Kind kind : {Overlap::Kind::Purchase, Overlap::Kind::Box}) {
        for (const auto& outage : outages) {
            SCOPED_TRACE(fmt::format("{}, the network down for {}", Overlap::name(kind), outage.name));
            const OverlapKind request = overlapKind(kind);
            ask(kind);
            answerAs(*transport_, Order::Answer::LostAfterActing, request.request, request.ok,
                     request.refusal);
            const Figures held{5'000 + request.gives.chips, 100 + request.gives.gold, 1};
            std::vector<std::pair<std::string, std::string>> questions{
                {"/userInfo", account(held.chips, held.gold, held.doubleItems)}};
            if (kind == Overlap::Kind::Box) questions.emplace_back("/login", logInWith(3'587, 0));
            const int asked =
                answerOnceUp(*transport_, questions, outage.downFor, [this](float) { watch(); });

            EXPECT_EQ(asked, outage.questions * static_cast<int>(questions.size()));
            EXPECT_EQ(sorted(floatsOver(3)), sorted(request.floats));
            EXPECT_EQ(labelAt(kChips), std::to_string(held.chips));
            EXPECT_EQ(labelAt(kGold), std::to_string(held.gold));
            if (kind == Overlap::Kind::Box) {
                EXPECT_EQ(caption(kFreeBox), "59 m") << "The box that the server holds shut";
            }
            EXPECT_FALSE(spinnerShows());
            startAgain();
        }
    }
}

TEST_F(AnswerOrdersTest, EachRequestCountsOnlyWhatItGainedWhateverElseLands) {
    for (const Overlap& overlap : everyOverlap()) {
        SCOPED_TRACE(overlap.describe());
        const OverlapKind first = overlapKind(overlap.first);
        const OverlapKind second = overlapKind(overlap.second);
        ask(overlap.first);
        ask(overlap.second);
        answerAs(*transport_, overlap.firstActed ? Order::Answer::LostAfterActing : Order::Answer::Lost,
                 first.request, first.ok, first.refusal);
        answerAs(*transport_, overlap.secondAccepted ? Order::Answer::Accepted : Order::Answer::Refused,
                 second.request, second.ok, second.refusal);

        Figures held{5'000, 100, 1};
        for (const auto& [done, gives] :
             {std::pair{overlap.firstActed, first.gives}, std::pair{overlap.secondAccepted, second.gives}}) {
            if (!done) continue;
            held.chips += gives.chips;
            held.gold += gives.gold;
        }
        std::vector<std::pair<std::string, std::string>> questions{
            {"/userInfo", account(held.chips, held.gold, held.doubleItems)}};
        if (overlap.first == Overlap::Kind::Box) {
            questions.emplace_back("/login", logInWith(overlap.firstActed ? 3'587 : 0, 0));
        }
        answerOnceUp(*transport_, questions, overlap.questionsLost == 0 ? 0 : 0.6f,
                     [this](float) { watch(); });
        receive("userbalance", purse(held.chips, held.gold, held.doubleItems));
        for (const std::string& asked : transport_->pending("/messages")) {
            transport_->answer(asked, R"({"result":"ok","notices":[],"presents":[]})");
        }

        std::vector<std::string> expected;
        if (overlap.firstActed) expected = first.floats;
        if (overlap.secondAccepted) expected = expected + second.floats;
        EXPECT_EQ(sorted(floatsOver(showSeconds() + 3)), sorted(expected));
        EXPECT_EQ(labelAt(kChips), std::to_string(held.chips));
        EXPECT_EQ(labelAt(kGold), std::to_string(held.gold));
        transport_->requests.clear();
        CommonProgress::stop();
        startAgain();
    }
}

TEST_F(AnswerOrdersTest, ABoxFloatsNoMoreThanItCanGive) {
    // Chips won elsewhere land while the box's answer is lost; the free box gives 10,000 chips at most, and
    // no item.
    ask(Overlap::Kind::Box);
    answerAs(*transport_, Order::Answer::LostAfterActing, "/reqreward", "", "");
    transport_->answer("/userInfo", account(55'000, 102, 2));
    transport_->answer("/login", logInWith(3'587, 0));
    EXPECT_EQ(sorted(floatsOver(3)), sorted({"+10000", "+2"}));
    EXPECT_EQ(labelAt(kChips), "55000");
}

TEST_F(AnswerOrdersTest, ABalanceAskedBeforeTheQuestionsHasNotTheLastWord) {
    // The shop asks for the balance as it opens, and the box is tapped once it has closed. The server
    // answers that balance only after the box's questions.
    ShopPopup::show();
    back();
    EXPECT_THAT(takeEmitted(), testing::Contains(testing::StartsWith("userbalance")));
    ask(Overlap::Kind::Box);
    const OverlapKind box = overlapKind(Overlap::Kind::Box);
    answerAs(*transport_, Order::Answer::LostAfterActing, box.request, box.ok, box.refusal);
    transport_->answer("/userInfo", account(11'000, 102, 1));
    transport_->answer("/login", logInWith(3'587, 0));
    EXPECT_EQ(sorted(floatsOver(3)), sorted(box.floats));

    // Each balance that the game asks for is answered in turn, with what the server held when it was asked.
    receive("userbalance", purse(5'000, 100, 1));
    for (const std::string& asked : takeEmitted()) {
        if (asked.starts_with("userbalance")) receive("userbalance", purse(11'000, 102, 1));
    }
    EXPECT_EQ(labelAt(kChips), "11000");
    EXPECT_EQ(labelAt(kGold), "102");
    EXPECT_THAT(floatsOver(3), IsEmpty());
}

TEST_F(AnswerOrdersTest, BeforeTheFirstBalanceTheGoldIsUnknownAndTheGainWaitsForIt) {
    for (const bool balanceFirst : {false, true}) {
        SCOPED_TRACE(balanceFirst ? "the first balance before the question's answer"
                                  : "the first balance after it");
        // A new login, whose record has chips but no gold, and a box tapped before the first balance.
        connect();
        enterLobby();
        EXPECT_EQ(labelAt(kGold), "0");
        ask(Overlap::Kind::Box);
        answerAs(*transport_, Order::Answer::LostAfterActing, "/reqreward", "", "");
        if (balanceFirst) receive("userbalance", purse(100'000, 100, 1));
        transport_->answer("/userInfo", account(106'000, 105, 1));
        transport_->answer("/login", logInWith(3'587, 0));
        if (!balanceFirst) {
            EXPECT_THAT(floatsOver(1), IsEmpty()) << "The gain waits for the balance";
            receive("userbalance", purse(100'000, 100, 1));
        }
        for (const std::string& asked : takeEmitted()) {
            if (asked.starts_with("userbalance")) receive("userbalance", purse(106'000, 105, 1));
        }
        EXPECT_EQ(sorted(floatsOver(3)), sorted({"+6000", "+5"}));
        EXPECT_EQ(labelAt(kChips), "106K");
        EXPECT_EQ(labelAt(kGold), "105");
        transport_->requests.clear();
        startAgain();
    }
}

TEST_F(AnswerOrdersTest, AnAcceptedNameOrAvatarShowsAtOnceWhateverBecomesOfTheRecord) {
    auto* profile = UserInfoPopup::showWithDataUser(game().getDataUserSelf(), true);
    tap(profile->childOfType<EditBox>());
    stage().focus()->insertText("Bea");
    stage().keyPressed(Key::Return);
    transport_->answer("/modifynickname", R"({"result":"ok"})");
    network().requestModifyThumbnail("thumb002");
    transport_->answer("/modifythumb", R"({"result":"ok"})");
    // The record that each asks for is lost, again and again, until the game stops asking.
    answerOnceUp(*transport_,
                 {{"/userInfo", record("Bea", "thumb002")}, {"/userInfo", record("Bea", "thumb002")}}, 60,
                 [this](float) { step(); });
    EXPECT_THAT(transport_->pending(), IsEmpty());
    EXPECT_TRUE(shows("Bea")) << "The profile";
    back();
    EXPECT_EQ(labelAt(kNickname), "Bea");
    EXPECT_TRUE(shownImage("thumbnail/thumb002"));
    EXPECT_EQ(game().getDataUserSelf().nickname, "Bea");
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
