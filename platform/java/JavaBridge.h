// The host bridge of a Java app: each question is a call of a static method of its activity class.
#pragma once

#include <optional>

#include <jni.h>

#include "core/HostBridge.h"

namespace baccarat::java {

/// A method that is missing, throws or returns null gives an empty text.
class JavaBridge : public HostBridge {
public:
    /// `activityClass` is a global reference.
    JavaBridge(JavaVM& vm, jclass activityClass) : vm_(vm), activityClass_(activityClass) {}

    std::string deviceId() override { return call("CallJavaFunctionGetUUID"); }
    std::string appVersion() override { return call("CallJavaFunctionGetAppVersion"); }
    std::string languageCode() override { return call("CallJavaFunctionGetLanguageCode"); }
    std::string advertisingId() override { return call("CallJavaFunctionGetAdvertisingId"); }
    void purchase(const std::string& productId) override { call("CallJavaFunctionPurchase", productId); }

private:
    std::string call(const char* method, const std::optional<std::string>& argument = std::nullopt);

    JavaVM& vm_;
    jclass activityClass_;
};

}  // namespace baccarat::java
