#include "engine/audio/Audio.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <span>
#include <thread>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/audio/DeviceStops.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MusicStates.h"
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

/// How long the thread that first asks has waited for a processor while it was ready to run, as the kernel
/// counts it; nothing where the kernel does not tell.
class ReadyTime {
public:
    ReadyTime() = default;
    ReadyTime(const ReadyTime&) = delete;
    ReadyTime& operator=(const ReadyTime&) = delete;

    ~ReadyTime() {
        if (file_ >= 0) ::close(file_);
    }

    std::chrono::nanoseconds now() {
        if (file_ == kUnopened) file_ = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
        std::array<char, 96> text{};
        if (file_ < 0 || ::pread(file_, text.data(), text.size() - 1, 0) <= 0) return {};
        // The time on a processor, then the time waiting for one.
        char* end = nullptr;
        std::strtoull(text.data(), &end, 10);
        return std::chrono::nanoseconds(std::strtoull(end, nullptr, 10));
    }

private:
    static constexpr int kUnopened = -2;
    int file_ = kUnopened;
};

/// Memory of its own for each allocation, which goes back to the system whole as it is freed. The effects
/// are made on the loader's thread, and in its heap they would sit among the holes that each decoding
/// leaves, which the heap then keeps for as long as any of them stays.
template <class T>
struct OwnPages {
    using value_type = T;

    OwnPages() = default;
    template <class U>
    explicit OwnPages(const OwnPages<U>&) {}

    T* allocate(std::size_t count) {
        void* memory =
            mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t count) { munmap(memory, count * sizeof(T)); }

    template <class U>
    bool operator==(const OwnPages<U>&) const {
        return true;
    }
};

/// An effect's samples, interleaved as the mix is.
using Samples = std::vector<std::int16_t, OwnPages<std::int16_t>>;

/// A file's content, in memory of its own that goes back to the system whole as this goes: read on the
/// loader's thread into that thread's heap, a piece of music would stay there long after it has played.
class Bytes {
public:
    Bytes() = default;

    explicit Bytes(std::size_t size) {
        void* memory = size > 0
                           ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                           : MAP_FAILED;
        if (memory == MAP_FAILED) return;
        data_ = static_cast<char*>(memory);
        size_ = size;
    }

    Bytes(Bytes&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          used_(std::exchange(other.used_, 0)) {}

    Bytes& operator=(Bytes&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(used_, other.used_);
        return *this;
    }

    ~Bytes() {
        if (data_) munmap(data_, size_);
    }

    char* data() const { return data_; }
    std::size_t size() const { return size_; }

    /// Keeps only the first `size` bytes, as far as anything reads them.
    void shorten(std::size_t size) { used_ = std::min(size, size_); }
    std::size_t used() const { return used_; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t used_ = 0;
};

/// A file's whole content, read in one go, so that what plays from it never waits for storage. Empty when
/// it cannot be read.
Bytes readWhole(const std::filesystem::path& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return {};
    const Sint64 size = SDL_RWsize(stream);
    Bytes bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    std::size_t got = 0;
    for (std::size_t part = 1; got < bytes.size() && part > 0; got += part) {
        part = SDL_RWread(stream, bytes.data() + got, 1, bytes.size() - got);
    }
    bytes.shorten(got);
    SDL_RWclose(stream);
    return bytes;
}

/// An effect decoded whole, from its file's content, and kept in 16 bits, as fine as a phone plays it and
/// in half the memory of the mixer's floats. Null when the content is no sound.
std::unique_ptr<Samples> decodeEffect(const Bytes& bytes) {
    if (bytes.used() == 0) return nullptr;
    // Closed here, because the mixer leaves one open that is too short to be a sound.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.used()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, /*freesrc=*/0);
    SDL_RWclose(stream);
    if (!chunk) return nullptr;
    const std::span decoded(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
    auto samples = std::make_unique<Samples>(decoded.size());
    std::ranges::transform(decoded, samples->begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * Voices::kFullScale));
    });
    Mix_FreeChunk(chunk);
#ifdef __GLIBC__
    // The decoder's floats were as large as a second of sound or more, and the heap would keep their place.
    malloc_trim(0);
#endif
    return samples;
}

/// A piece of music with the whole of its file in memory, which the mixer decodes as it plays, so that
/// slow storage never holds up the audio thread.
class Piece {
public:
    /// Null when the content is no music.
    static std::unique_ptr<Piece> open(Bytes bytes) {
        if (bytes.used() == 0) return nullptr;
        auto piece = std::unique_ptr<Piece>(new Piece(std::move(bytes)));
        piece->stream_ = SDL_RWFromConstMem(piece->bytes_.data(), static_cast<int>(piece->bytes_.used()));
        // The stream stays the piece's own, since the mixer does not close one that is no music.
        piece->music_ = Mix_LoadMUS_RW(piece->stream_, /*freesrc=*/0);
        if (!piece->music_) return nullptr;
        return piece;
    }

    ~Piece() {
        if (music_) Mix_FreeMusic(music_);
        if (stream_) SDL_RWclose(stream_);
    }

    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    Mix_Music* music() const { return music_; }

private:
    explicit Piece(Bytes bytes) : bytes_(std::move(bytes)) {}

    Bytes bytes_;  ///< Before the music, which reads it until it is freed.
    SDL_RWops* stream_ = nullptr;
    Mix_Music* music_ = nullptr;
};

/// Reads and decodes sounds on a thread of its own, so that no frame and no buffer waits for storage. A
/// sound that is wanted now goes before those read ahead of need. Each is handed back as it is ready.
class Loader {
public:
    struct Loaded {
        std::filesystem::path file;
        bool isMusic = false;
        std::unique_ptr<Samples> effect;  ///< Decoded whole; null for music, or when the file is no sound.
        std::unique_ptr<Piece> music;     ///< In memory; null for an effect, or no music.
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
    }

    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    /// A sound that is wanted now goes before every other that waits, and one that waits already is
    /// brought forward.
    void ask(const std::filesystem::path& file, bool isMusic, bool now) {
        {
            const std::scoped_lock lock(mutex_);
            // One that is being read comes as it is.
            if (reading_ && reading_->file == file && reading_->isMusic == isMusic) return;
            const auto waiting = std::ranges::find_if(
                jobs_, [&](const Job& job) { return job.file == file && job.isMusic == isMusic; });
            if (waiting != jobs_.end()) {
                if (!now) return;
                jobs_.erase(waiting);
            }
            if (now) {
                jobs_.push_front({file, isMusic});
            } else {
                jobs_.push_back({file, isMusic});
            }
        }
        asked_.notify_one();
    }

    /// What has been loaded since it was last asked; the caller owns it.
    std::vector<Loaded> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(done_, {});
    }

private:
    struct Job {
        std::filesystem::path file;
        bool isMusic = false;
    };

    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            asked_.wait(lock, [this] { return leaving_ || !jobs_.empty(); });
            if (leaving_) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            reading_ = job;
            lock.unlock();
            Loaded loaded{job.file, job.isMusic};
            Bytes bytes = readWhole(job.file);
            if (job.isMusic) {
                loaded.music = Piece::open(std::move(bytes));
            } else {
                loaded.effect = decodeEffect(bytes);
            }
            lock.lock();
            reading_.reset();
            if (leaving_) return;
            done_.push_back(std::move(loaded));
        }
    }

    std::mutex mutex_;
    std::condition_variable asked_;
    std::deque<Job> jobs_;
    std::optional<Job> reading_;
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
        // The quit falls to silence as the background does, and the mixer closes on it. The game is
        // going, so it can wait for a late audio thread a little longer than the pause does.
        fall(4 * longestPause());
        // Before the mixer closes, since a load uses it.
        loader_.reset();
        Mix_HaltMusic();
        // The mixer keeps the callback when it closes, and would call it with the next device.
        Mix_SetPostMix(nullptr, nullptr);
        music_.clear();
        effects_.clear();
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

    /// Read and decoded after every sound that is wanted now.
    void prepare(const std::string& name, const std::filesystem::path& file) {
        if (effects_.contains(file) || !effectsAsked_.insert(file).second) return;
        names_.emplace(file, name);
        loader_->ask(file, /*isMusic=*/false, /*now=*/false);
    }

    /// Starts at once when the effect is loaded, and otherwise as soon as it is, once for all that were
    /// asked meanwhile, at the loudest of their volumes, unless that is too long after the first ask.
    /// False when the file is known to be no sound.
    bool playEffect(const std::string& name, const std::filesystem::path& file, float volume) {
        const auto loaded = effects_.find(file);
        if (loaded != effects_.end()) {
            if (!loaded->second) return false;
            start(file, *loaded->second, volume);
            return true;
        }
        names_.emplace(file, name);
        effectsAsked_.insert(file);
        const auto waiting = std::ranges::find(waiting_, file, &Waiting::file);
        if (waiting == waiting_.end()) {
            // Brought before those read ahead of need.
            loader_->ask(file, /*isMusic=*/false, /*now=*/true);
            waiting_.push_back({file, volume, Clock::now()});
        } else {
            waiting->volume = std::max(waiting->volume, volume);
        }
        return true;
    }

    /// Whether the piece plays, or is being opened to play, so that asking for it again keeps it going.
    bool hasMusic(const std::filesystem::path& file) const { return music_.has(file); }

    /// The piece is read off the game's thread, and starts once it has been and the last one has faded
    /// out. False when the file is known to be no music.
    bool playMusic(const std::string& name, const std::filesystem::path& file) {
        const auto asked = music_.play(file);
        if (asked.fadeOut) fadeMusic();
        if (asked.riseAgain) riseToVolume();
        names_.emplace(file, name);
        if (asked.open) loader_->ask(file, /*isMusic=*/true, /*now=*/true);
        return !asked.knownBad;
    }

    /// Hears of each effect as it starts.
    std::function<void(const std::string&)> started;

    /// Takes in what has loaded, starts what waited for it and music that waited for a fade. Gives the
    /// names of files that turned out to be no sound.
    std::vector<std::string> update() {
        noteFrame();
        std::vector<std::string> failed;
        for (Loader::Loaded& loaded : loader_->take()) {
            if (loaded.isMusic) {
                if (music_.opened(loaded.file, std::move(loaded.music)))
                    failed.push_back(names_[loaded.file]);
                continue;
            }
            const bool decoded = loaded.effect != nullptr;
            // A voice may be playing the samples that came first, so they stay.
            effects_.try_emplace(loaded.file, std::move(loaded.effect));
            if (!decoded && std::ranges::find(waiting_, loaded.file, &Waiting::file) != waiting_.end()) {
                failed.push_back(names_[loaded.file]);
            }
        }
        // In the order asked; one that could only start long after its frame is not heard at all.
        const Clock::time_point now = Clock::now();
        std::erase_if(waiting_, [&](const Waiting& waiting) {
            if (now - waiting.asked > kLatestStart) return true;
            const auto loaded = effects_.find(waiting.file);
            if (loaded == effects_.end()) return false;
            if (loaded->second) start(waiting.file, *loaded->second, waiting.volume);
            return true;
        });
        if (!startWaitingMusic()) failed.push_back(names_[music_.playingFile()]);
        music_.endFrame();
        return failed;
    }

    void fadeOutMusic() {
        if (music_.fadeOut()) fadeMusic();
    }

    /// While none plays, or one fades out, the new volume waits for the next piece to start.
    void setMusicVolume(float volume) {
        volume_ = volume;
        if (music_.playing()) riseToVolume();
    }

    /// The sound falls to silence over a few milliseconds, so that the background never cuts it mid-wave.
    /// A phone may stop the stream as soon as the game is in the background, so this waits until the
    /// audio thread has mixed the fall and the limiter has let it out, but never for more than a couple of
    /// the device's buffers, so that a late audio thread cannot hold the game. The mixer goes on
    /// meanwhile, so the music's place and the effects move on, unheard. An effect that still waits for
    /// its file would come long after it was asked for, and is dropped.
    void pause() {
        stays_.fetch_add(1, std::memory_order_release);
        waiting_.clear();
        fall(longestPause());
    }

    /// Rises out of silence; out of the silence of a stopped stream too, whatever it had mixed before.
    void resume() { output_.moveTo(1, rampFrames(kRampSeconds)); }

    std::chrono::microseconds longestPause() const {
        return std::chrono::microseconds(2'000'000LL * bufferFrames_.load(std::memory_order_relaxed) / rate_);
    }

private:
    using Clock = DeviceStops::Clock;

    static constexpr int kRate = 44100;
    static constexpr int kBufferFrames = 1024;

    /// Long enough for a level to change without a click, and short enough to seem at once.
    static constexpr float kRampSeconds = 0.005f;

    /// An effect that could start only this long after its frame is not heard: late, it would no
    /// longer go with what the player did.
    static constexpr auto kLatestStart = std::chrono::milliseconds(300);

    /// What the open mixer puts out.
    struct Output {
        int rate = 0;
        int channels = 0;
    };

    /// An effect that was asked for before it was loaded.
    struct Waiting {
        std::filesystem::path file;
        float volume = 0;
        Clock::time_point asked;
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

    void start(const std::filesystem::path& file, const Samples& samples, float volume) {
        voices_.start(samples, mixerGain(volume));
        if (started) started(names_[file]);
    }

    /// Tells the audio thread how long the game's thread has gone between frames.
    void noteFrame() {
        const auto now = Clock::now().time_since_epoch().count();
        const auto last = gameLastFrame_.exchange(now, std::memory_order_acq_rel);
        const auto wait = now - last;
        auto longest = gameLongestWait_.load(std::memory_order_relaxed);
        while (last != 0 && wait > longest && !gameLongestWait_.compare_exchange_weak(longest, wait)) {
        }
    }

    /// Falls to silence, and waits up to `limit` for the audio thread to have mixed the fall and let it
    /// through the limiter.
    void fall(std::chrono::microseconds limit) {
        output_.moveTo(0, rampFrames(kRampSeconds));
        const auto end = Clock::now() + limit;
        while (!silent_.load(std::memory_order_acquire) && Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    /// The mixer reads the piece until its fade is over.
    void fadeMusic() { musicGain_.moveTo(0, rampFrames(Audio::kMusicFadeMilliseconds / 1000.f)); }

    /// The next piece waits for the last one's fade to reach silence, and then rises out of it, so that it
    /// never starts mid-wave. False when it could not start.
    bool startWaitingMusic() {
        if (music_.fading()) {
            if (!musicGain_.hasReached(0)) return true;
            Mix_HaltMusic();
            music_.faded();
        }
        const Piece* next = music_.start();
        if (!next) return true;
        // Set before the piece plays, and off with its first samples, in whichever buffer they come.
        riseToVolume();
        if (Mix_PlayMusic(next->music(), -1) == 0) return true;
        music_.failedToStart();
        return false;
    }

    /// While the piece has made no sound, its rise waits for it, so that it never ends on silence before
    /// the piece has begun.
    void riseToVolume() {
        musicGain_.moveTo(mixerGain(volume_), rampFrames(kRampSeconds), Ramp::Start::OnSound);
    }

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

    /// On the audio thread, as each buffer begins: whether the device went without sound since the last
    /// one, as a phone stops it.
    bool stoppedSince(Clock::time_point now, std::size_t frames) {
        bufferFrames_.store(static_cast<int>(frames), std::memory_order_relaxed);
        const std::uint32_t stays = stays_.load(std::memory_order_acquire);
        // The longest that the game's thread went without ending a frame while the device waited, the wait
        // that it may still be in included.
        const Clock::duration gameWait = std::max(
            Clock::duration(gameLongestWait_.exchange(0, std::memory_order_acq_rel)),
            now - Clock::time_point(Clock::duration(gameLastFrame_.load(std::memory_order_acquire))));
        return stops_.stoppedBefore({now, frames, gameWait, readyTime_.now(), stays});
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
        if (self.stoppedSince(Clock::now(), frames)) {
            // The device went silent wherever the last buffer left the sound, so what comes next rises
            // from silence, and what the limiter's delay still held of before is dropped.
            self.output_.riseFromSilence(self.rampFrames(kRampSeconds));
            self.limiter_ = Limiter(self.rate_, channels);
        }
        self.musicGain_.apply(samples, frames, channels);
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
    Ramp musicGain_{0};
    Ramp output_{1};  ///< Down while the game is in the background.
    /// Owned, and handed over whole, so that the audio thread can take it without a lock.
    std::atomic<Recording*> recording_ = nullptr;
    /// Whether the sound has fallen for the background and gone all the way through the limiter.
    std::atomic<bool> silent_ = false;
    /// What the device asks for at a time, once it has asked.
    std::atomic<int> bufferFrames_ = kBufferFrames;
    /// When the game's thread last ended a frame, and the longest it has gone between two since the audio
    /// thread last looked, in the clock's ticks.
    std::atomic<Clock::rep> gameLastFrame_ = 0;
    std::atomic<Clock::rep> gameLongestWait_ = 0;
    std::atomic<std::uint32_t> stays_ = 0;  ///< Times that the game has gone to the background.

    // The audio thread's own.
    DeviceStops stops_{rate_};
    ReadyTime readyTime_;
    std::size_t quietFrames_ = 0;

    std::unique_ptr<Loader> loader_;
    std::map<std::filesystem::path, std::string> names_;  ///< The game's names of the files asked for.
    std::map<std::filesystem::path, std::unique_ptr<Samples>> effects_;  ///< Null for no sound.
    std::set<std::filesystem::path> effectsAsked_;                       ///< Of the loader, as effects.
    std::vector<Waiting> waiting_;                                       ///< In the order asked.
    MusicStates<Piece> music_;
    float volume_ = 0;
};

Audio::Audio(Files& files, bool openDevice) : files_(files), wantsDevice_(openDevice) {}

Audio::~Audio() = default;

void Audio::setObserver(std::function<void(const std::string&, float)> observer) {
    observer_ = std::move(observer);
}

void Audio::setStartObserver(std::function<void(const std::string&)> observer) {
    startObserver_ = std::move(observer);
    if (device_) device_->started = startObserver_;
}

bool Audio::record(const std::filesystem::path& file, std::string& error) {
    if (!device_) {
        device_ = Device::open(/*silent=*/!std::exchange(wantsDevice_, false));
        if (device_) opened();
    }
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
    if (std::exchange(wantsDevice_, false)) {
        device_ = Device::open(/*silent=*/false);
        // After the sound that opened the device, which is wanted now.
        if (device_) opened();
    }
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
    if (playable && !device_->playMusic(path, file)) files_.reportMissing(path);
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

void Audio::prepare(const std::vector<std::string>& effects) {
    prepared_.insert(prepared_.end(), effects.begin(), effects.end());
    if (device_) prepareOnDevice();
}

void Audio::opened() {
    device_->started = startObserver_;
    prepareOnDevice();
}

void Audio::prepareOnDevice() {
    for (const std::string& path : std::exchange(prepared_, {})) {
        if (const auto file = files_.locate(path)) device_->prepare(path, *file);
    }
}

std::chrono::microseconds Audio::longestPause() const {
    return device_ ? device_->longestPause() : std::chrono::microseconds(0);
}

void Audio::pauseAll() {
    if (device_) device_->pause();
}

void Audio::resumeAll() {
    if (device_) device_->resume();
}

}  // namespace engine
