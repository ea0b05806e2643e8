// The splash screen, where every login starts and its outcome is acted on.
#pragma once

#include "core/Ui.h"
#include "core/Views.h"

namespace baccarat {

class LoginScene : public Scene, public LoginView {
public:
    static LoginScene* create() { return make<LoginScene>(); }

    void setupLoginProcessByLogInStstus(LogInStatus status) override;

private:
    void init() override;
    void setupBg();
    void fadeToLobby();

    Sprite* spriteSplash_ = nullptr;
    Sprite* spriteTitle_ = nullptr;
};

}  // namespace baccarat
