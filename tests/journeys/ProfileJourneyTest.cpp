#include "core/Ui.h"
#include "tests/journeys/Journey.h"

namespace baccarat::test {
namespace {

using testing::IsSupersetOf;

constexpr char kNickname[] = "百家乐の達人";

class ProfileJourney : public Journey {
protected:
    void SetUp() override { start(); }

    void start() {
        launchKept();
        reachLobby();
    }

    /// Taps an image and lets the server answer.
    void press(const std::string& image) {
        tapImage(image);
        settle();
    }

    void settle() {
        driver_->step(0.2f);
        ASSERT_TRUE(stepUntil([&] { return !isBusy(); }));
    }

    void openProfile() {
        driver_->tap({73, 1071});
        ASSERT_TRUE(stepUntil([&] { return findClass("UserInfoPopup") && !isBusy(); }));
    }

    void enterName(const std::string& name) {
        press("btn_edit_name");
        ASSERT_TRUE(driver_->type(name));
    }

    /// The texts of the rows of a class, row by row.
    std::vector<std::vector<std::string>> rows(const std::string& className) const {
        std::vector<std::vector<std::string>> found;
        for (const ShownNode& shown : driver_->tree()) {
            if (shown.className != className) continue;
            found.emplace_back();
            for (const auto& part : shown.node->children()) {
                if (!part->content().text.empty()) found.back().push_back(part->content().text);
            }
        }
        return found;
    }
};

TEST_F(ProfileJourney, ANewNameAndAvatarShowInTheLobbyAndAreKept) {
    openProfile();
    enterName("TheDealer");
    settle();
    EXPECT_TRUE(findText(desc("desc_toast_bad_words")));
    EXPECT_FALSE(findText("TheDealer"));
    enterName(kNickname);
    settle();
    EXPECT_TRUE(findText(desc("desc_toast_success")));

    press("btn_edit_thumbnail");
    driver_->drag({520, 600}, {120, 600}, 0.3f);
    driver_->step(1.5f);
    press("thumb016");
    press("common_btn_apply");
    EXPECT_FALSE(findClass("ThumbnailEditPopup"));
    EXPECT_GT(findImage("thumb016")->depth, findClass("UserInfoPopup")->depth);
    press("popup_btn_close");
    EXPECT_TRUE(findImage("thumb016"));

    start();
    EXPECT_TRUE(findImage("thumb016"));
    openProfile();
    EXPECT_TRUE(findText(kNickname));
}

TEST_F(ProfileJourney, AProfileClosedBeforeItsNewNameIsConfirmedStaysClosed) {
    openProfile();
    enterName(kNickname);
    ASSERT_TRUE(isBusy());
    driver_->back();
    settle();
    EXPECT_TRUE(findText(desc("desc_toast_success")));
    EXPECT_FALSE(findClass("UserInfoPopup"));
    openProfile();
    EXPECT_TRUE(findText(kNickname));
}

TEST_F(ProfileJourney, GoldFromTheStoreBuysChipsAndItemsThatAreKept) {
    const server::Purse before = purse();
    press("lobby_btn_shop");
    press("small_chip_2");
    EXPECT_TRUE(findText(desc("desc_popup_gold_title")));
    press("popup_btn_ok");

    press("small_gold_2");
    EXPECT_TRUE(stepUntil([&] { return findText(desc("desc_toast_purchase_success")).has_value(); }));
    settle();
    for (const char* product : {"small_chip_2", "icon_item1", "icon_item2", "icon_item2"}) press(product);
    EXPECT_THAT(rows("ShopButton"),
                IsSupersetOf(std::vector<std::vector<std::string>>{{"24", "2"}, {"22", "3"}}));
    press("popup_btn_close");

    start();
    const Amount gold = before.gold + 419 - 228 - 24 - 2 * 22;
    EXPECT_EQ(purse().gold, gold);
    EXPECT_EQ(purse().chips, before.chips + 50'000);
    openProfile();
    EXPECT_THAT(texts(), IsSupersetOf<std::string>({"100K", std::to_string(gold), "2", "3"}));
}

}  // namespace
}  // namespace baccarat::test
