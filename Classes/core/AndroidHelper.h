// The game's side of the host bridge. Without a bridge every answer is an empty text.
#pragma once

#include <string>

#include "core/HostBridge.h"

namespace baccarat {

class AndroidHelper {
public:
    AndroidHelper() = delete;

    static void setBridge(HostBridge* bridge);

    static std::string getUUIDAndroid();
    static std::string getAppVersion();

    /// "zh" or "zht" for the two kinds of Chinese, else the language's two letters.
    static std::string getLanguageCodeAndroid();
    static std::string getAdvertisingId();
    static void purchase(const std::string& productId);

    /// Takes the store's result, a JSON text, on any thread.
    static void deliverPurchaseResult(std::string result);
};

}  // namespace baccarat
