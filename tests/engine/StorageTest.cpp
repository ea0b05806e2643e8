/*
 * Checks what the engine keeps on disk and how it plays sound when something is wrong. The
 * settings tests write through one Settings and read through a second one on the same file, so a
 * value has to have reached the disk to be seen. The file tests try paths that lead out of the
 * root folder. The sound tests choose SDL's audio driver by a hint, which has to be set before
 * Audio is made.
 */
#include <chrono>
#include <limits>
#include <thread>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "tests/engine/EngineTest.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

constexpr Setting<bool> kFlag{"flag"};
constexpr Setting<int> kCount{"count", 7};
constexpr Setting<std::int64_t> kTime{"time"};
constexpr Setting<float> kVolume{"volume", 0.5f};
constexpr Setting<std::string> kName{"name", "nobody"};

class Storage : public EngineTest {
protected:
    fs::path file_ = resources_.path() / "settings.json";
};

TEST_F(Storage, SettingsAreOnDiskAtOnceForTheirOwnerOnly) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The last byte is not valid UTF-8 and still has to come back unchanged.
    const std::string name("庄 \"a\"\n\0\xFF", 10);
    Settings settings(file_);
    EXPECT_EQ(settings.get(kName), "nobody");
    settings.set(kFlag, true);
    settings.set(kCount, -3);
    // Too large for 32 bits, so it shows that the full width is kept.
    settings.set(kTime, 1'800'000'000'000);
    settings.set(kVolume, 1);
    settings.set(kName, name);

    const Settings restarted(file_);
    EXPECT_TRUE(restarted.get(kFlag));
    EXPECT_EQ(restarted.get(kCount), -3);
    EXPECT_EQ(restarted.get(kTime), 1'800'000'000'000);
    EXPECT_EQ(restarted.get(kVolume), 1);
    EXPECT_EQ(restarted.get(kName), name);
    // The key holds a string; asked for as a number, it gives the default.
    EXPECT_EQ(restarted.get(Setting<int>{kName.key, 7}), 7);
    EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, ANumberThatJsonCannotHoldDoesNotCostTheOtherSettings) {
    Settings settings(file_);
    settings.set(kName, "kept");
    // JSON has no way to write NaN. The name set before it must still be readable from the file.
    settings.set(kVolume, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Settings(file_).get(kName), "kept");
}

TEST_F(Storage, EachDamagedSettingsFileIsSetAside) {
    // The first content lacks its closing brace, the second is valid JSON but no object. Both give
    // the defaults, and the second gets a new name because the first copy is still there.
    for (const auto& [content, aside] : {std::pair{R"({"count": 1)", ".damaged"}, {"[]", ".damaged2"}}) {
        write("settings.json", content);
        Settings settings(file_);
        EXPECT_EQ(settings.get(kCount), 7);
        settings.set(kCount, 2);
        EXPECT_EQ(Settings(file_).get(kCount), 2);
        EXPECT_EQ(readFile(file_.string() + aside), content);
    }
}

TEST_F(Storage, NoPathLeavesTheResources) {
    write("secret", "outside");
    write("inner/a/text", "inside");
    Files files(resources_.path() / "inner");
    EXPECT_EQ(files.read("a/text"), "inside");
    // Two ways up out of the root, one of them through a folder that exists; a folder instead of a
    // file; a name with a zero byte, which a C function would cut to the existing "a/text"; and an
    // absolute path.
    for (const std::string& path :
         {std::string("../secret"), std::string("a/../../secret"), std::string("a"),
          std::string("a/text\0.png", 11), (resources_.path() / "secret").string()}) {
        EXPECT_FALSE(files.read(path)) << path;
        EXPECT_TRUE(files.missing().contains(path));
    }
}

using Sound = EngineTest;

TEST_F(Sound, WithoutADeviceTheGameIsSilentAndStillKeepsTrack) {
    // The override priority puts the hint above an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none-such", SDL_HINT_OVERRIDE);
    Audio audio(engine_.files(), true);
    std::vector<std::string> played;
    audio.setObserver([&](const std::string& path, float) { played.push_back(path); });
    audio.playEffect("absent.mp3", 1);
    audio.endFrame();
    const auto old = audio.playMusic(write("one.mp3", ""), 1);
    const auto current = audio.playMusic(write("two.mp3", ""), 0.5f);
    audio.pauseAll();
    audio.resumeAll();
    // Stopping music that has been replaced leaves the current one alone, so the volume is still
    // 0.5.
    audio.stop(old);
    EXPECT_EQ(audio.musicVolume(), 0.5f);
    audio.stop(current);
    EXPECT_EQ(audio.musicVolume(), 0);
    // The observer hears of every sound asked for, even one whose file is absent.
    EXPECT_THAT(played, ElementsAre("absent.mp3", "one.mp3", "two.mp3"));
    EXPECT_THAT(missing(), ElementsAre("absent.mp3"));
}

TEST_F(Sound, DamagedSoundsAreReported) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Audio audio(engine_.files(), true);
    audio.playEffect(write("effect.mp3", "not a sound"), 1);
    audio.endFrame();
    audio.playMusic(write("music.mp3", "not a sound"), 1);
    // Each is reported once it has been read, off the game's thread.
    for (int frame = 0; frame < 500 && missing().size() < 2; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio.endFrame();
    }
    EXPECT_THAT(missing(), ElementsAre("effect.mp3", "music.mp3"));
}

}  // namespace
}  // namespace engine::test
