// The callbacks of the offer-wall SDK.
#pragma once

#include <string>

namespace baccarat {

// Declares the interfaces through which the SDK classes answer the game. The placement callbacks
// take TJPlacement by reference, so a forward declaration is enough, and Tapjoy.h can include this
// header without a cycle.
class TJPlacement;

struct TJConnectListener {
    // Virtual, so that an implementer can be deleted through a pointer to its interface.
    virtual ~TJConnectListener() = default;
    virtual void onConnectSuccess() = 0;
    virtual void onConnectFailure() = 0;
};

// Every callback is pure, so an implementer must define all nine, even those it leaves empty.
struct TJPlacementListener {
    virtual ~TJPlacementListener() = default;
    virtual void onRequestSuccess(TJPlacement& placement) = 0;
    virtual void onRequestFailure(TJPlacement& placement) = 0;
    virtual void onContentReady(TJPlacement& placement) = 0;
    virtual void onContentShow(TJPlacement& placement) = 0;
    virtual void onContentDismiss(TJPlacement& placement) = 0;
    virtual void onPurchaseRequest(TJPlacement& placement) = 0;
    virtual void onRewardRequest(TJPlacement& placement) = 0;
    virtual void onCurrencyRequest(TJPlacement& placement) = 0;
    virtual void onNavigationRequest(TJPlacement& placement) = 0;
};

struct TJGetCurrencyBalanceListener {
    virtual ~TJGetCurrencyBalanceListener() = default;
    // Tapjoy::getCurrencyBalance calls this before it returns, so the implementer must be ready
    // for the answer when it asks.
    virtual void onGetCurrencyBalanceResponse(const std::string& currency, int balance) = 0;
    virtual void onGetCurrencyBalanceResponseFailure(const std::string& error) = 0;
};

struct TJEarnedCurrencyListener {
    virtual ~TJEarnedCurrencyListener() = default;
    virtual void onEarnedCurrency(const std::string& currency, int amount) = 0;
};

struct TJVideoListener {
    virtual ~TJVideoListener() = default;
    virtual void onVideoStart() = 0;
    virtual void onVideoClose() = 0;
    virtual void onVideoComplete() = 0;
    virtual void onVideoError(int status) = 0;
};

}  // namespace baccarat
