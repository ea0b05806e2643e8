#include "panels/RoadLayout.h"

#include <array>

namespace baccarat {
namespace {

struct DotLook {
    std::string_view name;
    std::string_view image;
    Vec2 corner;
};

/// In the order of `RoadDot`.
constexpr std::array<DotLook, 3> kDots{{
    {"tie", "1_icon_green_s", {1, 1}},
    {"playerPair", "1_icon_blue_s", {1, -1}},
    {"bankerPair", "1_icon_red_s", {-1, 1}},
}};

}  // namespace

std::string roadImage(std::string_view name) {
    return fmt::format("ui/score_board/score_board_{}.png", name);
}

void setupSmallRoadBg(Node* road, std::string_view imageName) {
    Sprite* bg = sprite(roadImage(imageName));
    bg->setOpacity(100);
    road->setSize(bg->size());
    road->add(bg, road->centre());
}

void addRoadDot(Node* mark, RoadDot dot, float offset) {
    const DotLook& look = kDots[static_cast<std::size_t>(dot)];
    if (mark->child(look.name)) return;
    mark->add(sprite(roadImage(look.image)), mark->centre() + look.corner * offset)->setName(look.name);
}

}  // namespace baccarat
