// The desktop's answers to what a phone's activity is asked, with a sandbox store that takes no money.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/HostBridge.h"
#include "engine/actions/Timer.h"

namespace baccarat {

class DesktopBridge : public HostBridge {
public:
    struct Options {
        std::filesystem::path dataDir;  ///< Where the ids are kept. Empty: they last as long as the bridge.
        std::string locale;             ///< Such as "zh_TW.UTF-8". Empty: the environment's.

        /// Makes every id repeat from run to run, and guessable: only for a run that keeps nothing.
        std::optional<std::uint32_t> seed;
    };

    explicit DesktopBridge(Options options) : options_(std::move(options)) {}

    std::string deviceId() override { return keptId(deviceId_, "device-id"); }
    std::string appVersion() override;
    std::string languageCode() override;
    std::string advertisingId() override { return keptId(advertisingId_, "advertising-id"); }
    void purchase(const std::string& productId) override;

private:
    /// Fills an empty `id` from its file, or with a new one that it then stores.
    std::string keptId(std::string& id, const char* fileName);
    std::string newId();

    Options options_;
    std::string deviceId_;
    std::string advertisingId_;
    std::uint64_t idsMade_ = 0;
    engine::Timer store_;
};

}  // namespace baccarat
