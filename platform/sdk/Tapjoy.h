// Our stand-in for the offer-wall and analytics SDK. It has no service behind it and so no offers or
// currency.
#pragma once

#include <string>

namespace baccarat {

class Tapjoy {
public:
    Tapjoy() = delete;

    static void connect(const std::string& sdkKey);
    static void startSession();
    static void endSession();
    static void setDebugEnabled(bool enabled);

    /// `activity` is the host's Java activity.
    static void setContext(const void* activity);

    static void trackEvent(const std::string& category, const std::string& name, int value);
    static void trackEvent(const std::string& category, const std::string& name, const std::string& first,
                           const std::string& second);
    static void trackPurchaseInGooglePlayStore(const std::string& product, const std::string& purchaseData,
                                               const std::string& signature, const std::string& campaignId);
    static void actionComplete(const std::string& actionId);
};

}  // namespace baccarat
