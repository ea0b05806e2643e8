#include "server/HousePlayers.h"

#include "model/Chat.h"

namespace baccarat::server {
namespace {

constexpr std::array kNicknames{"Mei",   "Oscar", "Lucky8", "Hana",  "Rafa",  "小龙",   "Ingrid", "Kenji",
                                "Ruby",  "Tomas", "さくら", "Priya", "Duke",  "Yuna",   "Marco",  "阿福",
                                "Zoe",   "Felix", "Nina",   "Ace",   "Carla", "Jun",    "Omar",   "Lily",
                                "Bruno", "美玲",  "Ivy",    "Sven",  "Coco",  "ひろし", "Tess",   "Max"};

std::vector<Player> makeRoster() {
    std::vector<Player> roster;
    for (std::size_t i = 0; i < kNicknames.size(); ++i) {
        roster.push_back({.id = -1 - static_cast<PlayerId>(i),
                          .nickname = kNicknames[i],
                          .thumbnailId = std::string(kThumbnailIds[i % kThumbnailIds.size()])});
    }
    return roster;
}

}  // namespace

const std::vector<Player>& housePlayers() {
    static const std::vector<Player> roster = makeRoster();
    return roster;
}

}  // namespace baccarat::server
