// The image of a player's avatar in one of its moods.
#pragma once

#include <string>
#include <string_view>

namespace baccarat {

enum class Face { Calm = 0, Rich = 1, Winning = 4, AllIn = 5, Busted = 100 };

/// The path as it should be, whether or not there is such a file. `mood` is an emoticon id.
std::string avatarPath(std::string_view thumbnailId, std::string_view mood);

/// The first avatar's calm face stands in when there is no such image.
std::string avatarImage(std::string_view thumbnailId, std::string_view mood);
std::string avatarImage(std::string_view thumbnailId, Face face = Face::Calm);

}  // namespace baccarat
