/*
 * Each method turns its arguments into texts and passes them to sdk::report under its own
 * qualified name, with no state kept between calls.
 */
#include "platform/sdk/Tapjoy.h"

#include <fmt/core.h>

#include "platform/sdk/SdkCalls.h"

namespace baccarat {

void Tapjoy::connect(const std::string& sdkKey) {
    sdk::report("Tapjoy::connect", {sdkKey});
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
    // Only the pointer's value is written out; the object behind it is not touched.
    sdk::report("Tapjoy::setContext", {fmt::format("{}", activity)});
}

void Tapjoy::trackEvent(const std::string& category, const std::string& name, int value) {
    // Three texts follow the name here and four in the overload below, which reports under the
    // same name, so the count tells the two apart.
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

}  // namespace baccarat
