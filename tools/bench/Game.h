// The real game as the scenarios play it: drawn, with its sounds decoded and its data on a disk.
#pragma once

#include <filesystem>
#include <string>

#include "core/Views.h"
#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "tools/drive/Onlooker.h"
#include "tools/drive/Playing.h"

namespace baccarat::bench {

struct Conditions {
    std::filesystem::path dataDir;
    double processStart = 0;  ///< By `now`.
    bool quick = false;       ///< Only shows that the scenario works.
    std::string shot;         ///< Where to save a picture of the busy table.
};

class Game : public Onlooker {
public:
    /// Launches a fresh installation. Nothing is drawn yet.
    explicit Game(const Conditions& conditions);
    ~Game();

    Driver& driver() { return *driver_; }

    void openWindow();

    /// Draws the current frame and waits until its last pixel is done.
    void draw();

    void stepFrame();

    /// Lets time pass and draws the last frame, so that the caches fill as they would for a player.
    void play(float seconds);

    /// Plays second by second until `condition` holds, which it must within a few minutes.
    void playUntil(std::string_view what, const std::function<bool()>& condition);

    engine::Vec2 placeOf(const std::string& image) const;
    void tapImage(const std::string& image) { driver_->tap(placeOf(image)); }

    /// From the splash to a lobby with nothing over it.
    void reachLobby();

    /// From the lobby to the first classic room.
    void reachClassicTable();

private:
    bool quick_;
};

template <class T>
int countShown() {
    return static_cast<int>(allShown<T>().size());
}

/// A score card as long as a shoe gets, the same for the same `seed`.
std::string wholeShoe(unsigned seed);

}  // namespace baccarat::bench
