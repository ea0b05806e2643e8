/*
 * Passes the game's questions to the host through one shared pointer and brings the store's answer
 * back. The getters go through ask(), while a purchase without a bridge is dropped after its log
 * line. A purchase result may arrive on another thread, so it is moved into a task for the engine
 * thread.
 */
#include "core/AndroidHelper.h"

#include "core/GameManager.h"
#include "core/Language.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"

namespace baccarat {
namespace {

HostBridge* host = nullptr;

std::string ask(std::string (HostBridge::*question)()) {
    return host ? (host->*question)() : "";
}

// "en_US" gives "en". A text shorter than two characters, such as the empty one, comes back whole.
std::string_view shortLanguageCode(std::string_view code) {
    if (code == "zh_CN") return kSimplifiedChinese;
    if (code == "zh_TW") return kTraditionalChinese;
    return code.substr(0, 2);
}

}  // namespace

void AndroidHelper::setBridge(HostBridge* bridge) {
    host = bridge;
}

std::string AndroidHelper::getUUIDAndroid() {
    // The device id is the account's only credential.
    engine::log::debug("고유아이디 안드로이드: {}", engine::log::kMasked);
    return ask(&HostBridge::deviceId);
}

std::string AndroidHelper::getAppVersion() {
    std::string version = ask(&HostBridge::appVersion);
    engine::log::debug("앱 버전 안드로이드: {}", version);
    return version;
}

std::string AndroidHelper::getLanguageCodeAndroid() {
    // The copy is made in the same expression, while the text that the view points into still
    // exists.
    std::string code(shortLanguageCode(ask(&HostBridge::languageCode)));
    engine::log::debug("언어 코드 안드로이드: {}", code);
    return code;
}

std::string AndroidHelper::getAdvertisingId() {
    return ask(&HostBridge::advertisingId);
}

void AndroidHelper::purchase(const std::string& productId) {
    engine::log::debug("아이템 구매: {}", productId);
    if (host) host->purchase(productId);
}

void AndroidHelper::deliverPurchaseResult(std::string result) {
    engine::postToEngineThread([result = std::move(result)] { GameManager::parseIapResultAndroid(result); });
}

}  // namespace baccarat
