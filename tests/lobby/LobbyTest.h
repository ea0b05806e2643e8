// A fixture with a connected player who has seen the tutorial, and short ways to look at the lobby.
#pragma once

#include <string>
#include <vector>

#include "core/SettingKeys.h"
#include "lobby/LobbyScene.h"
#include "tests/support/GameTest.h"

namespace baccarat::test {

// Where the lobby's counters stand, and its boxes.
inline constexpr Vec2 kChips{284, 1094};
inline constexpr Vec2 kGold{438, 1094};
inline constexpr Vec2 kDoubleItems{284, 1038};
inline constexpr Vec2 kFreeBox{464, 60};
inline constexpr Vec2 kMissionBox{582, 60};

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

    /// What the game holds before a purchase that the server may refuse: more gold than the server has.
    static void holdAsTheGameThinks() {
        DataUser self = game().getDataUserSelf();
        self.balance = 5'000;
        self.gold = 100;
        self.doubleItems = 1;
        self.missionPoints = 10;
        game().setDataUserSelf(self);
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

    /// The text of the label that stands at `place`, such as a counter's figure.
    std::string labelAt(Vec2 place) {
        for (const Node* node : shownNodes()) {
            if ((node->position() - place).length() <= 10 && dynamic_cast<const Label*>(node)) {
                return node->content().text;
            }
        }
        return "no label";
    }

    /// The text at the foot of a box.
    std::string caption(Vec2 box) { return labelAt(box + Vec2{0, -38}); }

    /// The gains that float over the counters.
    std::vector<std::string> gains() {
        std::vector<std::string> floating = shownTexts();
        std::erase_if(floating, [](const std::string& text) { return !text.starts_with('+'); });
        return floating;
    }

    LobbyScene* lobby_ = nullptr;
};

}  // namespace baccarat::test
