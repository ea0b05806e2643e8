#include "engine/actions/Scheduler.h"

namespace engine {

void Scheduler::advance(float seconds) {
    ++frame_;
    time_ += seconds;

    // By index and up to the present count: what a callback starts is appended and waits for the next frame.
    for (std::size_t i = 0, count = waits_.size(); i < count; ++i) waits_[i]->advance(seconds);
    std::erase_if(waits_, [](const auto& wait) { return wait->isOver(); });

    for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
        Node* node = nodes_[i].get();
        if (node && node->isRunning()) node->tick(seconds, frame_);
    }
    std::erase_if(nodes_, [](const Handle<Node>& handle) {
        Node* node = handle.get();
        if (node) node->awake_ = node->isRunning() && !node->isIdle();
        return !node || !node->awake_;
    });
}

}  // namespace engine
