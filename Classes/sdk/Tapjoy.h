// Our stand-in for the offer-wall and analytics SDK. With no service behind it, it has no offers.
#pragma once

#include <string>

#include "sdk/TapjoyListeners.h"

namespace baccarat {

/// A place in the app where the SDK may show content.
class TJPlacement {
public:
    TJPlacement(std::string name, TJPlacementListener& listener)
        : name_(std::move(name)), listener_(listener) {}

    const std::string& name() const { return name_; }
    bool isContentAvailable() const { return false; }
    bool isContentReady() const { return false; }
    void requestContent();
    void showContent() const;

private:
    std::string name_;
    TJPlacementListener& listener_;
};

/// It answers a listener before the call returns.
class Tapjoy {
public:
    Tapjoy() = delete;

    static void connect(const std::string& sdkKey, TJConnectListener* listener = nullptr);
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

    static void addUserTag(const std::string& tag);
    static void removeUserTag(const std::string& tag);
    static void clearUserTags();
    static void dismissPlacementContent();
    static void getCurrencyBalance(TJGetCurrencyBalanceListener& listener);
    static void setEarnedCurrencyListener(TJEarnedCurrencyListener& listener);
    static void setVideoListener(TJVideoListener& listener);
};

}  // namespace baccarat
