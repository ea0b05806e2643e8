#include "engine/audio/Audio.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Limiter.h"
#include "engine/audio/Ramp.h"
#include "engine/audio/Recording.h"
#include "engine/audio/Voices.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// Closes the file itself, because the mixer leaves one open that is too short to be a sound.
Mix_Chunk* loadEffect(const std::filesystem::path& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, /*freesrc=*/0);
    SDL_RWclose(stream);
    return chunk;
}

/// Opens and decodes sounds on a thread of its own, so that no frame waits for storage. Each is handed back
/// as it is ready, in the order asked.
class Loader {
public:
    struct Loaded {
        std::filesystem::path file;
        Mix_Chunk* effect = nullptr;  ///< Decoded whole; null for music, or when the file is no sound.
        Mix_Music* music = nullptr;   ///< Opened, to be read as it plays; null for an effect, or no music.
        bool isMusic = false;
    };

    Loader()
        : thread_([this] {
              run();
              // SDL keeps its errors for each thread that sets one, and frees them itself only for its own.
              SDL_TLSCleanup();
          }) {}

    /// Waits for a load that is under way, which cannot be cut short, and drops the rest.
    ~Loader() {
        {
            const std::scoped_lock lock(mutex_);
            leaving_ = true;
        }
        asked_.notify_one();
        thread_.join();
        for (const Loaded& loaded : done_) release(loaded);
    }

    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    void ask(const std::filesystem::path& file, bool isMusic) {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back({file, nullptr, nullptr, isMusic});
        }
        asked_.notify_one();
    }

    /// What has been loaded since it was last asked; the caller owns it.
    std::vector<Loaded> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(done_, {});
    }

    static void release(const Loaded& loaded) {
        if (loaded.effect) Mix_FreeChunk(loaded.effect);
        if (loaded.music) Mix_FreeMusic(loaded.music);
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            asked_.wait(lock, [this] { return leaving_ || !jobs_.empty(); });
            if (leaving_) return;
            Loaded job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            if (job.isMusic) {
                job.music = Mix_LoadMUS(job.file.c_str());
            } else {
                job.effect = loadEffect(job.file);
            }
            lock.lock();
            if (leaving_) {
                release(job);
                return;
            }
            done_.push_back(std::move(job));
        }
    }

    std::mutex mutex_;
    std::condition_variable asked_;
    std::deque<Loaded> jobs_;
    std::vector<Loaded> done_;
    bool leaving_ = false;
    std::thread thread_;  ///< Last, so that it starts once the rest is made.
};

}  // namespace

/// The open mixer, with the sounds that it has loaded. The mixer plays the music, at its full volume, and
/// the device mixes the rest itself, so that every change of a level goes through a ramp.
class Audio::Device {
public:
    /// Silent: on SDL's driver that plays to nowhere, in real time, as a sound card would.
    static std::unique_ptr<Device> open(bool silent) {
        if (silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            // Mixed as floats, the sounds add up past full scale without clipping, and the limiter turns
            // the sum down to its ceiling.
            if (Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, kBufferFrames) == 0) {
                Mix_AllocateChannels(0);
                Mix_VolumeMusic(MIX_MAX_VOLUME);
                return std::make_unique<Device>();
            }
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        log::info("No sound: {}", SDL_GetError());
        return nullptr;
    }

    Device() : rate_(output().rate), limiter_(rate_, output().channels), loader_(std::make_unique<Loader>()) {
        Mix_SetPostMix(&Device::finishMix, this);
    }

    ~Device() {
        // Before the mixer closes, since a load uses it.
        loader_.reset();
        Mix_HaltMusic();
        // The mixer keeps the callback when it closes, and would call it with the next device.
        Mix_SetPostMix(nullptr, nullptr);
        next_.reset();
        dropped_.reset();
        leaving_.reset();
        playing_.reset();
        for (const auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        // With the mixer closed no buffer writes the recording any longer, so it can be finished.
        std::unique_ptr<Recording> recording(recording_.exchange(nullptr));
        recording.reset();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// A recording that was running ends, as though stopped, and logs a failure.
    bool record(const std::filesystem::path& file, std::string& error) {
        auto recording = Recording::create(file, output().rate, output().channels, error);
        if (!recording) return false;
        swapRecording(std::move(recording));
        return true;
    }

    std::string recordingError() const {
        const Recording* recording = recording_.load(std::memory_order_acquire);
        return recording ? recording->error() : "";
    }

    bool stopRecording(std::string& error) {
        const std::unique_ptr<Recording> last = swapRecording(nullptr);
        return !last || last->finish(error);
    }

    /// Starts at once when the effect is loaded, and otherwise as soon as it is, once for all that were
    /// asked meanwhile, at the loudest of their volumes. False when the file is known to be no sound.
    bool playEffect(const std::string& name, const std::filesystem::path& file, float volume) {
        const auto loaded = effects_.find(file);
        if (loaded != effects_.end()) {
            if (!loaded->second) return false;
            start(*loaded->second, volume);
            return true;
        }
        if (names_.emplace(file, name).second) loader_->ask(file, /*isMusic=*/false);
        const auto waiting = std::ranges::find(waiting_, file, &Waiting::file);
        if (waiting == waiting_.end()) {
            waiting_.push_back({file, volume});
        } else {
            waiting->volume = std::max(waiting->volume, volume);
        }
        return true;
    }

    /// Whether the piece plays, or is being opened to play, so that asking for it again keeps it going.
    bool hasMusic(const std::filesystem::path& file) const {
        return (opening_ && *opening_ == file) || (next_ && nextFile_ == file) ||
               (playing_ && playingFile_ == file);
    }

    /// The piece opens off the game's thread, and starts once it has and the last one has faded out. One
    /// that is fading out is taken back, from wherever its fade stands, as when the game stops the music
    /// and asks for the same piece in one frame.
    void playMusic(const std::string& name, const std::filesystem::path& file) {
        if (hasMusic(file)) return;
        if (leaving_ && leavingFile_ == file) {
            next_.reset();
            opening_.reset();
            playing_ = std::move(leaving_);
            playingFile_ = file;
            riseToVolume();
            return;
        }
        fadeOutMusic();
        if (dropped_ && droppedFile_ == file) {
            next_ = std::move(dropped_);
            nextFile_ = file;
            return;
        }
        opening_ = file;
        names_.emplace(file, name);
        // One that was asked for, dropped and asked for again is still on its way.
        if (musicAsked_.insert(file).second) loader_->ask(file, /*isMusic=*/true);
    }

    /// Takes in what has loaded, starts what waited for it and music that waited for a fade. Gives the
    /// names of files that turned out to be no sound.
    std::vector<std::string> update() {
        std::vector<std::string> failed;
        for (Loader::Loaded& loaded : loader_->take()) {
            if (loaded.isMusic) {
                musicAsked_.erase(loaded.file);
                if (opening_ != loaded.file) {
                    Loader::release(loaded);
                } else if (!loaded.music) {
                    opening_.reset();
                    failed.push_back(names_[loaded.file]);
                } else {
                    opening_.reset();
                    next_.reset(loaded.music);
                    nextFile_ = loaded.file;
                }
                continue;
            }
            effects_[loaded.file] = loaded.effect;
            if (!loaded.effect) failed.push_back(names_[loaded.file]);
        }
        // In the order asked.
        std::erase_if(waiting_, [&](const Waiting& waiting) {
            const auto loaded = effects_.find(waiting.file);
            if (loaded == effects_.end()) return false;
            if (loaded->second) start(*loaded->second, waiting.volume);
            return true;
        });
        if (!startWaitingMusic()) failed.push_back(names_[playingFile_]);
        dropped_.reset();
        return failed;
    }

    void fadeOutMusic() {
        // Kept until the frame ends, in case the same piece is asked for again in it.
        if (next_) {
            dropped_ = std::move(next_);
            droppedFile_ = nextFile_;
        }
        opening_.reset();
        if (!playing_) return;
        music_.moveTo(0, rampFrames(Audio::kMusicFadeMilliseconds / 1000.f));
        // The mixer reads the piece until its fade is over.
        leaving_ = std::move(playing_);
        leavingFile_ = playingFile_;
    }

    /// While none plays, or one fades out, the new volume waits for the next piece to start.
    void setMusicVolume(float volume) {
        volume_ = volume;
        if (playing_) riseToVolume();
    }

    /// The sound falls to silence over a few milliseconds, so that the background never cuts it mid-wave.
    /// A phone may stop the stream as soon as the game is in the background, so this waits until the
    /// audio thread has mixed the fall and the limiter has let it out, but never for more than a couple of
    /// buffers, so that a late audio thread cannot hold the game. The mixer goes on meanwhile, so the
    /// music's place and the effects move on, unheard.
    void pause() {
        output_.moveTo(0, rampFrames(kRampSeconds));
        static_assert(Audio::kLongestPause == std::chrono::microseconds(2'000'000LL * kBufferFrames / kRate));
        const auto end = std::chrono::steady_clock::now() + Audio::kLongestPause;
        while (!silent_.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    /// Rises out of silence; out of the silence of a stopped stream too, whatever it had mixed before.
    void resume() { output_.moveTo(1, rampFrames(kRampSeconds)); }

private:
    using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
    using Clock = std::chrono::steady_clock;

    static constexpr int kRate = 44100;
    static constexpr int kBufferFrames = 1024;

    /// Long enough for a level to change without a click, and short enough to seem at once.
    static constexpr float kRampSeconds = 0.005f;

    /// A stream that asks for no sound for this long has been stopped, as a phone stops it in the
    /// background: far longer than a device waits between buffers, even one that asks for several at once.
    static constexpr auto kStoppedStream = std::chrono::milliseconds(200);

    /// What the open mixer puts out.
    struct Output {
        int rate = 0;
        int channels = 0;
    };

    /// An effect that was asked for before it was loaded.
    struct Waiting {
        std::filesystem::path file;
        float volume = 0;
    };

    static Output output() {
        Output output;
        Uint16 format = 0;
        Mix_QuerySpec(&output.rate, &format, &output.channels);
        return output;
    }

    int rampFrames(float seconds) const { return static_cast<int>(seconds * static_cast<float>(rate_)); }

    /// In the mixer's steps of volume, as a sound card's volume control goes.
    static float mixerGain(float volume) {
        return static_cast<float>(toMixerVolume(volume)) / MIX_MAX_VOLUME;
    }

    void start(const Mix_Chunk& chunk, float volume) {
        // The mixer has made the sound into samples as it loaded it.
        voices_.start({reinterpret_cast<const float*>(chunk.abuf), chunk.alen / sizeof(float)},
                      mixerGain(volume));
    }

    /// The next piece waits for the last one's fade to reach silence, and then rises out of it, so that it
    /// never starts mid-wave. False when it could not start.
    bool startWaitingMusic() {
        if (leaving_) {
            if (!music_.hasReached(0)) return true;
            Mix_HaltMusic();
            leaving_.reset();
        }
        if (!next_) return true;
        playing_ = std::move(next_);
        playingFile_ = nextFile_;
        // Set before the piece plays, and off with its first samples, in whichever buffer they come.
        riseToVolume();
        if (Mix_PlayMusic(playing_.get(), -1) == 0) return true;
        playing_.reset();
        return false;
    }

    /// While the piece has made no sound, its rise waits for it, so that it never ends on silence before
    /// the piece has begun.
    void riseToVolume() { music_.moveTo(mixerGain(volume_), rampFrames(kRampSeconds), Ramp::Start::OnSound); }

    /// Hands the audio thread another recording, or none, while it goes on mixing, and gives back the last
    /// one once no buffer writes it any longer.
    std::unique_ptr<Recording> swapRecording(std::unique_ptr<Recording> next) {
        std::unique_ptr<Recording> last(recording_.exchange(next.release(), std::memory_order_acq_rel));
        // Setting the same callback again waits for the buffer that is being mixed, which may hold the last.
        Mix_SetPostMix(&Device::finishMix, this);
        return last;
    }

    /// On the audio thread: counts the silent frames that the limiter has taken in since the last sound,
    /// and tells the pause once the fall has gone all the way through it.
    void noteSilence(const float* samples, std::size_t frames, int channels) {
        const auto width = static_cast<std::size_t>(channels);
        std::size_t quiet = 0;
        for (const float* frame = samples + frames * width; quiet < frames; ++quiet) {
            frame -= width;
            if (std::any_of(frame, frame + channels, [](float sample) { return sample != 0; })) break;
        }
        quietFrames_ = quiet == frames ? quietFrames_ + quiet : quiet;
        silent_.store(output_.hasReached(0) && quietFrames_ >= Limiter::kDelayFrames,
                      std::memory_order_release);
    }

    /// On the audio thread, with the music in the stream. The background's ramp comes before the limiter, so
    /// that the whole of it reaches the player whatever the limiter's delay holds: after it, a return would
    /// rise over that delay first, and a sound that the delay had not yet taken in would come in part of
    /// the way up.
    static void SDLCALL finishMix(void* device, Uint8* stream, int bytes) {
        auto& self = *static_cast<Device*>(device);
        auto* samples = reinterpret_cast<float*>(stream);
        const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
        const int channels = self.limiter_.channels();
        const std::size_t frames = count / static_cast<std::size_t>(channels);
        const Clock::time_point now = Clock::now();
        if (self.lastMix_ != Clock::time_point{} && now - self.lastMix_ > kStoppedStream) {
            // The device went silent wherever the last buffer left the sound, so what comes next rises
            // from silence, and what the limiter's delay still held of before is dropped.
            self.output_.riseFromSilence(self.rampFrames(kRampSeconds));
            self.limiter_ = Limiter(self.rate_, channels);
        }
        self.lastMix_ = now;
        self.music_.apply(samples, frames, channels);
        self.voices_.mixInto(samples, count);
        self.output_.apply(samples, frames, channels);
        self.noteSilence(samples, frames, channels);
        self.limiter_.process(samples, count);
        if (Recording* recording = self.recording_.load(std::memory_order_acquire)) {
            recording->write(samples, count);
        }
    }

    const int rate_;
    Limiter limiter_;
    Voices voices_;
    Ramp music_{0};
    Ramp output_{1};  ///< Down while the game is in the background.
    /// Owned, and handed over whole, so that the audio thread can take it without a lock.
    std::atomic<Recording*> recording_ = nullptr;
    /// Whether the sound has fallen for the background and gone all the way through the limiter.
    std::atomic<bool> silent_ = false;

    // The audio thread's own.
    Clock::time_point lastMix_;
    std::size_t quietFrames_ = 0;

    std::unique_ptr<Loader> loader_;
    std::map<std::filesystem::path, std::string> names_;   ///< The game's names of the files asked for.
    std::map<std::filesystem::path, Mix_Chunk*> effects_;  ///< Loaded; null for a file that is no sound.
    std::vector<Waiting> waiting_;                         ///< In the order asked.
    std::set<std::filesystem::path> musicAsked_;           ///< Music on its way from the loader.
    std::optional<std::filesystem::path> opening_;         ///< The piece asked for last, until it opens.
    Music playing_{nullptr, Mix_FreeMusic};
    std::filesystem::path playingFile_;
    Music leaving_{nullptr, Mix_FreeMusic};  ///< Fading out.
    std::filesystem::path leavingFile_;
    Music next_{nullptr, Mix_FreeMusic};  ///< Waiting for the one that fades out.
    std::filesystem::path nextFile_;
    Music dropped_{nullptr, Mix_FreeMusic};  ///< Was next, until it was stopped in this frame.
    std::filesystem::path droppedFile_;
    float volume_ = 0;
};

Audio::Audio(Files& files, bool openDevice) : files_(files), wantsDevice_(openDevice) {}

Audio::~Audio() = default;

void Audio::setObserver(std::function<void(const std::string&, float)> observer) {
    observer_ = std::move(observer);
}

bool Audio::record(const std::filesystem::path& file, std::string& error) {
    if (!device_) device_ = Device::open(/*silent=*/!std::exchange(wantsDevice_, false));
    if (!device_) {
        error = std::string("no mixer: ") + SDL_GetError();
        return false;
    }
    return device_->record(file, error);
}

std::string Audio::recordingError() const {
    return device_ ? device_->recordingError() : "";
}

bool Audio::stopRecording(std::string& error) {
    return !device_ || device_->stopRecording(error);
}

bool Audio::announce(const std::string& path, float volume) {
    if (std::exchange(wantsDevice_, false)) device_ = Device::open(/*silent=*/false);
    if (observer_) observer_(path, volume);
    if (files_.exists(path)) return device_ != nullptr;
    files_.reportMissing(path);
    return false;
}

void Audio::playEffect(const std::string& path, float volume) {
    volume = std::clamp(volume, 0.f, 1.f);
    const auto asked = std::ranges::find(effects_, path, &std::pair<std::string, float>::first);
    if (asked == effects_.end()) {
        effects_.emplace_back(path, volume);
    } else {
        asked->second = std::max(asked->second, volume);
    }
}

void Audio::endFrame() {
    // Copies of one sound that start together add up to one copy many times louder, so each sound
    // starts once a frame. Every file peaks under the same ceiling, so different sounds that start
    // together share the volume of one, and their sum peaks no higher than the loudest alone.
    float total = 0;
    for (const auto& [path, volume] : effects_) total += volume;
    const float share = total > 1 ? 1 / total : 1;
    for (const auto& [path, volume] : std::exchange(effects_, {})) {
        const float shared = volume * share;
        if (!announce(path, shared) || shared <= 0) continue;
        if (!device_->playEffect(path, files_.locate(path).value_or(""), shared)) files_.reportMissing(path);
    }
    // After this frame's effects, so that one that was waiting for its file starts once with them.
    if (device_) {
        for (const std::string& path : device_->update()) files_.reportMissing(path);
    }
}

Audio::MusicId Audio::playMusic(const std::string& path, float volume) {
    const bool playable = announce(path, volume);
    const std::filesystem::path file = playable ? files_.locate(path).value_or("") : "";
    // The piece that plays, or is being opened, goes on at the new volume rather than from its start.
    if (!playable || !device_->hasMusic(file)) stop(music_);
    setVolume(++music_, volume);
    if (playable) device_->playMusic(path, file);
    return music_;
}

void Audio::setVolume(MusicId id, float volume) {
    if (id != music_) return;
    musicVolume_ = volume;
    if (device_) device_->setMusicVolume(volume);
}

void Audio::stop(MusicId id) {
    if (id != music_) return;
    musicVolume_ = 0;
    if (device_) device_->fadeOutMusic();
}

void Audio::pauseAll() {
    if (device_) device_->pause();
}

void Audio::resumeAll() {
    if (device_) device_->resume();
}

}  // namespace engine
