/*
 * Drags and taps the avatar popup as a finger would, then checks the resting page, the lit page
 * mark, the chosen face and the request left waiting in the transport.
 */
#include "profile/ThumbnailEditPopup.h"
#include "tests/support/GameTest.h"

namespace baccarat::test {
namespace {

class AvatarPicker : public GameTest {
protected:
    /// The page whose mark is lit.
    int litPage() {
        std::vector<int> opacities;
        for (const Node* node : shownNodes()) {
            if (node->content().image.ends_with("page_circle.png")) opacities.push_back(node->opacity());
        }
        EXPECT_THAT(opacities, testing::UnorderedElementsAre(76, 255));
        // Marks come in page order, so the opacity of the first tells which of the two pages is
        // lit.
        return opacities.at(0) == 255 ? 0 : 1;
    }

    // Opens the popup as the fixture is built, so a test starts with it on screen.
    ScrollView* pages_ = ThumbnailEditPopup::show()->childOfType<ScrollView>();
};

TEST_F(AvatarPicker, SnapsToTheNearestPageAndThenRests) {
    // Each pull starts from the page the last one left. Pages are 512 wide: a pull of exactly
    // half, 256, falls to the first page from either side, and pulls beyond an end spring back.
    for (const auto& [pull, page] :
         {std::pair{-200, 0}, {-256, 0}, {-300, 1}, {-300, 1}, {255, 1}, {256, 0}, {400, 0}}) {
        const Vec2 finger = kScreenCentre;
        stage().touchBegan(finger);
        stage().touchEnded(finger + Vec2{pull, 0});
        step(2);
        EXPECT_EQ(pages_->inner()->position(), Vec2(-512 * page, 0)) << pull;
        EXPECT_EQ(litPage(), page) << pull;
        EXPECT_FALSE(pages_->inner()->hasActions()) << pull;
    }
    EXPECT_FALSE(shownImage("common_check_avatar")) << "A drag chooses nothing";
}

TEST_F(AvatarPicker, LightsAndSendsOnlyTheLastChoice) {
    tap(shownImage("thumb002"));
    tap(shownImage("thumb009"));
    step(1);
    // The earlier choice must return to its plain face when another is tapped.
    EXPECT_TRUE(shownImage("thumb002_emoticon_000"));
    const Node* chosen = shownImage("_emoticon_004");
    ASSERT_EQ(chosen, shownImage("thumb009"));
    EXPECT_EQ(shownImage("common_check_avatar")->position(), Vec2(399 + 38, 97 - 51));

    tap(shownImage("common_btn_apply"));
    EXPECT_THAT(transport_->pending(), testing::ElementsAre(testing::EndsWith("thumbid=thumb009")));
    EXPECT_FALSE(game().isExistPopUp());
}

TEST_F(AvatarPicker, ApplyingNoChoiceJustCloses) {
    tap(shownImage("common_btn_apply"));
    EXPECT_THAT(transport_->pending(), testing::IsEmpty());
    EXPECT_FALSE(game().isExistPopUp());
}

}  // namespace
}  // namespace baccarat::test
