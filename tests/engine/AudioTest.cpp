#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/audio/DeviceStops.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MusicStates.h"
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
    const std::vector<std::int16_t> sound(3000, 32767);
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
    const std::vector<std::int16_t> sound(10, 32767);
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

TEST(Ramp, AMoveThatWaitsForSoundSetsOffWithTheFirstSampleThatIsNotSilent) {
    constexpr int kFrames = 220;
    struct Case {
        const char* what;
        int silentFrames;  ///< Before the sound, handed over in blocks of 100 frames.
    };
    const Case cases[] = {{"sound at once", 0}, {"within the first block", 30}, {"after many blocks", 1030}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ramp ramp(0);
        ramp.moveTo(0.5f, kFrames, Ramp::Start::OnSound);
        std::vector<float> heard;
        for (int start = 0; start < c.silentFrames + 2 * kFrames; start += 100) {
            std::vector<float> block(100, 1);
            std::fill_n(block.begin(), std::clamp(c.silentFrames - start, 0, 100), 0.f);
            ramp.apply(block.data(), block.size(), 1);
            heard.insert(heard.end(), block.begin(), block.end());
            if (start + 100 <= c.silentFrames) {
                EXPECT_FALSE(ramp.hasReached(0.5f));
            }
        }
        const auto sound = heard.begin() + c.silentFrames;
        EXPECT_THAT(std::vector(heard.begin(), sound), Each(0.f));
        EXPECT_NEAR(sound[0], 0.5f / kFrames, 1e-6f) << "The first sample rises from silence";
        EXPECT_FLOAT_EQ(sound[kFrames / 2 - 1], 0.25f);
        EXPECT_EQ(sound[kFrames - 1], 0.5f);
        EXPECT_TRUE(ramp.hasReached(0.5f));
    }
}

TEST(DeviceStops, AGapOfAFewBuffersIsAStopUnlessTheWholeGameOrTheAudioThreadWasHeld) {
    using std::chrono::milliseconds;
    constexpr int kRate = 44100;
    constexpr std::size_t kFrames = 1024;
    const auto buffer = std::chrono::duration_cast<DeviceStops::Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(kFrames) / kRate));
    const milliseconds frame(17);
    struct Case {
        const char* what;
        int onTime;           ///< Buffers that came as the device played them, before the one judged.
        int held;             ///< Milliseconds past the time that the device played out the last buffer.
        int gameWait;         ///< The game thread's longest wait meanwhile, in milliseconds.
        int ready;            ///< Milliseconds that the audio thread waited for a processor meanwhile.
        std::uint32_t stays;  ///< In the background meanwhile.
        bool stopped;
    };
    const Case cases[] = {
        {"a device held for 100 ms while the game goes on", 3, 100, 17, 0, 0, true},
        {"a device held for 1 s while the game goes on", 3, 1000, 17, 0, 0, true},
        {"the whole game held for 300 ms", 3, 300, 323, 0, 0, false},
        {"the whole game held for 1 s", 3, 1000, 1023, 1, 0, false},
        {"the audio thread starved on a loaded core for 150 ms", 3, 150, 17, 150, 0, false},
        {"a buffer late from jitter", 3, 20, 17, 5, 0, false},
        {"a stay in the background while the game is held", 3, 500, 523, 0, 1, true},
        {"the first buffer, long after the launch and a stay", 0, 1000, 17, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceStops stops(kRate);
        DeviceStops::Buffer next{DeviceStops::Clock::time_point(std::chrono::hours(1)), kFrames, frame,
                                 milliseconds(2), 0};
        for (int i = 0; i < c.onTime; ++i) {
            ASSERT_FALSE(stops.stoppedBefore(next)) << "On time, buffer " << i;
            next.begins += buffer;
        }
        next.begins += milliseconds(c.held);
        next.gameWait = milliseconds(c.gameWait);
        next.ready += milliseconds(c.ready);
        next.stays += c.stays;
        EXPECT_EQ(stops.stoppedBefore(next), c.stopped) << "Judged stopped";
        // The buffer after goes on either way.
        next.begins += buffer;
        next.gameWait = frame;
        EXPECT_FALSE(stops.stoppedBefore(next)) << "The buffer after";
    }
}

TEST(MusicStates, APieceOpensWaitsForTheLastOnesFadeAndGoesOnWhenAskedAgain) {
    struct Piece {
        int number;
    };
    MusicStates<Piece> music;
    const auto piece = [](int number) { return std::make_unique<Piece>(Piece{number}); };
    EXPECT_TRUE(music.play("a").open);
    EXPECT_FALSE(music.play("a").open) << "Asked again while it opens";
    EXPECT_FALSE(music.opened("a", piece(1)));
    EXPECT_EQ(music.start()->number, 1);

    // Another piece: the first fades out, and the second waits for it.
    const auto second = music.play("b");
    EXPECT_TRUE(second.open && second.fadeOut);
    music.opened("b", piece(2));
    EXPECT_TRUE(music.fading());
    // Stopped and asked for again in one frame, the fading piece is taken back.
    const auto back = music.play("a");
    EXPECT_TRUE(back.riseAgain && !back.open);
    EXPECT_TRUE(music.playing() && music.playingFile() == "a");

    // A file that is no music is opened once, and known from then on.
    EXPECT_TRUE(music.play("bad").open);
    EXPECT_TRUE(music.opened("bad", nullptr));
    music.faded();
    EXPECT_EQ(music.start(), nullptr);
    const auto again = music.play("bad");
    EXPECT_TRUE(again.knownBad && !again.open);

    // The piece that was next until it was stopped in this frame comes back without opening.
    music.play("c");
    music.opened("c", piece(3));
    music.fadeOut();
    EXPECT_FALSE(music.play("c").open);
    EXPECT_EQ(music.start()->number, 3);
    music.endFrame();
}

/// Storage as slow as a phone's can be: while it is shut, no sound file opens.
class Gate {
public:
    void shut() {
        const std::scoped_lock lock(mutex_);
        shut_ = true;
    }

    void open() {
        {
            const std::scoped_lock lock(mutex_);
            shut_ = false;
        }
        opened_.notify_all();
    }

    /// Whether a file waits at it.
    bool holds() const { return waiting_ > 0; }

    /// Where a file opens: waits while the gate is shut, and then this many milliseconds.
    void passThrough() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        // Opens by itself after a while, so that a frame that waits for it shows as a failure, not a hang.
        opened_.wait_for(lock, std::chrono::seconds(3), [this] { return !shut_; });
        --waiting_;
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(late.load()));
    }

    /// Where a sound file is read: counts a read on the audio thread, and then waits as long as `readLate`.
    void read() {
        std::array<char, 16> name{};
        pthread_getname_np(pthread_self(), name.data(), name.size());
        if (std::string_view(name.data()).starts_with("SDLAudio")) ++readsOnTheAudioThread;
        std::this_thread::sleep_for(std::chrono::milliseconds(readLate.load()));
    }

    void decoded(Sint64 size) {
        const std::scoped_lock lock(mutex_);
        decodedSizes_.push_back(size);
    }

    std::vector<Sint64> decodedSizes() {
        const std::scoped_lock lock(mutex_);
        return decodedSizes_;
    }

    std::atomic<int> late = 0;
    std::atomic<int> readLate = 0;
    std::atomic<int> readsOnTheAudioThread = 0;
    std::atomic<int> musicOpened = 0;   ///< How many times a piece was opened.
    std::atomic<int> bufferFrames = 0;  ///< Of the device as it opens; 0 for what the game asks.

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool shut_ = false;
    std::atomic<int> waiting_ = 0;
    std::vector<Sint64> decodedSizes_;
};

Gate storage;

/// Runs frames, each of which ends as the engine ends them, for about this long.
void playFor(Audio& audio, std::chrono::milliseconds time) {
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        audio.endFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

/// The samples of a 16-bit WAV file that this engine wrote, or of its bytes.
std::vector<std::int16_t> samplesOf(const std::string& wav) {
    constexpr std::size_t kHeader = 44;
    std::vector<std::int16_t> samples(wav.size() > kHeader ? (wav.size() - kHeader) / 2 : 0);
    if (!samples.empty()) std::memcpy(samples.data(), wav.data() + kHeader, samples.size() * 2);
    return samples;
}

/// One side of a stereo recording.
std::vector<int> leftOf(const std::vector<std::int16_t>& samples) {
    std::vector<int> left;
    for (std::size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
    return left;
}

/// The largest size among `count` samples.
int peakOf(std::vector<int>::const_iterator from, int count) {
    int peak = 0;
    for (auto sample = from; sample < from + count; ++sample) peak = std::max(peak, std::abs(*sample));
    return peak;
}

std::string fileContent(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

/// A silent mixer that records what it puts out, from the first sound that the test makes.
class Heard : public Sound {
protected:
    Heard() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }

    void record(const std::filesystem::path& file) {
        std::string error;
        ASSERT_TRUE(audio_.record(file, error)) << error;
    }

    std::vector<std::int16_t> stop() {
        std::string error;
        EXPECT_TRUE(audio_.stopRecording(error)) << error;
        return samplesOf(fileContent(recording_));
    }

    const std::filesystem::path recording_ = resources_.path() / "heard.wav";
    Audio audio_{engine_.files(), false};
};

/// A 16-bit stereo WAV file of the same samples on both sides, at the mixer's rate.
std::string wavOf(const std::vector<std::int16_t>& samples);

/// A tone that starts at its peak, after `silentFrames` of silence.
std::string toneAfter(int silentFrames) {
    std::vector<std::int16_t> tone(static_cast<std::size_t>(silentFrames) + 44100);
    for (std::size_t frame = static_cast<std::size_t>(silentFrames); frame < tone.size(); ++frame) {
        tone[frame] = static_cast<std::int16_t>(8000 * std::cos(static_cast<double>(frame) * 0.0628));
    }
    return wavOf(tone);
}

TEST_F(Heard, MusicWhoseFileOpensLateRisesFromItsFirstSamples) {
    struct Case {
        const char* what;
        std::string music;
        int late;  ///< Milliseconds that the file takes to open.
    };
    const Case cases[] = {
        {"opened at once", builtSound("bgm_lobby.mp3"), 0},
        {"opened late", builtSound("bgm_lobby.mp3"), 30},
        // The rise waits for the sound, so that it is not over before the piece is heard.
        {"a piece that begins with silence", toneAfter(3000), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.music.size(), 1000U);
        ASSERT_NO_FATAL_FAILURE(record(recording_));
        storage.late = c.late;
        const auto id = audio_.playMusic(write("late.wav", c.music), 0.2f);
        playFor(audio_, std::chrono::milliseconds(150));
        storage.late = 0;
        const std::vector<int> heard = leftOf(stop());
        // The next piece follows once this one has faded out.
        audio_.stop(id);
        std::this_thread::sleep_for(std::chrono::milliseconds(Audio::kMusicFadeMilliseconds + 50));
        audio_.endFrame();

        const auto sound = std::ranges::find_if(heard, [](int sample) { return sample != 0; });
        ASSERT_GT(heard.end() - sound, 441);
        // The ramp takes 5 ms, so the level 5 to 10 ms later is the music's own.
        const int first = peakOf(sound, 4);
        const int later = peakOf(sound + 220, 221);
        EXPECT_LT(first, later / 20) << first << " against " << later;
    }
}

std::string wavOf(const std::vector<std::int16_t>& samples) {
    const auto put = [](std::string& to, std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) to.push_back(static_cast<char>(value >> (8 * byte)));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 4);
    std::string wav = "RIFF";
    put(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(wav, 16, 4);
    put(wav, 1, 2);
    put(wav, 2, 2);
    put(wav, 44100, 4);
    put(wav, 44100 * 4, 4);
    put(wav, 4, 2);
    put(wav, 16, 2);
    wav += "data";
    put(wav, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        put(wav, static_cast<std::uint16_t>(sample), 2);
        put(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

TEST_F(Heard, ARecordingSwappedInWhileTheMixPlaysTakesOverFromTheNextBuffer) {
    // Music that counts its frames, so that a buffer that went by unrecorded shows as a jump in the count.
    constexpr int kPeriod = 1000;
    constexpr int kStep = 16;
    std::vector<std::int16_t> counting(100 * kPeriod);
    for (std::size_t frame = 0; frame < counting.size(); ++frame) {
        counting[frame] = static_cast<std::int16_t>(frame % kPeriod * kStep);
    }

    // The first recording goes to storage so slow that its end takes a while to write: a pipe that the test
    // reads only later.
    const std::filesystem::path slow = resources_.path() / "slow.wav";
    ASSERT_EQ(::mkfifo(slow.c_str(), 0600), 0);
    const int reader = ::open(slow.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETFL, 0);
    ASSERT_NO_FATAL_FAILURE(record(slow));
    audio_.playMusic(write("counting.wav", wavOf(counting)), 1);
    // More than the pipe holds.
    playFor(audio_, std::chrono::milliseconds(500));

    std::string first;
    std::thread reading([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = ::read(reader, buffer.data(), buffer.size())) > 0;) {
            first.append(buffer.data(), static_cast<std::size_t>(got));
        }
    });
    ASSERT_NO_FATAL_FAILURE(record(recording_));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::vector<std::int16_t> second = stop();
    reading.join();
    ::close(reader);

    std::vector<int> heard = leftOf(samplesOf(first));
    const std::vector<int> then = leftOf(second);
    ASSERT_GT(heard.size(), 20'000U);
    ASSERT_GT(then.size(), 4'000U);
    const std::size_t swapped = heard.size();
    heard.insert(heard.end(), then.begin(), then.end());
    // Past the music's first rise, every frame is one on from the last.
    const auto sound = std::ranges::find_if(heard, [](int sample) { return sample != 0; });
    ASSERT_LT(sound - heard.begin(), 10'000);
    for (auto frame = sound + 500; frame + 1 < heard.end(); ++frame) {
        ASSERT_EQ((*(frame + 1) / kStep - *frame / kStep + kPeriod) % kPeriod, 1)
            << "at frame " << frame - heard.begin() << ", the second recording taking over at " << swapped;
    }
}

TEST_F(Heard, GoingToTheBackgroundAndBackNeverWaitsForTheAudioThread) {
    ASSERT_NO_FATAL_FAILURE(record(recording_));
    audio_.playMusic(write("one.mp3", builtSound("bgm_end.mp3")), 0.2f);
    SDL_AudioDeviceID device = 1;
    while (device < 10 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING) ++device;
    ASSERT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PLAYING);

    // The audio thread holds the mixer's lock while it mixes a buffer, and here it is late with one.
    std::atomic<bool> late = false;
    std::atomic<bool> back = false;
    bool backWhileLate = false;
    std::thread audioThread([&] {
        SDL_LockAudioDevice(device);
        late = true;
        waitUntil([&] { return back.load(); });
        backWhileLate = back;
        SDL_UnlockAudioDevice(device);
    });
    ASSERT_TRUE(waitUntil([&] { return late.load(); }));
    audio_.pauseAll();
    audio_.resumeAll();
    back = true;
    audioThread.join();
    EXPECT_TRUE(backWhileLate);
    stop();
}

TEST_F(Heard, NoFrameWaitsForASoundsFileAndTheSoundStartsOnceItIsRead) {
    // An effect of a steady level, which shows how many copies of it play.
    const std::string effect = write("steady.wav", wavOf(std::vector<std::int16_t>(4410, 1000)));
    ASSERT_NO_FATAL_FAILURE(record(recording_));
    storage.shut();
    audio_.playEffect(effect, 1);
    audio_.endFrame();
    EXPECT_TRUE(waitUntil([] { return storage.holds(); })) << "The frame went on while the file was read";
    // Asked again in the next frames, it still starts once, at the loudest of its volumes.
    audio_.playEffect(effect, 0.5f);
    audio_.endFrame();
    audio_.playEffect(effect, 0.25f);
    storage.open();
    playFor(audio_, std::chrono::milliseconds(200));
    const std::vector<int> heard = leftOf(stop());
    EXPECT_NEAR(peakOf(heard.begin(), static_cast<int>(heard.size())), 1000, 2);
}

/// The device that the open mixer plays on.
SDL_AudioDeviceID playingDevice() {
    SDL_AudioDeviceID device = 1;
    while (device < 10 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING) ++device;
    return device;
}

/// Where each silence starts and ends that is at least as long as the limiter's delay, after the first sound.
std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> silencesIn(const std::vector<int>& heard) {
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> silences;
    std::ptrdiff_t silent = 0;
    bool sounded = false;
    for (std::ptrdiff_t frame = 0; frame < std::ssize(heard); ++frame) {
        if (heard[static_cast<std::size_t>(frame)] == 0) {
            ++silent;
            continue;
        }
        if (sounded && silent >= Limiter::kDelayFrames) silences.emplace_back(frame - silent, frame);
        sounded = true;
        silent = 0;
    }
    return silences;
}

TEST_F(Sound, QuittingWhileASoundsFileIsReadWaitsForItAndLeavesNothingBehind) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const std::string effect = write("steady.wav", wavOf(std::vector<std::int16_t>(4410, 1000)));
    const std::string piece = write("one.mp3", builtSound("bgm_end.mp3"));
    std::thread storageCatchesUp;
    {
        Audio audio(engine_.files(), true);
        storage.shut();
        audio.playEffect(effect, 1);
        audio.playMusic(piece, 0.2f);
        audio.endFrame();
        ASSERT_TRUE(waitUntil([] { return storage.holds(); }));
        storageCatchesUp = std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            storage.open();
        });
        // The audio ends with the effect's file being read and the music's waiting to be opened.
    }
    storageCatchesUp.join();
}

TEST_F(Sound, APieceAskedForAgainWhileItOpensOrPlaysGoesOn) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Audio audio(engine_.files(), true);
    // Another piece plays first, so that this one waits for its fade.
    audio.playMusic(write("zero.mp3", builtSound("bgm_lobby.mp3")), 0.2f);
    ASSERT_TRUE(waitUntil([&] {
        audio.endFrame();
        return Mix_PlayingMusic() != 0;
    }));
    const SDL_AudioDeviceID device = playingDevice();
    const std::string piece = write("one.mp3", builtSound("bgm_end.mp3"));
    const int opened = storage.musicOpened;
    storage.shut();
    auto id = audio.playMusic(piece, 0.2f);
    audio.endFrame();
    EXPECT_TRUE(waitUntil([] { return storage.holds(); })) << "The frame went on while the file opened";
    // As a table asks for its music as it is entered and again as its players come: while it opens, and
    // while it waits for the fade, which holds still while the audio thread does.
    id = audio.playMusic(piece, 0.2f);
    SDL_LockAudioDevice(device);
    storage.open();
    EXPECT_TRUE(waitUntil([&] { return storage.musicOpened - opened == 1; }));
    audio.endFrame();
    // As the game stops the music before it asks for the next.
    audio.stop(id);
    id = audio.playMusic(piece, 0.2f);
    audio.endFrame();
    SDL_UnlockAudioDevice(device);

    struct Again {
        const char* what;
        bool stopsFirst;
    };
    for (const Again again : {Again{"asked again", false}, Again{"stopped and asked again", true}}) {
        SCOPED_TRACE(again.what);
        playFor(audio, std::chrono::milliseconds(Audio::kMusicFadeMilliseconds + 200));
        const double position = Mix_GetMusicPosition(nullptr);
        if (again.stopsFirst) audio.stop(id);
        id = audio.playMusic(piece, 0.5f);
        // Longer than a fade, after which the piece would have started over.
        playFor(audio, std::chrono::milliseconds(Audio::kMusicFadeMilliseconds + 200));
        EXPECT_GT(Mix_GetMusicPosition(nullptr), position + 0.3) << "It goes on from where it was";
        EXPECT_EQ(audio.musicVolume(), 0.5f);
    }
    EXPECT_EQ(storage.musicOpened - opened, 1);
}

TEST_F(Heard, AStreamThatAPhoneStopsInTheBackgroundFallsToSilenceAndRisesFromIt) {
    struct Case {
        const char* what;
        bool stoppedFirst;  ///< Before the game leaves, so that the fall is never mixed.
    };
    const Case cases[] = {{"stopped as the game leaves", false}, {"stopped before the fall was mixed", true}};
    const std::string tone = write("tone.wav", toneAfter(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(record(recording_));
        const auto id = audio_.playMusic(tone, 0.2f);
        playFor(audio_, std::chrono::milliseconds(200));
        const SDL_AudioDeviceID device = playingDevice();
        ASSERT_EQ(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PLAYING);

        // The phone holds the device while the game is in the background, as its backend does.
        std::atomic<bool> stopped = false;
        std::atomic<bool> back = false;
        std::thread phone;
        const auto stop = [&] {
            phone = std::thread([&] {
                SDL_LockAudioDevice(device);
                stopped = true;
                waitUntil([&] { return back.load(); });
                SDL_UnlockAudioDevice(device);
            });
            waitUntil([&] { return stopped.load(); });
        };
        if (c.stoppedFirst) stop();
        const auto leaving = std::chrono::steady_clock::now();
        audio_.pauseAll();
        // An audio thread later than the pause allows for has not mixed the fall, by design.
        const bool onTime = std::chrono::steady_clock::now() - leaving < audio_.longestPause();
        if (!c.stoppedFirst) stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        audio_.resumeAll();
        back = true;
        phone.join();
        playFor(audio_, std::chrono::milliseconds(100));
        const std::vector<int> heard = leftOf(this->stop());
        audio_.stop(id);
        playFor(audio_, std::chrono::milliseconds(Audio::kMusicFadeMilliseconds + 100));

        const auto silences = silencesIn(heard);
        ASSERT_FALSE(silences.empty()) << "The sound stops";
        for (const auto& [start, end] : silences) {
            ASSERT_LT(end + 441, std::ssize(heard));
            const int first = peakOf(heard.begin() + end, 4);
            const int later = peakOf(heard.begin() + end + 220, 221);
            EXPECT_LT(first, later / 20)
                << "A rise at frame " << end << ": " << first << " against " << later;
        }
        // Before the stream stopped, the sound fell all the way.
        const int last = peakOf(heard.begin() + silences.front().first - 4, 4);
        if (!c.stoppedFirst && onTime) {
            // A sample of 128 that falls straight into silence is heard as a click.
            EXPECT_LT(last, 128) << "The last samples before the silence";
        }
    }
}

/// The largest step from one sample to the next, from `from` on.
int largestStep(const std::vector<int>& heard, std::ptrdiff_t from) {
    int largest = 0;
    for (auto sample = heard.begin() + from; sample + 1 < heard.end(); ++sample) {
        largest = std::max(largest, std::abs(*(sample + 1) - *sample));
    }
    return largest;
}

TEST_F(Heard, AGameThatIsHeldWholeGoesOnWhereItsSoundWasWithoutAStep) {
    ASSERT_NO_FATAL_FAILURE(record(recording_));
    const auto id = audio_.playMusic(write("tone.wav", toneAfter(0)), 0.2f);
    playFor(audio_, std::chrono::milliseconds(200));
    // The game's own thread holds the audio thread, and ends no frame meanwhile, as when a phone freezes
    // the whole game or a loaded core starves it.
    const SDL_AudioDeviceID device = playingDevice();
    SDL_LockAudioDevice(device);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_UnlockAudioDevice(device);
    playFor(audio_, std::chrono::milliseconds(150));
    const std::vector<int> heard = leftOf(stop());
    audio_.stop(id);
    playFor(audio_, std::chrono::milliseconds(Audio::kMusicFadeMilliseconds + 100));

    const auto sound = std::ranges::find_if(heard, [](int sample) { return sample != 0; });
    ASSERT_LT(sound + 500, heard.end());
    EXPECT_THAT(silencesIn(heard), IsEmpty()) << "A hole in the sound";
    // The tone's own steps are under 100.
    EXPECT_LT(largestStep(heard, sound - heard.begin() + 500), 150);
}

TEST_F(Heard, AShortStopWhileTheGamePlaysComesBackThroughTheRise) {
    const std::string tone = write("tone.wav", toneAfter(0));
    for (const int held : {100, 150}) {
        SCOPED_TRACE(held);
        ASSERT_NO_FATAL_FAILURE(record(recording_));
        const auto id = audio_.playMusic(tone, 0.2f);
        playFor(audio_, std::chrono::milliseconds(200));
        // The phone takes the sound for a moment, while the game's frames go on.
        const SDL_AudioDeviceID device = playingDevice();
        std::atomic<bool> taken = false;
        std::thread phone([&] {
            SDL_LockAudioDevice(device);
            taken = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(held));
            SDL_UnlockAudioDevice(device);
        });
        while (!taken) playFor(audio_, std::chrono::milliseconds(1));
        playFor(audio_, std::chrono::milliseconds(held));
        phone.join();
        playFor(audio_, std::chrono::milliseconds(100));
        const std::vector<int> heard = leftOf(stop());
        audio_.stop(id);
        playFor(audio_, std::chrono::milliseconds(Audio::kMusicFadeMilliseconds + 100));

        const auto silences = silencesIn(heard);
        ASSERT_EQ(silences.size(), 1U) << "The sound comes back without a rise";
        const auto end = silences.front().second;
        ASSERT_LT(end + 441, std::ssize(heard));
        const int first = peakOf(heard.begin() + end, 4);
        const int later = peakOf(heard.begin() + end + 220, 221);
        EXPECT_LT(first, later / 20) << first << " against " << later;
    }
}

TEST_F(Heard, MusicIsReadBeforeItPlaysSoThatSlowStorageNeverHoldsUpTheMix) {
    const std::string piece = write("lobby.mp3", builtSound("bgm_lobby.mp3"));
    ASSERT_NO_FATAL_FAILURE(record(recording_));
    storage.readLate = 50;
    storage.readsOnTheAudioThread = 0;
    const auto id = audio_.playMusic(piece, 0.2f);
    ASSERT_TRUE(waitUntil([&] {
        audio_.endFrame();
        return Mix_GetMusicPosition(nullptr) >= 0.5;
    }));
    storage.readLate = 0;
    const std::vector<int> heard = leftOf(stop());
    audio_.stop(id);
    playFor(audio_, std::chrono::milliseconds(Audio::kMusicFadeMilliseconds + 100));
    EXPECT_GT(peakOf(heard.begin(), static_cast<int>(heard.size())), 500);
    EXPECT_EQ(storage.readsOnTheAudioThread, 0);
}

TEST_F(Sound, QuittingFallsToSilenceBeforeTheMixerCloses) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const std::filesystem::path recording = resources_.path() / "quit.wav";
    {
        Audio audio(engine_.files(), false);
        std::string error;
        ASSERT_TRUE(audio.record(recording, error)) << error;
        audio.playMusic(write("tone.wav", toneAfter(0)), 0.2f);
        playFor(audio, std::chrono::milliseconds(200));
    }
    const std::vector<int> heard = leftOf(samplesOf(fileContent(recording)));
    ASSERT_GT(heard.size(), 4410U);
    EXPECT_GT(peakOf(heard.end() - 4410, 441), 1000) << "The tone plays to the quit";
    EXPECT_LT(peakOf(heard.end() - 4, 4), 128) << "The last samples";
}

TEST_F(Heard, AnEffectReadAheadStartsWithItsFrameAndOneThatWouldComeLateIsDropped) {
    // Steady levels, which show whether the effect is heard.
    const std::string ahead = write("ahead.wav", wavOf(std::vector<std::int16_t>(4410, 1000)));
    const std::string late = write("late.wav", wavOf(std::vector<std::int16_t>(4410, 900)));
    const std::string away = write("away.wav", wavOf(std::vector<std::int16_t>(4410, 800)));
    ASSERT_NO_FATAL_FAILURE(record(recording_));
    const std::size_t before = storage.decodedSizes().size();
    audio_.prepare({ahead});
    ASSERT_TRUE(waitUntil([&] { return storage.decodedSizes().size() == before + 1; }));
    // Storage now holds every file, and the effect read ahead is heard at once all the same.
    storage.shut();
    audio_.playEffect(ahead, 1);
    audio_.endFrame();
    playFor(audio_, std::chrono::milliseconds(150));
    // One asked for as the game leaves, read as soon as it is back.
    audio_.playEffect(away, 1);
    audio_.endFrame();
    ASSERT_TRUE(waitUntil([] { return storage.holds(); }));
    audio_.pauseAll();
    audio_.resumeAll();
    storage.open();
    playFor(audio_, std::chrono::milliseconds(150));
    // One that could start only well after its frame.
    storage.shut();
    audio_.playEffect(late, 1);
    audio_.endFrame();
    ASSERT_TRUE(waitUntil([] { return storage.holds(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    storage.open();
    playFor(audio_, std::chrono::milliseconds(150));
    const std::vector<int> heard = leftOf(stop());
    EXPECT_NEAR(peakOf(heard.begin(), static_cast<int>(heard.size())), 1000, 2) << "The effect read ahead";
    const auto sound = std::ranges::find_if(heard, [](int sample) { return sample != 0; });
    const auto after = sound + 4410 + Limiter::kDelayFrames;
    ASSERT_LT(after, heard.end());
    EXPECT_EQ(peakOf(after, static_cast<int>(heard.end() - after)), 0) << "A late effect is heard";
}

TEST_F(Sound, ASoundWantedNowIsReadBeforeThoseReadAheadOfNeed) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Audio audio(engine_.files(), true);
    std::vector<std::string> effects;
    for (const int frames : {100, 200, 300, 400}) {
        effects.push_back(
            write(fmt::format("{}.wav", frames), wavOf(std::vector<std::int16_t>(frames, 100))));
    }
    const std::size_t before = storage.decodedSizes().size();
    storage.shut();
    // The device opens with the first sound, and reads the effects ahead after it.
    audio.prepare(effects);
    audio.playEffect(effects.front(), 1);
    audio.endFrame();
    ASSERT_TRUE(waitUntil([] { return storage.holds(); }));
    audio.playEffect(effects.back(), 1);
    audio.endFrame();
    storage.open();
    ASSERT_TRUE(waitUntil([&] { return storage.decodedSizes().size() == before + 4; }));
    const std::vector<Sint64> sizes = storage.decodedSizes();
    // The first was wanted and being read already; the one wanted next comes next, and then the rest in
    // turn.
    EXPECT_THAT(std::vector(sizes.begin() + static_cast<std::ptrdiff_t>(before), sizes.end()),
                ElementsAreArray({44 + 400, 44 + 1600, 44 + 800, 44 + 1200}));
}

TEST_F(Heard, AnEffectAskedForWhileItIsReadAheadIsReadOnceAndHeardOnce) {
    const std::string effect = write("steady.wav", wavOf(std::vector<std::int16_t>(4410, 1000)));
    ASSERT_NO_FATAL_FAILURE(record(recording_));
    const std::size_t before = storage.decodedSizes().size();
    storage.shut();
    audio_.prepare({effect});
    ASSERT_TRUE(waitUntil([] { return storage.holds(); }));
    audio_.playEffect(effect, 1);
    audio_.endFrame();
    storage.open();
    playFor(audio_, std::chrono::milliseconds(200));
    const std::vector<int> heard = leftOf(stop());
    EXPECT_EQ(storage.decodedSizes().size(), before + 1);
    EXPECT_NEAR(peakOf(heard.begin(), static_cast<int>(heard.size())), 1000, 2);
}

TEST_F(Heard, AFileAskedForAsMusicAndAsAnEffectPlaysAsBoth) {
    const std::string both = write("both.wav", wavOf(std::vector<std::int16_t>(4410, 1000)));
    ASSERT_NO_FATAL_FAILURE(record(recording_));
    const auto id = audio_.playMusic(both, 0);
    audio_.playEffect(both, 1);
    playFor(audio_, std::chrono::milliseconds(200));
    const std::vector<int> heard = leftOf(stop());
    audio_.stop(id);
    EXPECT_NEAR(peakOf(heard.begin(), static_cast<int>(heard.size())), 1000, 2);
}

TEST_F(Sound, APieceThatCannotBeOpenedIsNotOpenedAgain) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Audio audio(engine_.files(), true);
    const std::string bad = write("bad.mp3", std::string(2000, 'x'));
    const int opened = storage.musicOpened;
    for (int ask = 0; ask < 3; ++ask) {
        audio.playMusic(bad, 0.2f);
        playFor(audio, std::chrono::milliseconds(100));
    }
    EXPECT_EQ(storage.musicOpened - opened, 1);
    EXPECT_THAT(missing(), ElementsAre(bad));
}

TEST_F(Heard, ThePauseWaitsForTheBuffersThatTheDeviceOpenedWith) {
    constexpr int kFrames = 4096;
    storage.bufferFrames = kFrames;
    Audio audio(engine_.files(), false);
    std::string error;
    ASSERT_TRUE(audio.record(recording_, error)) << error;
    storage.bufferFrames = 0;
    // Known once the device asks for its first buffer.
    EXPECT_TRUE(waitUntil([&] {
        return audio.longestPause() == std::chrono::microseconds(2'000'000LL * kFrames / 44100);
    })) << audio.longestPause().count()
        << " µs";
    std::string stopped;
    EXPECT_TRUE(audio.stopRecording(stopped)) << stopped;
}

TEST_F(Heard, MusicStoppedInASilentPassageIsNotHeardAgain) {
    // A fifth of a second of a tone, and a second of silence before it comes back.
    std::vector<std::int16_t> passages(3 * 44100);
    for (std::size_t frame = 0; frame < passages.size(); ++frame) {
        if (frame >= 8820 && frame < 8820 + 44100) continue;
        passages[frame] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(frame) * 0.0628));
    }
    ASSERT_NO_FATAL_FAILURE(record(recording_));
    const auto id = audio_.playMusic(write("passages.wav", wavOf(passages)), 0.2f);
    ASSERT_TRUE(waitUntil([&] {
        audio_.endFrame();
        return Mix_GetMusicPosition(nullptr) >= 0.4;
    }));
    // The fade sets off at once, in the silence, so that it is over before the tone comes back.
    audio_.stop(id);
    playFor(audio_, std::chrono::milliseconds(1300));
    const std::vector<int> heard = leftOf(stop());

    // From the first silence after the tone, longer than the tone's own crossings of zero.
    auto silence = std::ranges::find_if(heard, [](int sample) { return sample != 0; });
    for (int zeros = 0; silence < heard.end() && zeros < Limiter::kDelayFrames; ++silence) {
        zeros = *silence == 0 ? zeros + 1 : 0;
    }
    ASSERT_GT(heard.end() - silence, 44100);
    EXPECT_EQ(peakOf(silence, static_cast<int>(heard.end() - silence)), 0);
}

TEST_F(Sound, ChangedMusicFadesTheOldPieceOutBeforeTheNewOneStarts) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Audio audio(engine_.files(), true);
    const std::string music = builtSound("bgm_end.mp3");
    ASSERT_FALSE(music.empty());
    audio.playMusic(write("one.mp3", music), 0.2f);
    ASSERT_TRUE(waitUntil([&] {
        audio.endFrame();
        return Mix_PlayingMusic() != 0;
    }));
    playFor(audio, std::chrono::milliseconds(100));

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

// Stands in for SDL's own, and opens the file just as it does, but reads it as slow storage would: each
// read waits as long as the test asks, and one on the audio thread is counted.
extern "C" SDL_RWops* SDLCALL SDL_RWFromFile(const char* file, const char* mode) {
    using Open = SDL_RWops* (*)(const char*, const char*);
    static const auto open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "SDL_RWFromFile"));
    SDL_RWops* inner = open(file, mode);
    if (!inner || std::string_view(mode) != "rb") return inner;
    SDL_RWops* slow = SDL_AllocRW();
    slow->hidden.unknown.data1 = inner;
    slow->size = [](SDL_RWops* context) -> Sint64 {
        return SDL_RWsize(static_cast<SDL_RWops*>(context->hidden.unknown.data1));
    };
    slow->seek = [](SDL_RWops* context, Sint64 offset, int whence) -> Sint64 {
        return SDL_RWseek(static_cast<SDL_RWops*>(context->hidden.unknown.data1), offset, whence);
    };
    slow->read = [](SDL_RWops* context, void* to, std::size_t size, std::size_t count) -> std::size_t {
        engine::test::storage.read();
        return SDL_RWread(static_cast<SDL_RWops*>(context->hidden.unknown.data1), to, size, count);
    };
    slow->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    slow->close = [](SDL_RWops* context) -> int {
        const int closed = SDL_RWclose(static_cast<SDL_RWops*>(context->hidden.unknown.data1));
        SDL_FreeRW(context);
        return closed;
    };
    return slow;
}

// Stands in for the mixer's own, and opens the piece just as it does, once its opening has been held back.
extern "C" Mix_Music* SDLCALL Mix_LoadMUS_RW(SDL_RWops* src, int freesrc) {
    engine::test::storage.passThrough();
    ++engine::test::storage.musicOpened;
    using Load = Mix_Music* (*)(SDL_RWops*, int);
    static const auto load = reinterpret_cast<Load>(dlsym(RTLD_NEXT, "Mix_LoadMUS_RW"));
    return load(src, freesrc);
}

// The same for an effect, which the mixer decodes whole as it loads it; the size of each is noted in turn.
extern "C" Mix_Chunk* SDLCALL Mix_LoadWAV_RW(SDL_RWops* src, int freesrc) {
    engine::test::storage.passThrough();
    engine::test::storage.decoded(SDL_RWsize(src));
    using Load = Mix_Chunk* (*)(SDL_RWops*, int);
    static const auto load = reinterpret_cast<Load>(dlsym(RTLD_NEXT, "Mix_LoadWAV_RW"));
    return load(src, freesrc);
}

// Opens the mixer with the buffer that the test asks for, as a device may open with another than the
// game's.
extern "C" int SDLCALL Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    using OpenAudio = int (*)(int, Uint16, int, int);
    static const auto openAudio = reinterpret_cast<OpenAudio>(dlsym(RTLD_NEXT, "Mix_OpenAudio"));
    const int frames = engine::test::storage.bufferFrames;
    return openAudio(frequency, format, channels, frames > 0 ? frames : chunksize);
}
