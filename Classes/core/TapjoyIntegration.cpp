#include "core/TapjoyIntegration.h"

#include "BuildSettings.h"
#include "engine/base/Log.h"

namespace baccarat {
namespace {

constexpr char kPlacementName[] = "test_unit";

struct MyTJPlacementListener : TJPlacementListener {
    void onRequestSuccess(TJPlacement& placement) override {
        engine::log::debug("{} {} available:{:d} ready:{:d}", __func__, placement.name(),
                           placement.isContentAvailable(), placement.isContentReady());
    }

    void onContentReady(TJPlacement& placement) override {
        note(__func__, placement);
        if (placement.isContentAvailable()) placement.showContent();
    }

    void onRequestFailure(TJPlacement& placement) override { note(__func__, placement); }
    void onContentShow(TJPlacement& placement) override { note(__func__, placement); }
    void onContentDismiss(TJPlacement& placement) override { note(__func__, placement); }
    void onPurchaseRequest(TJPlacement& placement) override { note(__func__, placement); }
    void onRewardRequest(TJPlacement& placement) override { note(__func__, placement); }
    void onCurrencyRequest(TJPlacement& placement) override { note(__func__, placement); }
    void onNavigationRequest(TJPlacement& placement) override { note(__func__, placement); }

    static void note(const char* callback, const TJPlacement& placement) {
        engine::log::debug("{} {}", callback, placement.name());
    }
};

struct MyTJConnectListener : TJConnectListener {
    void onConnectSuccess() override {
        engine::log::debug("Tapjoy::onConnectSuccess");
        integration.requestPlacement();
        Tapjoy::trackPurchaseInGooglePlayStore(R"({"productId":"sample"})", R"({"orderId":"sample"})",
                                               "signature", "");
    }

    void onConnectFailure() override { engine::log::debug("Tapjoy::onConnectFailure"); }

    TapjoyIntegration integration;
};

struct MyGetCurrencyBalanceListener : TJGetCurrencyBalanceListener {
    void onGetCurrencyBalanceResponse(const std::string& currency, int balance) override {
        engine::log::debug("{} {} {}", __func__, currency, balance);
    }
    void onGetCurrencyBalanceResponseFailure(const std::string& error) override {
        engine::log::debug("{} error:{}", __func__, error);
    }
};

struct MyEarnedCurrencyListener : TJEarnedCurrencyListener {
    void onEarnedCurrency(const std::string& currency, int amount) override {
        engine::log::debug("{} {} {}", __func__, currency, amount);
    }
};

struct MyVideoListener : TJVideoListener {
    void onVideoStart() override { engine::log::debug("{}", __func__); }
    void onVideoClose() override { engine::log::debug("{}", __func__); }
    void onVideoComplete() override { engine::log::debug("{}", __func__); }
    void onVideoError(int status) override { engine::log::debug("{} {}", __func__, status); }
};

/// The SDK may keep a listener for as long as the process runs.
template <class Listener>
Listener& lasting() {
    static Listener listener;
    return listener;
}

}  // namespace

void TapjoyIntegration::init() {
    Tapjoy::setDebugEnabled(true);
    Tapjoy::connect(build::kOfferWallKey, &lasting<MyTJConnectListener>());
    Tapjoy::setEarnedCurrencyListener(lasting<MyEarnedCurrencyListener>());
    Tapjoy::setVideoListener(lasting<MyVideoListener>());
    Tapjoy::addUserTag("ok computer");
    Tapjoy::removeUserTag("ok computer");
    Tapjoy::clearUserTags();
    Tapjoy::addUserTag("ok computer 2");
    Tapjoy::dismissPlacementContent();
}

void TapjoyIntegration::getCurrencyBalance() {
    Tapjoy::getCurrencyBalance(lasting<MyGetCurrencyBalanceListener>());
}

void TapjoyIntegration::requestPlacement() {
    placement_.emplace(kPlacementName, lasting<MyTJPlacementListener>()).requestContent();
}

}  // namespace baccarat
