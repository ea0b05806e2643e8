// The count-down to a tournament, with its buy-in and the player's chips.
#pragma once

#include "core/Ui.h"

namespace baccarat {

class CommonTournamentStatReady : public Node {
public:
    /// Replaces the one that is showing.
    static CommonTournamentStatReady* show();
    static void removeSelf();

private:
    void init() override;
};

}  // namespace baccarat
