/*
 * Builds image paths from a thumbnail id and a mood by one naming pattern; both avatarImage
 * overloads end in the same file check, the Face one after turning its number into an emoticon id.
 */
#include "core/Avatar.h"

#include <fmt/core.h>

#include "core/KvUtils.h"
#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "model/Chat.h"

namespace baccarat {
namespace {

std::string moodOf(Face face) {
    return "emoticon_" + KvUtils::toString3Digit(toInt(face));
}

}  // namespace

std::string avatarPath(std::string_view thumbnailId, std::string_view mood) {
    return fmt::format("ui/thumbnail/{}_{}.png", thumbnailId, mood);
}

std::string avatarImage(std::string_view thumbnailId, std::string_view mood) {
    const std::string path = avatarPath(thumbnailId, mood);
    return Engine::get().files().exists(path) ? path : avatarPath(kThumbnailIds.front(), moodOf(Face::Calm));
}

std::string avatarImage(std::string_view thumbnailId, Face face) {
    return avatarImage(thumbnailId, moodOf(face));
}

}  // namespace baccarat
