// An invisible layer through which a scene hears the back key.
#pragma once

#include "core/Listener.h"
#include "engine/scene/Scene.h"

namespace baccarat {

class KeyManager : public engine::Layer {
public:
    static KeyManager* create() { return engine::make<KeyManager>(); }

    void setBackKeyListener(Listener<> listener) { backKeyListener_ = std::move(listener); }

private:
    void onExit() override { backKeyListener_ = nullptr; }

    void onKeyReleased(engine::Key key) override {
        if (key == engine::Key::Back) notify(backKeyListener_);
    }

    Listener<> backKeyListener_;
};

}  // namespace baccarat
