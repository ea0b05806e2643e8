/*
 * Keeps tasks in one locked list, which is taken out whole before any of them runs or is
 * destroyed. The lock is free by then, so a task may itself post without a deadlock, and what it
 * posts lands in the new list.
 */
#include "engine/base/EngineThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

Queue& queue() {
    // Never destroyed: a worker may still post while the process ends.
    static auto* const instance = new Queue;
    return *instance;
}

std::vector<std::function<void()>> takeTasks() {
    const std::scoped_lock lock(queue().mutex);
    return std::exchange(queue().tasks, {});
}

}  // namespace

void postToEngineThread(std::function<void()> task) {
    const std::scoped_lock lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

void runPostedTasks() {
    for (const auto& task : takeTasks()) task();
}

void dropPostedTasks() {
    takeTasks();
}

}  // namespace engine
