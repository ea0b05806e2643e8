// The ids of the avatars, and of the emoticons and phrases that players send each other.
#pragma once

#include <array>
#include <string_view>

namespace baccarat {

// The numbering skips thumb010, so a position does not give the number: index 9 holds "thumb011".
// Look ids up by value, and change the array size along with the list.
inline constexpr std::array<std::string_view, 18> kThumbnailIds{
    "thumb001", "thumb002", "thumb003", "thumb004", "thumb005", "thumb006",
    "thumb007", "thumb008", "thumb009", "thumb011", "thumb012", "thumb013",
    "thumb014", "thumb015", "thumb016", "thumb017", "thumb018", "thumb019"};

inline constexpr std::array<std::string_view, 4> kEmoticonIds{"emoticon_001", "emoticon_002", "emoticon_003",
                                                              "emoticon_004"};

// Both views only point at their characters, so an entry needs text that outlives it, such as the
// literals below.
struct TextChat {
    std::string_view id;
    std::string_view textKey;
};

inline constexpr std::array<TextChat, 6> kTextChats{{
    {"text_001", "desc_game_bubble_player"},
    {"text_002", "desc_game_bubble_banker"},
    {"text_003", "desc_game_bubble_good_luck"},
    {"text_004", "desc_game_bubble_good_game"},
    {"text_005", "desc_game_bubble_wow"},
    {"text_006", "desc_game_bubble_oops"},
}};

}  // namespace baccarat
