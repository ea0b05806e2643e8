/*
 * Drives popups, toasts, text balloons, the spinner and the back key by simulated taps and steps
 * of time, and judges them by the texts, images, sounds and log lines they leave. Popup callbacks
 * append to answers_, so one string tells which ran and in what order. Tests of timing look just
 * before and just after a deadline, and swapping the running scene shows what goes with it.
 */
#include "core/CommonPopup.h"
#include "core/CommonProgress.h"
#include "core/CommonTextBalloon.h"
#include "core/CommonToast.h"
#include "core/KeyManager.h"
#include "tests/support/GameTest.h"

namespace baccarat::test {
namespace {

using testing::ElementsAre;

// Outside a popup's frame, so a tap here lands on the background.
constexpr Vec2 kCorner{5, 5};

class Widgets : public GameTest {
protected:
    // Both callbacks are set with or without a close button, so an answer from the wrong one shows
    // in answers_.
    CommonPopup* showPopup(bool hasCloseButton) {
        return CommonPopup::show({.title = "Title",
                                  .text = "Text",
                                  .caption = "Go",
                                  .onOk = [this] { answers_ += "ok "; },
                                  .hasCloseButton = hasCloseButton,
                                  .onClose = [this] { answers_ += "close "; }});
    }

    std::string answers_;
};

TEST_F(Widgets, APopupsBackgroundActsAsItsCloseButtonOrElseAsOk) {
    showPopup(true);
    tap(kScreenCentre);
    EXPECT_TRUE(game().isExistPopUp()) << "The frame keeps the touch from the background";
    tap(kCorner);
    showPopup(false);
    tap(kCorner);
    EXPECT_EQ(answers_, "close ok ");
    EXPECT_FALSE(game().isExistPopUp());
    EXPECT_TRUE(sounds_.empty());
}

TEST_F(Widgets, APopupsCloseButtonClicksBeforeItAnswers) {
    // The callback plays an effect of its own, so the order in sounds_ shows that the click came
    // before the answer.
    CommonPopup::show({.hasCloseButton = true, .onClose = [] { playEffect("game_slot"); }});
    tap(shownImage("popup_btn_close"));
    EXPECT_THAT(sounds_, ElementsAre("sound/effect_button_click.mp3", "sound/effect_game_slot.mp3"));
    EXPECT_FALSE(game().isExistPopUp());
}

TEST_F(Widgets, BadKindsAreReportedByTheStepThatMeetsThem) {
    CommonPopup::show(
        {.text = "Text", .size = static_cast<PopupSize>(3), .teller = static_cast<TellerType>(3)});
    CommonTextBalloon::show("Hello", static_cast<BallonType>(6), kAnchorCentre, kScreenCentre, nullptr);
    for (const char* part : {"Bad Popup Size!!!", "function:setupBg", "Bad teller type!!!",
                             "function:setupContents", "Bad balloon type!!!", "function:getBtnScale9"}) {
        EXPECT_TRUE(logged(part)) << part;
    }
    // A bad kind is logged, but keeps neither widget from showing its text.
    EXPECT_THAT(shownTexts(), ElementsAre("Text", "Hello"));
}

TEST_F(Widgets, APopupThatOkOpensOutlivesTheFirst) {
    // Ok opens the second popup while the first is still answering, so closing the first must not
    // take the newest one instead.
    CommonPopup::show({.text = "First", .caption = "Go", .onOk = [this] { showPopup(true); }});
    EXPECT_THAT(shownTexts(), ElementsAre("First", "Go"));
    tap(shownImage("popup_btn_ok"));
    EXPECT_THAT(shownTexts(), ElementsAre("Title", "Text", "Go"));
    EXPECT_THAT(sounds_, ElementsAre("sound/effect_button_click.mp3"));
}

TEST_F(Widgets, TheBackKeyClosesTheNewestPopupWithoutAnAnswer) {
    runningScene()->add(KeyManager::create(), {})->setBackKeyListener([] { game().removePopUpOne(); });
    const Handle<Node> older = showPopup(false);
    const Handle<Node> newer = showPopup(false);
    back();
    EXPECT_TRUE(older && !newer);
    EXPECT_EQ(answers_, "");

    show(make<Scene>());
    EXPECT_FALSE(game().isExistPopUp()) << "A popup leaves the stack with its scene";
}

TEST_F(Widgets, ANewToastReplacesTheOldAndStaysItsFullTime) {
    CommonToast::show("first");
    step(1);
    CommonToast::show("second", {.image = "no/such/image.png"});
    EXPECT_THAT(shownTexts(), ElementsAre("second"));
    EXPECT_EQ(shownImage("common_toast_base")->position(), Vec2(320, 227));
    // The first toast was 1 s old when replaced. Had its time carried over, the second would end
    // about 1 s from here, not between 1.95 and 2.05 s.
    step(1.95f);
    EXPECT_EQ(toast(), "second");
    step(0.1f);
    EXPECT_EQ(toast(), "");
}

TEST_F(Widgets, AToastOfTwoLinesHasABandThatHoldsThemWithTheRoomOfOne) {
    const auto band = [this] { return runningScene()->child("toast"); };
    // Looks the toast up anew at each call, since the second show replaces it.
    const auto room = [&] { return band()->height() - band()->childOfType<Label>()->height(); };
    CommonToast::show("One line.");
    const float oneLine = band()->height();
    const float roomOfOne = room();
    CommonToast::show("One line.\nAnd another.");
    EXPECT_GT(band()->height(), oneLine);
    EXPECT_GE(room(), roomOfOne);
}

TEST_F(Widgets, AMarqueeHasJustPassedWhenItGoes) {
    CommonToast::show(std::string(100, 'W'), {.marquee = true});
    const Label* line = runningScene()->child("toast")->childOfType<Label>();
    step(9.98f);
    // The line's right end is within 10 of x = 0 at 9.98 s. The toast is gone by 10.03 s, so the
    // pointer must not be used after the next step.
    EXPECT_NEAR(line->position().x + line->width(), 0, 10);
    step(0.05f);
    EXPECT_EQ(toast(), "");
}

TEST_F(Widgets, TheSpinnerBlocksTouchesAndEndsInANewLoginUnlessStopped) {
    showPopup(false);
    CommonProgress::start();
    CommonProgress::start();
    tap(kCorner);
    EXPECT_EQ(answers_, "");
    // One stop undoes both starts.
    CommonProgress::stop();
    EXPECT_FALSE(spinnerShows());
    // Longer than the 32 s that lead to the login below, so a countdown that outlived the stop
    // would show.
    step(40);
    EXPECT_FALSE(runningScene<StandInLogin>());

    CommonProgress::start();
    step(30);
    EXPECT_FALSE(spinnerShows());
    EXPECT_EQ(toast(), desc("desc_toast_network_unstable"));
    step(2);
    EXPECT_TRUE(runningScene<StandInLogin>());
}

TEST_F(Widgets, ABalloonClosesOnATapAndForgetsItsButtonWithItsScene) {
    Button* opener = runningScene()->add(button(""), {});
    const auto open = [&] {
        CommonTextBalloon::show("Hello", BallonType::BottomLeft, kAnchorCentre, kScreenCentre, opener);
    };
    open();
    step(0.5f);
    EXPECT_EQ(CommonTextBalloon::getIsSelectedButtonNode(), opener);
    tap(kScreenCentre);
    EXPECT_FALSE(CommonTextBalloon::getIsExistTextBalloon());

    open();
    // The opener belongs to the scene that goes here, so its pointer must not be handed out
    // afterwards.
    show(make<Scene>());
    EXPECT_EQ(CommonTextBalloon::getIsSelectedButtonNode(), nullptr);
}

}  // namespace
}  // namespace baccarat::test
