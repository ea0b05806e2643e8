// The desktop's answers to what a phone's activity is asked, with a sandbox store that takes no money.
#pragma once

#include <filesystem>
#include <string>

#include "core/HostBridge.h"
#include "engine/actions/Timer.h"

namespace baccarat {

class DesktopBridge : public HostBridge {
public:
    struct Options {
        std::filesystem::path dataDir;  ///< Where the ids are kept. Empty: they last as long as the bridge.
        std::string locale;             ///< Such as "zh_TW.UTF-8". Empty: the environment's.
        std::string deviceId;           ///< Empty: a random one.
    };

    explicit DesktopBridge(Options options) : options_(std::move(options)) {}

    std::string deviceId() override { return keptId(options_.deviceId, "device-id"); }
    std::string appVersion() override;
    std::string languageCode() override;
    std::string advertisingId() override { return keptId(advertisingId_, "advertising-id"); }
    void purchase(const std::string& productId) override;

private:
    /// Fills an empty `id` from its file, or at random and then stores it.
    std::string keptId(std::string& id, const char* fileName) const;

    Options options_;
    std::string advertisingId_;
    engine::Timer store_;
};

}  // namespace baccarat
