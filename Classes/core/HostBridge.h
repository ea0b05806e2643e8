// What the game asks of the app that hosts it: a phone's Java activity, or the desktop program.
#pragma once

#include <string>

namespace baccarat {

class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual std::string deviceId() = 0;
    virtual std::string appVersion() = 0;

    /// Such as "en_US" or "zh_TW".
    virtual std::string languageCode() = 0;
    virtual std::string advertisingId() = 0;

    /// The host answers later, through `AndroidHelper::deliverPurchaseResult`.
    virtual void purchase(const std::string& productId) = 0;
};

}  // namespace baccarat
