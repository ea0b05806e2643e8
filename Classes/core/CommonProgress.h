// The spinner that blocks touches while the game waits for the server. Left running, it ends in a new login.
#pragma once

namespace baccarat {

class CommonProgress {
public:
    CommonProgress() = delete;

    /// How long it waits for the server before it logs in again.
    static constexpr float kTimeOutSeconds = 30;

    static void start();
    static void stop();
    static bool isShowing();
};

}  // namespace baccarat
