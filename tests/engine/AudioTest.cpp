#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Ramp.h"
#include "engine/audio/Voices.h"
#include "tests/engine/EngineTest.h"

namespace engine::test {
namespace {

using testing::Each;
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

TEST(Voices, EachCopyOfAnEffectKeepsItsOwnVolumeWhileItPlays) {
    Voices voices;
    const std::vector<float> sound(3000, 1);
    std::vector<float> heard;
    for (const float volume : {1.f, 0.25f, 0.5f, 0.f}) {
        if (volume > 0) voices.start(sound, volume);
        std::vector<float> block(1000);
        voices.mixInto(block.data(), block.size());
        EXPECT_THAT(block, Each(FloatEq(block.front())));
        heard.push_back(block.front());
    }
    EXPECT_THAT(heard, Pointwise(FloatEq(), {1.f, 1.25f, 1.75f, 0.75f}));
}

TEST(Voices, ASoundThatFindsEveryVoiceTakenIsDropped) {
    Voices voices;
    const std::vector<float> sound(10, 1);
    for (int copy = 0; copy <= Voices::kMost; ++copy) voices.start(sound, 1);
    std::vector<float> block(20);
    voices.mixInto(block.data(), block.size());
    EXPECT_EQ(block.front(), Voices::kMost);
    EXPECT_EQ(block.back(), 0);
    voices.start(sound, 1);
    std::ranges::fill(block, 0.f);
    voices.mixInto(block.data(), block.size());
    EXPECT_EQ(block.front(), 1) << "An ended sound frees its voice";
}

/// The gain of each frame, through a stereo signal of ones handed over in blocks of uneven sizes.
std::vector<float> ramped(Ramp& ramp, int frames) {
    std::vector<float> gains;
    for (int block = 1; static_cast<int>(gains.size()) < frames; block = block * 3 % 1024) {
        const auto size = static_cast<std::size_t>(std::min(block, frames - static_cast<int>(gains.size())));
        std::vector<float> samples(2 * size, 1);
        ramp.apply(samples.data(), size, 2);
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            EXPECT_EQ(samples[i], samples[i + 1]) << "Both sides together";
            gains.push_back(samples[i]);
        }
    }
    return gains;
}

TEST(Ramp, ReachesEachLevelInAStraightLineWithoutAStep) {
    struct Case {
        const char* what;
        float from;
        float to;
        int frames;
    };
    const Case cases[] = {
        {"a mute", 0.2f, 0, 220},   {"an unmute", 0, 0.2f, 220}, {"a return from the background", 0, 1, 220},
        {"a fade", 0.2f, 0, 10584}, {"one frame", 1, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ramp ramp(c.from);
        ramp.moveTo(c.to, c.frames);
        const std::vector<float> gains = ramped(ramp, c.frames + 100);
        const float step = std::abs(c.to - c.from) / static_cast<float>(c.frames);
        float previous = c.from;
        for (const float gain : gains) {
            ASSERT_LE(std::abs(gain - previous), step * 1.001f);
            previous = gain;
        }
        EXPECT_EQ(gains[static_cast<std::size_t>(c.frames) - 1], c.to);
        EXPECT_EQ(gains.back(), c.to);
        EXPECT_TRUE(ramp.hasReached(c.to));
    }
}

TEST(Ramp, ANewLevelLeavesTheGainWhereItStands) {
    Ramp ramp(0.2f);
    ramp.moveTo(0, 200);
    const float halfway = ramped(ramp, 100).back();
    EXPECT_FALSE(ramp.hasReached(0));
    EXPECT_NEAR(halfway, 0.1f, 1e-4f);
    ramp.moveTo(0.2f, 100);
    const std::vector<float> back = ramped(ramp, 100);
    EXPECT_NEAR(back.front(), halfway + 0.001f, 1e-5f);
    EXPECT_EQ(back.back(), 0.2f);
}

TEST_F(Sound, ChangedMusicFadesTheOldPieceOutBeforeTheNewOneStarts) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Audio audio(engine_.files(), true);
    const std::string music = builtSound("bgm_end.mp3");
    ASSERT_FALSE(music.empty());
    audio.playMusic(write("one.mp3", music), 0.2f);
    ASSERT_TRUE(Mix_PlayingMusic());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const auto fadeStarted = std::chrono::steady_clock::now();
    audio.playMusic(write("two.mp3", music), 0.5f);
    EXPECT_EQ(audio.musicVolume(), 0.5f);
    audio.endFrame();
    EXPECT_TRUE(Mix_PlayingMusic()) << "The old piece fades out";

    // The new piece begins where the old one began.
    std::chrono::steady_clock::duration took{};
    double position = Mix_GetMusicPosition(nullptr);
    ASSERT_TRUE(waitUntil([&] {
        audio.endFrame();
        took = std::chrono::steady_clock::now() - fadeStarted;
        return Mix_GetMusicPosition(nullptr) < std::exchange(position, Mix_GetMusicPosition(nullptr));
    }));
    EXPECT_GE(took, std::chrono::milliseconds(150)) << "The new piece waits for the fade";
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(missing().empty());
}

}  // namespace
}  // namespace engine::test
