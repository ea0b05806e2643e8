/*
 * Answers the game's questions about its host from files, the environment and a timer. An id is
 * looked up in memory, then in its file, and made anew only if both are empty. A purchase delivers
 * a made-up receipt after a short delay, through the same AndroidHelper entry for every product.
 */
#include "platform/desktop/DesktopBridge.h"

#include <cstdlib>
#include <random>

#include <fmt/core.h>

#include "BuildSettings.h"
#include "core/AndroidHelper.h"
#include "engine/base/WallClock.h"
#include "engine/storage/Files.h"

namespace baccarat {
namespace {

constexpr float kStoreSeconds = 0.4f;

std::string environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty falls through to the next one.
        if (value && *value) return value;
    }
    return {};
}

// purchasedata is JSON inside a JSON string, hence its escaped quotes; doubled braces are fmt's
// way to write one.
std::string sandboxReceipt(const std::string& productId, const std::string& orderId) {
    return fmt::format(
        R"({{"result":"success","productid":"{0}","orderid":"{1}","purchasetime":"{2}000","sig":"sandbox",)"
        R"("purchasedata":"{{\"orderId\":\"{1}\",\"productId\":\"{0}\",\"sandbox\":true}}"}})",
        productId, orderId, engine::wallclock::now());
}

}  // namespace

std::string DesktopBridge::newId() {
    // The counter keeps the ids of one run apart. With seed 7 the first id is 31 zeros and a 7;
    // the second differs in its sixteenth digit, a 1.
    if (options_.seed) return fmt::format("{:016x}{:016x}", idsMade_++, *options_.seed);
    // 128 bits from the system, not from the game's seedable source: a device id is a credential.
    std::random_device system;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", system(), system(), system(), system());
}

std::string DesktopBridge::keptId(std::string& id, const char* fileName) {
    const bool keeps = !options_.dataDir.empty();
    const auto file = options_.dataDir / fileName;
    if (id.empty() && keeps) {
        id = engine::readFile(file).value_or("");
        // Drops the line end written below. In a file of blanks nothing is found, npos + 1 wraps
        // to 0, and the whole text goes, so a new id is made.
        id.erase(id.find_last_not_of(" \r\n") + 1);
    }
    if (id.empty()) {
        id = newId();
        if (keeps) engine::writePrivateFile(file, id + "\n");
    }
    return id;
}

std::string DesktopBridge::appVersion() {
    return build::kAppVersion;
}

std::string DesktopBridge::languageCode() {
    const std::string locale = options_.locale.empty() ? environmentLocale() : options_.locale;
    const std::string code = locale.substr(0, locale.find_first_of(".@"));
    // "zh_HK.UTF-8" is cut to "zh_HK" and becomes "zh_TW"; "en_US" stays as it is.
    return code == "zh_HK" || code == "zh_MO" ? "zh_TW" : code;
}

// A call while another purchase is pending is dropped without a result.
void DesktopBridge::purchase(const std::string& productId) {
    // Like a real store it serves one purchase at a time.
    if (store_.isArmed()) return;
    // The product id is captured by value, since the caller's string may be gone when the timer
    // fires.
    store_.startOnce(kStoreSeconds, [this, productId] {
        AndroidHelper::deliverPurchaseResult(sandboxReceipt(productId, "sandbox-" + newId()));
    });
}

}  // namespace baccarat
