// What becomes of the pieces of music as the game asks for them: the one being opened, the one that waits
// for the last one's fade, the one that plays, the one that fades out, and the one that was to come next
// until it was stopped in this frame. It knows nothing of the mixer, so that it can be driven with pieces
// of any kind.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace engine {

template <class Piece>
class MusicStates {
public:
    using Owned = std::unique_ptr<Piece>;

    /// What the mixer is to do once a piece has been asked for.
    struct Asked {
        bool open = false;       ///< Have the file opened: it is on its way from no other ask.
        bool fadeOut = false;    ///< The piece that played fades out.
        bool riseAgain = false;  ///< The piece that faded out is taken back, from wherever its fade stands.
        bool knownBad = false;   ///< The file is known to be no music, and is not opened again.
    };

    /// Whether the piece plays, or is being opened or waits to play, so that asking for it again keeps it
    /// going.
    bool has(const std::filesystem::path& file) const {
        return opening_ == file || (next_.piece && next_.file == file) ||
               (playing_.piece && playing_.file == file);
    }

    /// The piece that plays, or fades out, stops for this one, which starts once it is open and the last
    /// has faded. One that is fading out is taken back, as when the game stops the music and asks for the
    /// same piece in one frame.
    Asked play(const std::filesystem::path& file) {
        Asked asked;
        if (has(file)) return asked;
        if (leaving_.piece && leaving_.file == file) {
            next_ = {};
            opening_.reset();
            playing_ = std::move(leaving_);
            asked.riseAgain = true;
            return asked;
        }
        asked.fadeOut = fadeOut();
        if (dropped_.piece && dropped_.file == file) {
            next_ = std::move(dropped_);
            return asked;
        }
        if (bad_.contains(file)) {
            asked.knownBad = true;
            return asked;
        }
        opening_ = file;
        // One that was asked for, dropped and asked for again is still on its way.
        asked.open = asked_.insert(file).second;
        return asked;
    }

    /// True when the piece that played now fades out. The next one is kept until the frame ends, in case
    /// the same piece is asked for again in it.
    bool fadeOut() {
        if (next_.piece) dropped_ = std::move(next_);
        opening_.reset();
        if (!playing_.piece) return false;
        leaving_ = std::move(playing_);
        return true;
    }

    /// The file has been opened, or found to be no music (a null piece). True when it was the piece asked
    /// for last and cannot play.
    bool opened(const std::filesystem::path& file, Owned piece) {
        asked_.erase(file);
        if (!piece) bad_.insert(file);
        if (opening_ != file) return false;
        opening_.reset();
        if (!piece) return true;
        next_ = {std::move(piece), file};
        return false;
    }

    /// Whether a piece fades out, which the next one waits for.
    bool fading() const { return leaving_.piece != nullptr; }

    /// The fade is over, and its piece can go.
    void faded() { leaving_ = {}; }

    /// The piece that was waiting now plays; null when none waits.
    Piece* start() {
        if (!next_.piece) return nullptr;
        playing_ = std::move(next_);
        return playing_.piece.get();
    }

    /// The piece that was to play could not start, and is not tried again.
    void failedToStart() {
        bad_.insert(playing_.file);
        playing_ = {};
    }

    bool playing() const { return playing_.piece != nullptr; }
    const std::filesystem::path& playingFile() const { return playing_.file; }

    /// What was stopped in this frame and not asked for again goes.
    void endFrame() { dropped_ = {}; }

    /// Every piece goes, once the mixer no longer plays any.
    void clear() {
        playing_ = {};
        leaving_ = {};
        next_ = {};
        dropped_ = {};
    }

private:
    struct Slot {
        Owned piece;
        std::filesystem::path file;
    };

    std::optional<std::filesystem::path> opening_;  ///< The piece asked for last, until it opens.
    std::set<std::filesystem::path> asked_;         ///< On their way from the file.
    std::set<std::filesystem::path> bad_;           ///< Files that are no music.
    Slot playing_;
    Slot leaving_;  ///< Fading out.
    Slot next_;     ///< Waiting for the one that fades out.
    Slot dropped_;  ///< Was next, until it was stopped in this frame.
};

}  // namespace engine
