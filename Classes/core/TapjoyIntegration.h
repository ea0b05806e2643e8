// Tries out the offer wall's placements, currency and videos. The game itself only runs the SDK's session.
#pragma once

#include <optional>

#include "sdk/Tapjoy.h"

namespace baccarat {

class TapjoyIntegration {
public:
    static void init();
    static void getCurrencyBalance();

    /// There is no wall to show.
    static void showOffers() {}

    void requestPlacement();

private:
    std::optional<TJPlacement> placement_;
};

}  // namespace baccarat
