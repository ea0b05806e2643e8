// A fixture with the real engine and resources, an empty scene, English texts and a fake network.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/HostBridge.h"
#include "core/Ui.h"
#include "core/Views.h"
#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "net/NetworkManager.h"
#include "sdk/SdkCalls.h"
#include "tests/support/FakeTransport.h"
#include "tools/drive/Playing.h"

namespace baccarat::test {

struct FakeHost : HostBridge {
    std::string deviceId() override { return "me"; }
    std::string appVersion() override { return version; }
    std::string languageCode() override { return language; }
    std::string advertisingId() override { return "advertising-id"; }
    void purchase(const std::string& productId) override { purchases.push_back(productId); }

    std::string version = "1.0.0";
    std::string language = "en_US";
    std::vector<std::string> purchases;
};

struct FakePlatform : Platform {
    void openUrl(const std::string& url) override { urls.push_back(url); }
    void startTextInput(const Rect&) override { takingText = true; }
    void stopTextInput() override { takingText = false; }

    std::vector<std::string> urls;
    bool takingText = false;
};

/// The scenes that `Screens` opens in place of the real ones.
class StandInLogin : public Scene {};
class StandInLobby : public Scene {};

class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    Stage& stage() { return engine_.stage(); }

    /// Makes a scene the running one at once.
    template <class T>
    T* show(T* scene) {
        stage().replaceScene(scene);
        stage().switchScene();
        return scene;
    }

    /// Runs frames of 1/60 s: at least one.
    void step(float seconds = 0);

    // As a player would, with a frame after each move.
    void tap(Vec2 point);
    void tap(const Node* node);
    void drag(Vec2 from, Vec2 to, float seconds);
    void back();

    /// Logs in as "me" and opens the socket; the running scene stays. Nothing sent so far is remembered.
    void connect();

    /// A socket event from the server.
    void receive(const std::string& event, const std::string& argument = "{}");

    /// The events sent since this was last asked, each as its name, a space and its argument.
    std::vector<std::string> takeEmitted();

    // What shows in the running scene, in drawing order.
    std::vector<Node*> shownNodes() { return allShown<Node>(); }
    std::vector<std::string> shownTexts();

    /// The topmost node that shows an image whose path holds `part`, or null.
    Node* shownImage(const std::string& part);

    /// Empty when no toast shows.
    std::string toast();
    bool spinnerShows();

    /// Whether a line so far, of any level, holds `part`.
    bool logged(const std::string& part) const;

    FakeHost host_;
    FakePlatform platform_;
    std::vector<std::string> log_;
    std::vector<std::string> sounds_;
    std::vector<sdk::Call> sdkCalls_;
    int shopsOpened_ = 0;
    std::vector<DataUser> profilesOpened_;
    Engine engine_;
    std::shared_ptr<FakeTransport> transport_ = std::make_shared<FakeTransport>();
};

}  // namespace baccarat::test
