/*
 * Builds one inbox row from the message it holds. On init the variant is visited, and the setup
 * overload for its type lays out the background, icon, texts and button around the row's centre. A
 * notice gets a button only if it has a link, which is checked before it opens. A present's button
 * just notifies a listener, so claiming it and removing the row are left to the owner.
 */
#include "lobby/MessageCell.h"

#include <algorithm>
#include <cctype>

#include "core/Language.h"
#include "lobby/PropertyArt.h"

namespace baccarat {
namespace {

// Refers to strings inside the notice without copying them, so it must not outlive that notice.
struct NoticeTexts {
    const std::string& title;
    const std::string& detail;
};

NoticeTexts textsOf(const DataNotice& notice) {
    const std::string language = languageCode();
    if (language == kSimplifiedChinese) return {notice.titleZh, notice.detailZh};
    if (language == kTraditionalChinese) return {notice.titleZht, notice.detailZht};
    if (language == kJapanese) return {notice.titleJa, notice.detailJa};
    // Any language without its own fields gets these.
    return {notice.title, notice.detail};
}

bool isWebAddress(std::string link) {
    // The unsigned char matters: std::tolower is undefined for negative values, which bytes beyond
    // ASCII can have as plain char.
    std::ranges::transform(link, link.begin(), [](unsigned char c) { return std::tolower(c); });
    return link.starts_with("http://") || link.starts_with("https://");
}

/// The link comes from the server, and any other kind could open a local file or start a program.
void openLink(const std::string& link) {
    if (!isWebAddress(link)) return log::warning("A notice's link is not a web address");
    Engine::get().openUrl(link);
}

}  // namespace

void MessageCell::init() {
    // The generic lambda is instantiated for each type in the variant, so a new message type needs
    // its own setup overload to compile.
    std::visit([this](const auto& message) { setup(message); }, message_);
}

void MessageCell::setup(const DataNotice& notice) {
    setupBg("ui/inbox/inbox_bg_small_notification.png");
    setupMark("ui/inbox/inbox_icon_notification.png", 1);
    const NoticeTexts texts = textsOf(notice);
    setupLabels(texts.title, texts.detail, {174, 42, 16});
    if (!notice.link.empty()) {
        setupButton("ui/inbox/inbox_btn_view.png", "desc_inbox_view",
                    [link = notice.link] { openLink(link); });
    }
}

void MessageCell::setup(const DataPresent& present) {
    setupBg("ui/inbox/inbox_bg_small_present.png");
    // A present of unknown type loses only its icon. The row still gets its texts and can be
    // claimed.
    if (const PropertyArt* art = artOf(present.type)) {
        setupMark(art->icon, art->inboxScale);
    } else {
        log::warning("Bad present type");
    }
    setupLabels(present.title, present.detail, {0, 107, 174});
    // The listener is looked up at the press and not captured now, because the popup sets it only
    // after creating the row.
    setupButton("ui/inbox/inbox_btn_claim.png", "desc_inbox_claim",
                [this] { notify(presentReceiveListener_); });
}

void MessageCell::setupBg(const std::string& image) {
    addBackground(*this, image);
}

void MessageCell::setupMark(const std::string& image, float scale) {
    add(scaled(scale, sprite(image)), centre() + Vec2{-221, 2});
}

void MessageCell::setupLabels(const std::string& title, const std::string& detail, Color outline) {
    add(anchored(kAnchorLeft, label(title, {.size = 35, .outline = {outline, 3}})),
        centre() + Vec2{-162, 17});
    add(anchored(kAnchorLeft, label(detail, {.font = Font::Regular, .size = 20})),
        centre() + Vec2{-162, -16});
}

void MessageCell::setupButton(const std::string& image, std::string_view titleKey, Listener<> action) {
    Button* rowButton = add(stillButton(image), centre() + Vec2{200, -25});
    rowButton->setTitle(desc(titleKey), TextStyle{.size = 22});
    rowButton->onPress(thenClick(std::move(action)));
}

}  // namespace baccarat
