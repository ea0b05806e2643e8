// Loads each asset of one kind once, through `T::load(files, path)`, and keeps it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/storage/Files.h"

namespace engine {

template <class T>
class AssetCache {
public:
    explicit AssetCache(Files& files) : files_(files) {}

    /// Null for an empty path, and for an asset that is missing or damaged, which is reported.
    T* get(const std::string& path) {
        if (path.empty()) return nullptr;
        const auto [entry, isNew] = assets_.try_emplace(path);
        if (isNew) {
            entry->second = T::load(files_, path);
            if (!entry->second) files_.reportMissing(path);
        }
        return entry->second.get();
    }

private:
    Files& files_;
    std::unordered_map<std::string, std::unique_ptr<T>> assets_;
};

}  // namespace engine
