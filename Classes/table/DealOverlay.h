// The dark sheet on which a hand is dealt, with the deck, the two sides' titles and their banners.
#pragma once

#include <vector>

#include "core/Ui.h"
#include "model/Enums.h"

namespace baccarat {

/// It fades in as it is added.
class DealOverlay : public Sprite {
public:
    DealOverlay();

    void showNatural(BetSide side);
    void showPair(BetSide side);

    /// Leaves only the darkness.
    void fadeOutFurniture();
    void fadeOutAndRemove();

private:
    void init() override;
    void addFurniture(const std::string& imagePath, Vec2 offset);
    void addBanner(std::string_view name, Vec2 offset);

    Sprite* cover_ = nullptr;
    std::vector<Node*> furniture_;
};

}  // namespace baccarat
