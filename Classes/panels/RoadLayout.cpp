#include "panels/RoadLayout.h"

#include <array>

namespace baccarat {
namespace {

struct DotLook {
    std::string_view image;
    Vec2 corner;
};

/// In the order of `RoadDot`.
constexpr std::array<DotLook, 3> kDots{{
    {"1_icon_green_s", {1, 1}},
    {"1_icon_blue_s", {1, -1}},
    {"1_icon_red_s", {-1, 1}},
}};

/// More than a real shoe puts on one mark. It keeps an absurd history from making nodes without end.
constexpr std::size_t kMostDots = 16;

}  // namespace

std::string roadImage(std::string_view name) {
    return fmt::format("ui/score_board/score_board_{}.png", name);
}

void setupSmallRoadBg(Node* road, std::string_view imageName) {
    addBackground(*road, roadImage(imageName))->setOpacity(100);
}

void addRoadDot(Node* mark, RoadDot dot, float offset) {
    if (mark->children().size() == kMostDots) return;
    const DotLook& look = kDots[static_cast<std::size_t>(dot)];
    mark->add(sprite(roadImage(look.image)), mark->centre() + look.corner * offset);
}

}  // namespace baccarat
