#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "tests/engine/EngineTest.h"

namespace engine::test {
namespace {

using testing::ElementsAreArray;
using testing::FloatEq;
using testing::Pointwise;

using Sound = EngineTest;

struct Started {
    std::vector<std::string> paths;
    std::vector<float> volumes;
};

TEST_F(Sound, EachSoundStartsOnceAFrameAndTogetherTheyShareTheVolumeOfOne) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, float>> asked;
        Started started;
    };
    const Case cases[] = {
        {"copies of one sound", {{"a", 1}, {"a", 0.5f}, {"a", 1}}, {{"a"}, {1}}},
        {"the loudest copy counts", {{"a", 0.3f}, {"a", 0.6f}}, {{"a"}, {0.6f}}},
        {"two sounds at full volume", {{"a", 1}, {"b", 1}, {"a", 1}}, {{"a", "b"}, {0.5f, 0.5f}}},
        {"quiet sounds keep their volume", {{"a", 0.3f}, {"b", 0.2f}}, {{"a", "b"}, {0.3f, 0.2f}}},
        {"the share follows the volumes", {{"a", 1}, {"b", 0.25f}}, {{"a", "b"}, {0.8f, 0.2f}}},
        {"a silent sound takes no share", {{"a", 0}, {"b", 1}}, {{"a", "b"}, {0, 1}}},
        {"too loud is full volume", {{"a", 3}}, {{"a"}, {1}}},
    };
    Audio audio(engine_.files(), false);
    Started started;
    audio.setObserver([&](const std::string& path, float volume) {
        started.paths.push_back(path);
        started.volumes.push_back(volume);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [path, volume] : c.asked) audio.playEffect(path, volume);
        EXPECT_TRUE(started.paths.empty()) << "An effect waits for the end of the frame";
        audio.endFrame();
        EXPECT_THAT(started.paths, ElementsAreArray(c.started.paths));
        EXPECT_THAT(started.volumes, Pointwise(FloatEq(), c.started.volumes));
        started = {};
    }
    audio.endFrame();
    EXPECT_TRUE(started.paths.empty()) << "A frame starts only what it asked for";
}

TEST_F(Sound, TheEngineStartsTheEffectsOfEachFrame) {
    std::vector<std::string> started;
    engine_.audio().setObserver([&](const std::string& path, float) { started.push_back(path); });
    engine_.audio().playEffect("a", 1);
    engine_.audio().playEffect("a", 1);
    engine_.step(0.01f);
    engine_.audio().playEffect("a", 1);
    engine_.step(0.01f);
    EXPECT_THAT(started, ElementsAreArray({"a", "a"}));
}

std::string builtSound(const std::string& name) {
    std::ifstream file(std::string(BACCARAT_RESOURCES_DIR) + "/sound/" + name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool waitUntil(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST_F(Sound, EachCopyOfAnEffectKeepsItsOwnVolumeWhileItPlays) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Audio audio(engine_.files(), true);
    const std::string effect = write("effect.mp3", builtSound("effect_game_slot.mp3"));
    for (const float volume : {1.f, 0.25f, 0.5f}) {
        audio.playEffect(effect, volume);
        audio.endFrame();
    }
    std::vector<int> playing;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel)) {
            playing.push_back(Mix_Volume(channel, -1) * Mix_GetChunk(channel)->volume / MIX_MAX_VOLUME);
        }
    }
    EXPECT_THAT(playing, ElementsAreArray({MIX_MAX_VOLUME, MIX_MAX_VOLUME / 4, MIX_MAX_VOLUME / 2}));
    EXPECT_TRUE(missing().empty());
}

TEST_F(Sound, ChangedMusicFadesTheOldPieceOutBeforeTheNewOneStarts) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Audio audio(engine_.files(), true);
    const std::string music = builtSound("bgm_end.mp3");
    ASSERT_FALSE(music.empty());
    audio.playMusic(write("one.mp3", music), 0.2f);
    ASSERT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 5);

    const auto fadeStarted = std::chrono::steady_clock::now();
    audio.playMusic(write("two.mp3", music), 0.5f);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 5) << "The fade keeps the old volume";
    EXPECT_EQ(audio.musicVolume(), 0.5f);
    audio.endFrame();
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT) << "The new piece waits";

    ASSERT_TRUE(waitUntil([] { return !Mix_PlayingMusic(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - fadeStarted, std::chrono::milliseconds(150));
    audio.endFrame();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(missing().empty());
}

}  // namespace
}  // namespace engine::test
