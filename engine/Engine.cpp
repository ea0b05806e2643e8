#include "engine/Engine.h"

#include <cassert>

#include <fmt/core.h>
#include <malloc.h>

#include "engine/actions/Scheduler.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataFolder.h"
#include "engine/base/EngineThread.h"
#include "engine/base/UrlText.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

Engine* current = nullptr;

/// A scene leaves most of what it held in holes within the heap, which the C library keeps unless asked.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// The C library keeps the free memory at the top of each thread's heap up to a limit that it raises, as
/// large blocks are freed, towards 64 MB, and trimming gives back only the main heap's. Held low, the limit
/// lets the threads that read and decode files give back what each file took. Holding it holds the size
/// from which a block has pages of its own too, which would otherwise stay where the launch left it: at a
/// picture's size, so that opening a screen reuses the heap for its smaller pieces rather than taking
/// fresh pages for each.
void holdHeapsTrimmed() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
#endif
}

/// Makes the data folder too, if there is to be one.
std::filesystem::path prepareSettingsFile(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return {};
    createPrivateDirectory(dataDir);
    return dataDir / "settings.json";
}

std::string fileUrl(const std::filesystem::path& file) {
    return "file://" +
           percentEncode(std::filesystem::absolute(file).string(), std::string(kUnreservedMarks) + '/');
}

}  // namespace

Engine::Engine(const EngineOptions& options, Platform& platform)
    : platform_(platform),
      files_(std::make_unique<Files>(options.resourcesDir)),
      settings_(std::make_unique<Settings>(prepareSettingsFile(options.dataDir))),
      audio_(std::make_unique<Audio>(*files_, options.sound)),
      graphics_(std::make_unique<Graphics>(*files_)),
      scheduler_(std::make_unique<Scheduler>()),
      stage_(std::make_unique<Stage>()) {
    assert(!current);
    holdHeapsTrimmed();
    current = this;
}

Engine::~Engine() {
    stage_->clear();
    dropPostedTasks();
    current = nullptr;
}

Engine& Engine::get() {
    assert(current);
    return *current;
}

void Engine::openUrl(const std::string& address) {
    const auto page = files_->locate(address);
    platform_.openUrl(page ? fileUrl(*page) : address);
}

void Engine::step(float seconds) {
    if (!framesRunning_ || quitting_) return;
    // A scene that input asked for since the last frame must be running before any message is delivered.
    bool switched = stage_->switchScene();
    runPostedTasks();
    scheduler_->advance(seconds);
    switched = stage_->switchScene() || switched;
    stage_->releaseNodes();
    audio_->endFrame();
    if (switched) returnFreedMemory();
}

}  // namespace engine
