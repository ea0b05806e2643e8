// The box beside the local player's seat while a tournament runs without them.
#pragma once

#include "core/Ui.h"

namespace baccarat {

class CommonTournamentWaitSelf : public Node {
public:
    /// Replaces the one that is showing.
    static CommonTournamentWaitSelf* show();
    static void removeSelf();

private:
    void init() override;
};

}  // namespace baccarat
