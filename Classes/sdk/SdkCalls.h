// Where the calls into our stand-in SDKs end: in the log and with an observer. Nothing is sent anywhere.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace baccarat::sdk {

struct Call {
    std::string name;  ///< Such as "Tapjoy::trackEvent".
    std::vector<std::string> arguments;

    bool operator==(const Call&) const = default;
};

/// The observer hears each call on the thread that makes it.
void setObserver(std::function<void(const Call&)> observer);

/// The log gets only the name, since keys and receipts pass through here.
void report(std::string name, std::vector<std::string> arguments = {});

}  // namespace baccarat::sdk
