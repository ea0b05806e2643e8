/*
 * Lays a dark button over the whole screen, with a strip of faces and ready-made phrases on top. A
 * tap on one of them goes through send to the server, and the layer then closes; a tap on the dark
 * part closes it without sending.
 */
#include "panels/EmoticonLayer.h"

#include "core/Avatar.h"
#include "core/GameManager.h"
#include "core/Views.h"
#include "model/Chat.h"
#include "net/NetworkManager.h"

namespace baccarat {

EmoticonLayer* EmoticonLayer::show() {
    return showCentred(make<EmoticonLayer>());
}

void EmoticonLayer::removeSelf() {
    run(removal());
}

void EmoticonLayer::init() {
    setSize(kDesignSize);
    setupBg();
    setupEmoticons();
    setupTextChat();
}

void EmoticonLayer::setupBg() {
    add(stillButton(kDarkImage), centre())->onPress([this] { removeSelf(); });
    // The strip takes its own touches, or else a tap between the faces would reach the dark button
    // and close the layer.
    add(stillButton("ui/emoticon/emoticon_bg.png"), {387, 137})->onPress([] { log::debug("배경 터치"); });
}

void EmoticonLayer::setupEmoticons() {
    for (std::size_t i = 0; i < kEmoticonIds.size(); ++i) {
        const std::string_view id = kEmoticonIds[i];
        Button* face = scaled(0.8f, button(avatarPath(game().getDataUserSelf().thumbnailId, id)));
        add(face, {233 + 111 * i, 186})->onPress([this, id] { send(EmoChatType::Emoticon, id); });
    }
}

void EmoticonLayer::setupTextChat() {
    const TextStyle style{.font = Font::Regular, .size = 20, .color = kBlack};
    for (std::size_t i = 0; i < kTextChats.size(); ++i) {
        const std::string_view id = kTextChats[i].id;
        // The boxes fill columns of two, from the top down: index 3 is in column 1, row 1, at x
        // 262 + 137 = 399 and y 92 - 46 = 46.
        Button* box =
            add(button("ui/emoticon/emoticon_bg_chat_box.png"), {262 + 137 * (i / 2), 92 - 46 * (i % 2)});
        box->setTitle(game().getEmoChatText(std::string(id)), style);
        box->onPress([this, id] { send(EmoChatType::Text, id); });
    }
}

// The choice shows on the sender's seat only when the server sends it back.
void EmoticonLayer::send(EmoChatType type, std::string_view chatId) {
    // Without a table there is no seat to show the choice on, so nothing is sent and the layer
    // stays open.
    if (!runningScene<TableView>()) return;
    network().emitEmoChat(type, std::string(chatId));
    playEffect("game_emoticon");
    removeSelf();
}

}  // namespace baccarat
