// The named pictures of a skeleton: parts of the page images that an ".atlas" file lists.
#pragma once

#include <map>
#include <string>

#include "engine/render/Image.h"

namespace engine {

using SkeletonAtlas = std::map<std::string, Image, std::less<>>;

/// Empty when the file is missing or names no region.
SkeletonAtlas readSkeletonAtlas(Files& files, const std::string& path);

}  // namespace engine
