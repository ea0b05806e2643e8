#include "engine/audio/Audio.h"

#include <algorithm>
#include <atomic>
#include <map>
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

}  // namespace

/// The open mixer, with the sounds that it has loaded. The mixer plays the music, at its full volume, and
/// the device mixes the rest itself, so that every change of a level goes through a ramp.
class Audio::Device {
public:
    /// Silent: on SDL's driver that plays to nowhere, in real time, as a sound card would.
    static std::unique_ptr<Device> open(bool silent) {
        constexpr int kRate = 44100;
        constexpr int kBufferFrames = 1024;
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

    Device() : limiter_(output().rate, output().channels) { Mix_SetPostMix(&Device::finishMix, this); }

    ~Device() {
        Mix_HaltMusic();
        // The mixer keeps the callback when it closes, and would call it with the next device.
        Mix_SetPostMix(nullptr, nullptr);
        next_.reset();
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

    bool playEffect(const std::filesystem::path& file, float volume) {
        const auto [entry, isNew] = effects_.try_emplace(file);
        if (isNew) entry->second = loadEffect(file);
        const Mix_Chunk* chunk = entry->second;
        if (!chunk) return false;
        // The mixer has made the sound into samples as it puts them out.
        voices_.start({reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float)},
                      mixerGain(volume));
        return true;
    }

    /// False when the file is not music, or it could not start.
    bool playMusic(const std::filesystem::path& file) {
        fadeOutMusic();
        next_.reset(Mix_LoadMUS(file.c_str()));
        return next_ && startWaitingMusic();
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
        // Set before the piece plays, and off with its first samples, in whichever buffer they come.
        riseToVolume();
        return Mix_PlayMusic(playing_.get(), -1) == 0;
    }

    void fadeOutMusic() {
        next_.reset();
        if (!playing_) return;
        music_.moveTo(0, rampFrames(Audio::kMusicFadeMilliseconds / 1000.f));
        // The mixer reads the piece until its fade is over.
        leaving_ = std::move(playing_);
    }

    /// While none plays, or one fades out, the new volume waits for the next piece to start.
    void setMusicVolume(float volume) {
        volume_ = volume;
        if (playing_) riseToVolume();
    }

    /// The audio thread takes the sound down to silence and then plays silence, so nothing here waits for
    /// it. The mixer goes on meanwhile, so the music's place and the effects move on, unheard.
    void pause() { output_.moveTo(0, rampFrames(kRampSeconds)); }

    void resume() { output_.moveTo(1, rampFrames(kRampSeconds)); }

private:
    using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

    /// What the open mixer puts out.
    struct Output {
        int rate = 0;
        int channels = 0;
    };

    /// Long enough for a level to change without a click, and short enough to seem at once.
    static constexpr float kRampSeconds = 0.005f;

    static Output output() {
        Output output;
        Uint16 format = 0;
        Mix_QuerySpec(&output.rate, &format, &output.channels);
        return output;
    }

    static int rampFrames(float seconds) {
        return static_cast<int>(seconds * static_cast<float>(output().rate));
    }

    /// In the mixer's steps of volume, as a sound card's volume control goes.
    static float mixerGain(float volume) {
        return static_cast<float>(toMixerVolume(volume)) / MIX_MAX_VOLUME;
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
        self.music_.apply(samples, frames, channels);
        self.voices_.mixInto(samples, count);
        self.output_.apply(samples, frames, channels);
        self.limiter_.process(samples, count);
        if (Recording* recording = self.recording_.load(std::memory_order_acquire)) {
            recording->write(samples, count);
        }
    }

    Limiter limiter_;
    Voices voices_;
    Ramp music_{0};
    Ramp output_{1};  ///< Down while the game is in the background.
    /// Owned, and handed over whole, so that the audio thread can take it without a lock.
    std::atomic<Recording*> recording_ = nullptr;

    std::map<std::filesystem::path, Mix_Chunk*> effects_;
    Music playing_{nullptr, Mix_FreeMusic};
    Music leaving_{nullptr, Mix_FreeMusic};  ///< Fading out.
    Music next_{nullptr, Mix_FreeMusic};     ///< Waiting for the one that fades out.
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
    if (device_) device_->startWaitingMusic();
    // Copies of one sound that start together add up to one copy many times louder, so each sound
    // starts once a frame. Every file peaks under the same ceiling, so different sounds that start
    // together share the volume of one, and their sum peaks no higher than the loudest alone.
    float total = 0;
    for (const auto& [path, volume] : effects_) total += volume;
    const float share = total > 1 ? 1 / total : 1;
    for (const auto& [path, volume] : std::exchange(effects_, {})) {
        const float shared = volume * share;
        if (!announce(path, shared) || shared <= 0) continue;
        if (!device_->playEffect(files_.locate(path).value_or(""), shared)) files_.reportMissing(path);
    }
}

Audio::MusicId Audio::playMusic(const std::string& path, float volume) {
    stop(music_);
    const bool playable = announce(path, volume);
    setVolume(++music_, volume);
    if (playable && !device_->playMusic(files_.locate(path).value_or(""))) files_.reportMissing(path);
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
