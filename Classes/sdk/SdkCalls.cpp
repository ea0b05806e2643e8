/*
 * Logs each reported call by name, then hands name and arguments to the single observer, if one is
 * set. One mutex guards that observer in both functions.
 */
#include "sdk/SdkCalls.h"

#include <mutex>

#include "engine/base/Log.h"

namespace baccarat::sdk {
namespace {

struct Watch {
    std::mutex mutex;
    std::function<void(const Call&)> observer;
};

Watch& watch() {
    static Watch instance;
    return instance;
}

}  // namespace

void setObserver(std::function<void(const Call&)> observer) {
    const std::scoped_lock lock(watch().mutex);
    watch().observer = std::move(observer);
}

void report(std::string name, std::vector<std::string> arguments) {
    // The name must be logged before it is moved into the Call.
    engine::log::debug("SDK call: {}", name);
    // The observer runs under this lock, so it must not call report or setObserver itself:
    // std::mutex is not recursive.
    const std::scoped_lock lock(watch().mutex);
    if (watch().observer) watch().observer({std::move(name), std::move(arguments)});
}

}  // namespace baccarat::sdk
