/*
 * Shows the avatars as a grid that scrolls sideways and snaps to whole pages, with a row of dots
 * for the page in view. A tap goes to choose(), which remembers the avatar's id, moves the check
 * mark and redresses the cells; nothing is sent until the apply button is pressed. The scroll view
 * must exist before the cells and the check mark, which are its children.
 */
#include "profile/ThumbnailEditPopup.h"

#include <cmath>

#include "core/Avatar.h"
#include "core/CommonImages.h"
#include "core/KvUtils.h"
#include "model/Chat.h"
#include "net/NetworkManager.h"

namespace baccarat {
namespace {

constexpr int kColumns = 3;
constexpr int kCellsPerPage = 9;
// Whole pages only: 18 avatars make 2, and a nineteenth would get neither scrolling room nor a
// dot.
constexpr int kPages = static_cast<int>(kThumbnailIds.size()) / kCellsPerPage;
constexpr Size kPageSize{512, 508};

constexpr float kNormalScale = 0.85f;
constexpr float kChosenScale = 0.95f;
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kSnapSeconds = 1;
constexpr float kDotPitch = 28;

// Index 13 is cell 4 of page 1, in column 1 and row 1: x = 512 + 113 + 143 = 768 and y = 390 - 156
// = 234.
Vec2 platePosition(int index) {
    const int page = index / kCellsPerPage;
    const int cell = index % kCellsPerPage;
    return Vec2{kPageSize.width * page, 0} +
           Vec2{113 + 143 * (cell % kColumns), 390 - 156 * (cell / kColumns)};
}

// Running actions are stopped before the scale is set, or a pulse still under way would go on to
// overwrite it.
void dress(const ThumbnailSet& cell, const std::string& plate, Face face, float scale) {
    KvUtils::setSpriteImage(cell.spriteBg, plate);
    cell.spriteBg->setScale(scale);
    cell.btnThumbnail->stopAllActions();
    cell.btnThumbnail->setImage(avatarImage(cell.thumbId, face));
    cell.btnThumbnail->setScale(scale);
}

}  // namespace

void ThumbnailEditPopup::init() {
    setupBg();
    setupTitle("desc_avatar_title");
    setupButtonExit()->setPosition({width() - 29, height() - 30});
    setupScrollView();
    setupThumbnailLayers();
    setupMarkSelect();
    setupButtonOk();
    setupMarkCurrentLayer();
}

void ThumbnailEditPopup::setupBg() {
    Popup::setupBg(PopupSize::Middle);
    add(sprite("ui/player_profile/player_profile_avatar_bottom_box.png"), {width() / 2, 57});
}

void ThumbnailEditPopup::setupScrollView() {
    scrollView_ = add(make<ScrollView>(ScrollDirection::Horizontal, kPageSize), {12, 164});
    scrollView_->setInnerSize({kPages * kPageSize.width, kPageSize.height});
    scrollView_->setBounce(true);
    scrollView_->setListener([this](ScrollEvent event) {
        if (event == ScrollEvent::Released || event == ScrollEvent::AutoScrollEnded) snapToPage();
    });
}

void ThumbnailEditPopup::setupThumbnailLayers() {
    for (const std::string_view id : kThumbnailIds) {
        // The number of cells so far is the index of the new one, so the cell must be stored after
        // its position is worked out.
        const Vec2 position = platePosition(static_cast<int>(thumbnailSets_.size()));
        const ThumbnailSet cell{
            .spriteBg = scrollView_->add(sprite(kAvatarPlate), position),
            .btnThumbnail = scrollView_->add(stillButton(avatarImage(id)), position + Vec2{0, 19}),
            .thumbId = std::string(id)};
        // Captured by value: a reference to the local cell would dangle, and one into the vector
        // could too as it grows.
        cell.btnThumbnail->onRelease(thenClick([this, cell] { choose(cell); }));
        thumbnailSets_.push_back(cell);
    }
    resetThumbnailToNormal();
}

void ThumbnailEditPopup::setupMarkSelect() {
    markSelect_ = scrollView_->add(hidden(sprite("ui/common/common_check_avatar.png")), kPageSize.centre());
}

void ThumbnailEditPopup::setupButtonOk() {
    Button* apply = add(stillButton("ui/common/common_btn_apply.png"), {width() / 2, 58});
    apply->setTitle(desc("desc_avatar_apply"), TextStyle{.size = 37, .color = kButtonInk});
    apply->onPress(thenClick([this] {
        // With nothing chosen, the button just closes the popup.
        if (!thumbIdSelected_.empty()) network().requestModifyThumbnail(thumbIdSelected_);
        removeSelf();
    }));
}

void ThumbnailEditPopup::setupMarkCurrentLayer() {
    for (int page = 0; page < kPages; ++page) {
        // The first dot stands half a pitch left of the centre, which centres the row for two
        // pages; another number of pages needs another offset.
        markLayers_.push_back(add(sprite("ui/player_profile/player_profile_avatar_page_circle.png"),
                                  {width() / 2 - 14 + kDotPitch * page, 147}));
    }
    updateMarkCurrentLayer(0);
}

void ThumbnailEditPopup::choose(const ThumbnailSet& cell) {
    thumbIdSelected_ = cell.thumbId;
    markSelect_->setPosition(cell.btnThumbnail->position() + Vec2{38, -51});
    markSelect_->setVisible(true);
    // Every cell is reset before the chosen one is dressed; the other way round, the choice would
    // lose its look at once.
    resetThumbnailToNormal();
    dress(cell, "ui/user/user_bg_select.png", Face::Winning, kChosenScale);
    cell.btnThumbnail->run(
        sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, kChosenScale)));
}

void ThumbnailEditPopup::resetThumbnailToNormal() {
    for (const ThumbnailSet& cell : thumbnailSets_) dress(cell, kAvatarPlate, Face::Calm, kNormalScale);
}

void ThumbnailEditPopup::snapToPage() {
    // The inner node moves left as the pages advance. At x = -300 the sum is 0.586 - 0.5, rounded
    // up to page 1; at x = -256 it is exactly 0, so page 0. Far past the end, at x = -800, it
    // gives page 2, which does not exist, and the view is left alone.
    const Vec2 now = scrollView_->inner()->position();
    // The nearest page; exactly halfway, the earlier one.
    const float page = std::ceil(-now.x / kPageSize.width - 0.5f);
    if (page < 0 || page >= kPages) return;
    updateMarkCurrentLayer(static_cast<int>(page));
    // The end of a snap is an event too, and must not start another.
    const Vec2 rest{-page * kPageSize.width, now.y};
    if (rest != now) scrollView_->scrollTo(rest, kSnapSeconds);
}

void ThumbnailEditPopup::updateMarkCurrentLayer(int page) {
    lightPageDot(markLayers_, page);
}

}  // namespace baccarat
