// Purchases: items for gold, and the way of a store receipt to the server.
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
#include "platform/sdk/Tapjoy.h"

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

void GameManager::buyItem(const std::string& productId) {
    const Amount price = getDataProduct(productId).goldPrice();
    DataUser user = dataUserSelf_;
    if (price > user.gold) return showNotEnoughGoldPopup();

    user.gold -= price;
    addPropertyAmountForEffect(PropertyType::Gold, -price);
    if (productId == kDoubleItemId) {
        user.doubleItems = addAmounts(user.doubleItems, 1);
        addPropertyAmountForEffect(PropertyType::DoubleItem, 1);
    } else if (productId == kInsuranceItemId) {
        user.insuranceItems = addAmounts(user.insuranceItems, 1);
        addPropertyAmountForEffect(PropertyType::InsuranceItem, 1);
    } else {
        log::assertFailed("Bad product id!!!");
    }
    setDataUserSelf(std::move(user));
    network().requestBuyItem(productId);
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
