// A fixture with a connected player who has seen the tutorial, and short ways to look at the lobby.
#pragma once

#include <string>
#include <vector>

#include "core/SettingKeys.h"
#include "lobby/LobbyScene.h"
#include "tests/support/GameTest.h"

namespace baccarat::test {

class LobbyTest : public GameTest {
protected:
    void SetUp() override {
        connect();
        settings().set(setting::kShowedTutorial, true);
        settings().set(setting::kSentAdvertisingId, true);
    }

    /// What the lobby sends and plays on entering is forgotten.
    void enterLobby() {
        lobby_ = show(LobbyScene::create());
        step();
        takeEmitted();
        sounds_.clear();
    }

    static void setOwn(Amount DataUser::*property, Amount amount) {
        DataUser player = game().getDataUserSelf();
        player.*property = amount;
        game().setDataUserSelf(player);
    }

    template <class T>
    static T* onScene() {
        return runningScene()->childOfType<T>();
    }

    bool shows(const std::string& content) { return std::ranges::count(shownTexts(), content) > 0; }

    /// The topmost node that shows exactly this text, or null.
    Node* shownText(const std::string& content) {
        Node* topmost = nullptr;
        for (Node* node : shownNodes()) {
            if (node->content().text == content) topmost = node;
        }
        return topmost;
    }

    LobbyScene* lobby_ = nullptr;
};

}  // namespace baccarat::test
