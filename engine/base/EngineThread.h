// Hands work from any thread to the one that runs the frames.
#pragma once

#include <functional>

namespace engine {

/// `task` runs at the start of the next frame, after those posted before it.
void postToEngineThread(std::function<void()> task);

/// Runs what has been posted so far; what that posts waits for the next call.
void runPostedTasks();

void dropPostedTasks();

}  // namespace engine
