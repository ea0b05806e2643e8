/*
 * Lays a line of text out when it is set, so that drawing only walks the result. `layOut` stores
 * for each letter a pointer into the font and a corner, so the font must outlive the label.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/Engine.h"
#include "engine/base/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Font.h"

namespace engine {

BitmapLabel::BitmapLabel(const std::string& text, const std::string& fontFile)
    : text_(text), font_(Engine::get().graphics().bitmapFont(fontFile)) {
    setAnchor(kAnchorCentre);
    layOut();
}

void BitmapLabel::setText(const std::string& text) {
    text_ = text;
    layOut();
}

void BitmapLabel::layOut() {
    if (!font_) return;
    letters_.clear();
    float pen = 0;
    char32_t previous = 0;
    for (std::string_view rest = utf8::prefix(text_, kLongestText); !rest.empty();) {
        const char32_t character = utf8::takeFirst(rest);
        const BitmapFont::Letter* letter = font_->letter(character);
        // A character the font lacks takes no room, and `previous` stays, so its neighbours are
        // kerned as a pair.
        if (!letter) continue;
        // With advances of 10 and 12 and a kerning of -1, the second letter stands at 9 and the
        // width is 21.
        if (!letters_.empty()) pen += font_->kerning(previous, character);
        letters_.push_back({&letter->image, letter->corner + Vec2{pen, 0}});
        pen += letter->advance;
        previous = character;
    }
    setSize({pen, font_->lineHeight()});
}

void BitmapLabel::draw(DrawList& list, const Transform& toScene) {
    const Transform placed = list.snapped(toScene);
    for (const Letter& letter : letters_) {
        list.addImage(*letter.image, placed * Transform::translation(letter.corner), tint());
    }
}

}  // namespace engine
