/*
 * Turns a fixed table of names and pictures into a list of players, made at the first call and
 * shared by reference from then on.
 */
#include "server/HousePlayers.h"

#include <array>
#include <string_view>

namespace baccarat::server {
namespace {

struct Regular {
    std::string_view nickname;
    std::string_view thumbnailId;
};

// The order counts: an id follows from the place in this table, so an entry put in the middle
// shifts the ids of those after it.
constexpr auto kRegulars = std::to_array<Regular>({
    {"Mei", "thumb004"},   {"Oscar", "thumb005"},  {"Lucky8", "thumb003"}, {"Hana", "thumb018"},
    {"Rafa", "thumb007"},  {"小龙", "thumb013"},   {"Ingrid", "thumb002"}, {"Kenji", "thumb017"},
    {"Ruby", "thumb012"},  {"Tomas", "thumb001"},  {"さくら", "thumb018"}, {"Priya", "thumb016"},
    {"Duke", "thumb005"},  {"Yuna", "thumb008"},   {"Marco", "thumb017"},  {"阿福", "thumb009"},
    {"Zoe", "thumb006"},   {"Felix", "thumb001"},  {"Nina", "thumb016"},   {"Ace", "thumb003"},
    {"Carla", "thumb006"}, {"Jun", "thumb013"},    {"Omar", "thumb015"},   {"Lily", "thumb002"},
    {"Bruno", "thumb011"}, {"美玲", "thumb004"},   {"Ivy", "thumb012"},    {"Sven", "thumb011"},
    {"Coco", "thumb019"},  {"ひろし", "thumb009"}, {"Tess", "thumb014"},   {"Max", "thumb007"},
});

std::vector<Player> makeRoster() {
    std::vector<Player> roster;
    roster.reserve(kRegulars.size());
    for (const auto& [nickname, thumbnailId] : kRegulars) {
        // The size is read before the entry goes in, so the first player gets -1 and the second
        // -2, below zero as isHouse() needs. The user id stays empty.
        roster.push_back({.id = -1 - static_cast<PlayerId>(roster.size()),
                          .nickname = std::string(nickname),
                          .thumbnailId = std::string(thumbnailId)});
    }
    return roster;
}

}  // namespace

const std::vector<Player>& housePlayers() {
    static const std::vector<Player> roster = makeRoster();
    return roster;
}

}  // namespace baccarat::server
