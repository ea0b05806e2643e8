#include "core/AndroidHelper.h"
#include "core/CommonProgress.h"
#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "core/SettingKeys.h"
#include "core/URLEncoding.h"
#include "core/Views.h"
#include "engine/base/Log.h"
#include "model/Protocol.h"
#include "net/NetworkManager.h"
#include "net/RequestUrlMaker.h"

namespace baccarat {
namespace {

/// The inbox is fetched in the background.
bool showsSpinner(std::string_view tag) {
    return tag != endpoint::kMessages;
}

}  // namespace

void NetworkManager::requestLogin() {
    game().setupLanguageDescriptions();
    if (settings().get(setting::kUserId).empty()) {
        settings().set(setting::kUserId, AndroidHelper::getUUIDAndroid());
    }
    DataUser self = game().getDataUserSelf();
    self.userId = settings().get(setting::kUserId);
    game().setDataUserSelf(std::move(self));

    requestHttpGet(urlFor(endpoint::kLogIn).addData("version", GameManager::getAppVersionString()),
                   &NetworkManager::parseLogIn);
    CommonToast::showDesc("desc_toast_trying_login");
}

void NetworkManager::requestMessages() {
    requestHttpGet(urlFor(endpoint::kMessages), &NetworkManager::parseMessages);
}

void NetworkManager::requestAcceptPresent(const DataPresent& present) {
    requestHttpGet(urlFor(endpoint::kAcceptPresent)
                       .addData("presentid", present.presentId)
                       .addData("type", toInt(present.type))
                       .addData("amount", present.amount),
                   &NetworkManager::parseReceiveGift);
}

void NetworkManager::requestDataUser(const std::string& userId) {
    requestHttpGet(urlFor(endpoint::kUserInfo, userId).addData("myid", userId),
                   &NetworkManager::parseUserInfo);
}

void NetworkManager::requestBuyProduct(const std::string& productId, const std::string& /*orderId*/,
                                       const std::string& purchaseData, const std::string& signature) {
    requestHttpGet(urlFor(endpoint::kBuyProduct)
                       .addData("productid", productId)
                       .addData("os", GameManager::getStoreType())
                       .addData("data", purchaseData)
                       .addEncodedData("sig", signature),
                   &NetworkManager::parseBuyProduct);
}

void NetworkManager::requestBuyChip(const std::string& productId) {
    requestHttpGet(urlFor(endpoint::kBuyChip).addData("productid", productId), &NetworkManager::parseBuyChip);
}

void NetworkManager::requestBuyItem(const std::string& itemId) {
    requestHttpGet(urlFor(endpoint::kBuyItem).addData("itemid", itemId), &NetworkManager::parseBuyItem);
}

void NetworkManager::requestRewardBoxOpen(RequestRewardType box) {
    requestHttpGet(urlFor(endpoint::kReward).addData("type", toInt(box)), &NetworkManager::parseReqReward);
}

void NetworkManager::requestSendAdvertisingId(const std::string& advertisingId) {
    requestHttpGet(urlFor(endpoint::kPushToken)
                       .addData("token", advertisingId)
                       .addData("os", GameManager::getStoreType()),
                   &NetworkManager::parseSendAdvertisingId);
}

void NetworkManager::requestModifyNickname(const std::string& nickname) {
    requestHttpGet(
        urlFor(endpoint::kModifyNickname).addEncodedData("nickname", URLEncoding::UriEncode(nickname)),
        &NetworkManager::parseModifyNickname);
}

void NetworkManager::requestModifyThumbnail(const std::string& thumbnailId) {
    requestHttpGet(urlFor(endpoint::kModifyThumbnail).addData("thumbid", thumbnailId),
                   &NetworkManager::parseModifyThumbnail);
}

void NetworkManager::requestLeaderBoard(LeaderBoardType season) {
    requestHttpGet(urlFor(endpoint::kLeaderBoard).addData("type", toInt(season)),
                   &NetworkManager::parseLeaderBoard);
}

void NetworkManager::requestTournamentHistory(const std::string& userId) {
    requestHttpGet(urlFor(endpoint::kHistory, userId), &NetworkManager::parseTournamentHistory);
}

RequestUrlMaker NetworkManager::urlFor(std::string_view tag, const std::string& userId) const {
    return RequestUrlMaker(fmt::format("http://{}:{}", host_, wire::kHttpPort), tag)
        .addData("userid", userId);
}

RequestUrlMaker NetworkManager::urlFor(std::string_view tag) const {
    return urlFor(tag, game().getDataUserSelf().userId);
}

void NetworkManager::requestHttpGet(const RequestUrlMaker& url, Handler parse) {
    if (!http_) return engine::log::assertFailed("No server is set!!!");
    engine::log::debug("{}", url.getMaskedString());
    if (showsSpinner(url.getTag())) CommonProgress::start();
    http_->get(url.getRequestString(),
               std::bind_front(&NetworkManager::onHttpRequestCompleted, this, url.getTag(), parse));
}

void NetworkManager::onHttpRequestCompleted(std::string_view tag, Handler parse,
                                            const engine::HttpResponse& response) {
    if (showsSpinner(tag)) CommonProgress::stop();
    if (response.succeeded) return (this->*parse)(response.body);

    CommonToast::show(response.error);
    if (!runningScene<LobbyView>()) game().reLogInSequence();
}

}  // namespace baccarat
