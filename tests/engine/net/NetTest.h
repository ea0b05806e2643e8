// A fixture that runs the engine's frames in real time, for tests that wait on real sockets.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/net/SocketTransport.h"

namespace engine {

class NetTest : public testing::Test {
protected:
    using Clock = std::chrono::steady_clock;

    /// False if `done` has not come true within `patience`.
    bool runUntil(const std::function<bool()>& done, Clock::duration patience = std::chrono::seconds(30)) {
        const auto start = Clock::now();
        for (auto last = start; !done();) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto now = Clock::now();
            if (now - start > patience) return false;
            engine_.step(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        return true;
    }

    Platform platform_;
    Engine engine_{{}, platform_};
    std::unique_ptr<Transport> transport_ = makeSocketTransport();
};

}  // namespace engine
