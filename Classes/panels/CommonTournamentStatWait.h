// The panel that shows while a tournament table waits for its players.
#pragma once

#include "core/Ui.h"

namespace baccarat {

class CommonTournamentStatWait : public Node {
public:
    /// Replaces the one that is showing.
    static CommonTournamentStatWait* show();
    static void removeSelf();

private:
    void init() override;
};

}  // namespace baccarat
