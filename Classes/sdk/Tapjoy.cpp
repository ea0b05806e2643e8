/*
 * Turns every call into a name and a list of strings for sdk::report. Where a listener expects an
 * answer, the method reports first and then calls the listener directly, on the caller's thread.
 * No session, tag or listener is stored between calls, so the order of calls changes nothing here.
 */
#include "sdk/Tapjoy.h"

#include <fmt/core.h>

#include "sdk/SdkCalls.h"

namespace baccarat {

void TJPlacement::requestContent() {
    sdk::report("TJPlacement::requestContent", {name_});
    // Success means only that the request was answered: isContentAvailable and isContentReady
    // still return false afterwards.
    listener_.onRequestSuccess(*this);
}

void TJPlacement::showContent() const {
    sdk::report("TJPlacement::showContent", {name_});
}

void Tapjoy::connect(const std::string& sdkKey, TJConnectListener* listener) {
    sdk::report("Tapjoy::connect", {sdkKey});
    // The listener is optional and defaults to null, hence the test.
    if (listener) listener->onConnectSuccess();
}

void Tapjoy::startSession() {
    sdk::report("Tapjoy::startSession");
}

void Tapjoy::endSession() {
    sdk::report("Tapjoy::endSession");
}

void Tapjoy::setDebugEnabled(bool enabled) {
    sdk::report("Tapjoy::setDebugEnabled", {enabled ? "true" : "false"});
}

void Tapjoy::setContext(const void* activity) {
    // The pointer is only printed as an address and never dereferenced.
    sdk::report("Tapjoy::setContext", {fmt::format("{}", activity)});
}

void Tapjoy::trackEvent(const std::string& category, const std::string& name, int value) {
    // Numbers travel as decimal text, so a value of 5 reaches the observer as "5".
    sdk::report("Tapjoy::trackEvent", {category, name, std::to_string(value)});
}

void Tapjoy::trackEvent(const std::string& category, const std::string& name, const std::string& first,
                        const std::string& second) {
    sdk::report("Tapjoy::trackEvent", {category, name, first, second});
}

void Tapjoy::trackPurchaseInGooglePlayStore(const std::string& product, const std::string& purchaseData,
                                            const std::string& signature, const std::string& campaignId) {
    sdk::report("Tapjoy::trackPurchaseInGooglePlayStore", {product, purchaseData, signature, campaignId});
}

void Tapjoy::actionComplete(const std::string& actionId) {
    sdk::report("Tapjoy::actionComplete", {actionId});
}

void Tapjoy::addUserTag(const std::string& tag) {
    sdk::report("Tapjoy::addUserTag", {tag});
}

void Tapjoy::removeUserTag(const std::string& tag) {
    sdk::report("Tapjoy::removeUserTag", {tag});
}

void Tapjoy::clearUserTags() {
    sdk::report("Tapjoy::clearUserTags");
}

void Tapjoy::dismissPlacementContent() {
    sdk::report("Tapjoy::dismissPlacementContent");
}

void Tapjoy::getCurrencyBalance(TJGetCurrencyBalanceListener& listener) {
    sdk::report("Tapjoy::getCurrencyBalance");
    // The answer is a fixed balance of 0, given before this method returns.
    listener.onGetCurrencyBalanceResponse("gold", 0);
}

// The listener is not kept, so registering it leads to no callback from this class.
void Tapjoy::setEarnedCurrencyListener(TJEarnedCurrencyListener&) {
    sdk::report("Tapjoy::setEarnedCurrencyListener");
}

void Tapjoy::setVideoListener(TJVideoListener&) {
    sdk::report("Tapjoy::setVideoListener");
}

}  // namespace baccarat
