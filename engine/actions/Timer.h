// Calls back on the game's clock, once or at an interval, until it is stopped or destroyed.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

class Timer {
public:
    /// A timer that runs whatever scene is showing.
    Timer() = default;

    /// A member of `owner`: it waits until that node is in the running scene and ends when it is removed.
    explicit Timer(Node* owner) : owner_(owner) {}

    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starting an armed timer replaces its callback and begins the wait anew.
    void startRepeating(float interval, std::function<void()> callback);
    void startOnce(float delay, std::function<void()> callback);

    void stop();
    bool isArmed() const;

private:
    friend class Scheduler;

    /// Shared with the scheduler, so that a callback may stop, restart or destroy its own timer.
    struct Wait {
        std::function<void()> callback;
        Node* owner;
        unsigned ownerCleanUps;
        double interval;
        bool repeats;
        double elapsed = 0;
        bool stopped = false;

        bool isOver() const;
        void advance(float seconds);
    };

    void start(float seconds, bool repeats, std::function<void()> callback);

    Node* owner_ = nullptr;
    std::shared_ptr<Wait> wait_;
};

}  // namespace engine
