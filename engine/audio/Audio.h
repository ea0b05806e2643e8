// Plays effects, and one looping piece of music at a time, and holds what they add up to under a ceiling.
// Without a sound device it is silent.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Files;

class Audio {
public:
    /// Names one playing of a piece of music; 0 names none.
    using MusicId = int;

    /// How long a piece of music takes to fade out when it stops or another takes its place.
    static constexpr int kMusicFadeMilliseconds = 240;

    Audio(Files& files, bool openDevice);
    ~Audio();

    // Volumes run from 0 to 1. Files are read and decoded off the game's thread, so that no frame waits
    // for storage. An effect starts with the frame's end, or with the first frame's end after its file is
    // ready. Music starts with the frame's end once its file is open and the last piece has faded out to
    // silence. Asked for again while it plays, is being opened, is still fading out or was stopped in
    // this frame, a piece goes on at the new volume instead of starting over.
    void playEffect(const std::string& path, float volume);
    MusicId playMusic(const std::string& path, float volume);

    /// Reads and decodes effects ahead of their first use, on the loader's thread, after any sound that is
    /// asked for meanwhile, so that a first tap's sound starts as promptly as a later one's. An effect that
    /// is still not ready a while after its frame, or was asked for before the game went to the background,
    /// is dropped rather than heard late. Asked before the device opens, they are read once it has, after
    /// the sound that opens it.
    void prepare(const std::vector<std::string>& effects);

    // These do nothing once other music has started.
    void setVolume(MusicId id, float volume);
    void stop(MusicId id);

    /// The sound falls silent over a few milliseconds, so that the background never cuts it mid-wave, and
    /// the return rises out of the silence. The pause waits, for a couple of the mixer's buffers at most,
    /// until the fall has been mixed, since a phone may stop the stream as soon as the game has left. A
    /// stream that stopped before the fall was mixed rises from silence when it plays again.
    void pauseAll();
    void resumeAll();

    /// The longest that the pause waits for the audio thread to mix its fall: two of the buffers that the
    /// device asks for, the one being mixed as the game leaves and the next, which holds the fall. Zero
    /// without a device.
    std::chrono::microseconds longestPause() const;

    /// Starts the effects asked for in this frame, and sounds that waited for their file or for a fade.
    /// The engine calls it as each frame ends.
    void endFrame();

    /// The volume of the music that is playing; 0 when none is.
    float musicVolume() const { return musicVolume_; }

    /// Writes everything that the mixer puts out from now on, after its limiter, into a WAV file at the
    /// mixer's rate, until this ends. The mixer opens at once, on SDL's silent driver unless a device is
    /// wanted. A recording that was running ends with the buffer before the new one's first, and a failure
    /// of its own is logged. False, with the reason in `error`, when the mixer or the file cannot be opened.
    bool record(const std::filesystem::path& file, std::string& error);

    /// Why the recording is not whole, as soon as a write fails; empty while it is, or when there is none.
    std::string recordingError() const;

    /// Ends the recording. False, with the reason in `error`, when the file is not whole; then its header
    /// counts only the frames that reached it.
    bool stopRecording(std::string& error);

    /// Hears of every sound as the game asks for it, device or no device, with the volume that it starts at.
    void setObserver(std::function<void(const std::string& path, float volume)> observer);

    /// Hears of each effect as it starts on the device, in the frame that starts it.
    void setStartObserver(std::function<void(const std::string& path)> observer);

private:
    class Device;

    /// Tells the observer, and whether there is a device and a file to play on it.
    bool announce(const std::string& path, float volume);

    /// Hands the device that has just opened what it is to tell and to read ahead.
    void opened();

    /// Hands the effects to be read ahead to the open device.
    void prepareOnDevice();

    Files& files_;
    bool wantsDevice_;  ///< The device opens with the first sound, so that it does not hold up the launch.
    std::unique_ptr<Device> device_;
    std::function<void(const std::string&, float)> observer_;
    std::function<void(const std::string&)> startObserver_;
    std::vector<std::pair<std::string, float>> effects_;  ///< Asked for in this frame, each once.
    std::vector<std::string> prepared_;                   ///< To be read ahead once the device opens.
    MusicId music_ = 0;
    float musicVolume_ = 0;
};

}  // namespace engine
