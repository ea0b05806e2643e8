// Purchases: chips and items for gold, shown before the server answers and taken back if it refuses, and the
// way of a store receipt to the server.
#include <algorithm>
#include <optional>

#include <rapidjson/document.h>

#include "core/AndroidHelper.h"
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "core/URLEncoding.h"
#include "engine/base/JsonObject.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "model/Products.h"
#include "net/NetworkManager.h"
#include "sdk/Tapjoy.h"

namespace baccarat {
namespace {

struct PurchaseResult {
    std::string result;
    std::string productId;
    std::string orderId;
    std::string data;
    std::string signature;
    std::string time;
};

/// Whatever is absent or no text reads as empty, so a malformed result is a failed purchase.
PurchaseResult readPurchaseResult(const std::string& text) {
    rapidjson::Document json;
    if (!parseJsonObject(text, json)) return {};
    const auto member = [&](const char* name) {
        const auto* value = memberOf(json, name);
        return value && value->IsString() ? textOf(*value) : "";
    };
    return {member("result"),       member("productid"), member("orderid"),
            member("purchasedata"), member("sig"),       member("purchasetime")};
}

/// What a purchase for gold puts in the player's hands, and where the record keeps it.
struct Purchased {
    Gain gain;
    Amount DataUser::*held;
};

std::optional<Purchased> purchasedWith(const DataProduct& product) {
    if (product.productId == kDoubleItemId) {
        return Purchased{{PropertyType::DoubleItem, 1}, &DataUser::doubleItems};
    }
    if (product.productId == kInsuranceItemId) {
        return Purchased{{PropertyType::InsuranceItem, 1}, &DataUser::insuranceItems};
    }
    if (product.type != ProductType::Chips) return std::nullopt;
    return Purchased{{PropertyType::Chips, product.amount}, &DataUser::balance};
}

enum class Purchase { Made, Undone };

/// The record with a purchase for gold made, or undone.
DataUser withPurchase(DataUser user, const DataProduct& product, Purchase purchase) {
    const Amount sign = purchase == Purchase::Made ? 1 : -1;
    user.gold = addAmounts(user.gold, -sign * product.goldPrice());
    if (const auto purchased = purchasedWith(product)) {
        Amount& held = user.*purchased->held;
        held = std::max(addAmounts(held, sign * purchased->gain.amount), Amount{0});
    }
    return user;
}

/// The product as the offer wall wants a purchase described.
std::string productRecord(const std::string& productId) {
    constexpr float kMicrosPerDollar = 1'000'000;
    const float price = GameManager::getProductPrice(productId);
    return JsonObject()
        .add("title", "TITLE")
        .add("price", KvUtils::toStringFloat2Digit(price))
        .add("type", "inapp")
        .add("description", "DESC")
        .add("price_amount_micros", static_cast<std::int64_t>(price * kMicrosPerDollar))
        .add("price_currency_code", "USD")
        .add("productId", productId)
        .text();
}

}  // namespace

DataProduct GameManager::getDataProduct(std::string_view productId) {
    const DataProduct* product = findProduct(productId);
    return product ? *product : DataProduct{};
}

ProductType GameManager::getProductType(std::string_view productId) {
    if (!findProduct(productId)) log::assertFailed("Bad produce id!!!");
    return getDataProduct(productId).type;
}

std::string GameManager::getAppVersionString() {
    return AndroidHelper::getAppVersion();
}

std::string GameManager::getAdvertisingId() {
    log::debug("광고 아이디: android: {}", log::kMasked);
    return AndroidHelper::getAdvertisingId();
}

void GameManager::buyItem(const std::string& productId, Node* screen) {
    if (getDataProduct(productId).goldPrice() > dataUserSelf_.gold) return showNotEnoughGoldPopup();
    if (productId != kDoubleItemId && productId != kInsuranceItemId) log::assertFailed("Bad product id!!!");
    network().requestBuyItem(productId, showPurchase(productId, screen));
}

Provisional GameManager::showPurchase(const std::string& productId, Node* screen) {
    const DataProduct product = getDataProduct(productId);
    setDataUserSelf(withPurchase(dataUserSelf_, product, Purchase::Made));
    const int spent = addPropertyAmountForEffect(PropertyType::Gold, -product.goldPrice());

    const auto takeBack = [this, product, spent, shown = getServerRecordMark()] {
        takeBackPropertyAmountForEffect(spent);
        // A record that the server has sent since holds neither the gold spent nor the gain.
        if (shown == getServerRecordMark()) {
            setDataUserSelf(withPurchase(dataUserSelf_, product, Purchase::Undone));
        }
    };
    const auto purchased = purchasedWith(product);
    return {.takeBack = takeBack,
            .gains = purchased ? std::vector{purchased->gain} : std::vector<Gain>{},
            .costs = {{PropertyType::Gold, product.goldPrice()}},
            .screen = screen,
            .refusalToast = "desc_toast_purchase_failure"};
}

void GameManager::parseIapResultAndroid(const std::string& text) {
    PurchaseResult purchase = readPurchaseResult(text);
    log::debug(R"(iap 결과를 Gamemanager가 수신: {{"result":"{}","productid":"{}","orderid":"{}",)"
               R"("purchasedata":"{}","sig":"{}","purchasetime":"{}"}})",
               purchase.result, purchase.productId, purchase.orderId, log::kMasked, log::kMasked,
               purchase.time);
    log::debug("iap 결과: {}", purchase.result);
    if (purchase.result != "success") return log::debug("ipa 결과: 실패");
    log::debug("iap 결과: 성공");

    const std::string signature = URLEncoding::UriEncode(purchase.signature);
    if (purchase.orderId.empty()) {
        log::debug("안드로이드 구매시 orderId를 purchaseTime으로 대체");
        purchase.orderId = purchase.time;
    }
    network().requestBuyProduct(purchase.productId, purchase.orderId, purchase.data, signature);
    Tapjoy::trackPurchaseInGooglePlayStore(productRecord(purchase.productId), purchase.data, signature, "");
}

}  // namespace baccarat
