// The HTTP requests, and the way of each answer to its parser.
#include <algorithm>
#include <span>

#include "core/AndroidHelper.h"
#include "core/CommonProgress.h"
#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "core/SettingKeys.h"
#include "core/URLEncoding.h"
#include "core/Views.h"
#include "engine/base/Log.h"
#include "model/Products.h"
#include "model/Protocol.h"
#include "net/Answers.h"
#include "net/NetworkManager.h"
#include "net/RequestUrlMaker.h"

namespace baccarat {
namespace {

/// The inbox is fetched in the background.
bool showsSpinner(std::string_view tag) {
    // The same test decides the spinner's start and its stop, so the two stay paired. It also
    // picks the queue that a request goes out on, and whether an unreadable answer gets the
    // connection toast.
    return tag != endpoint::kMessages;
}

/// The handler for an answer to `tag`, or null.
template <class Handler>
Handler find(std::span<const std::pair<std::string_view, Handler>> handlers, std::string_view tag) {
    // A linear search on the first half of each pair; were a tag listed twice, the earlier entry
    // would win.
    const auto found = std::ranges::find(handlers, tag, &std::pair<std::string_view, Handler>::first);
    return found == handlers.end() ? nullptr : found->second;
}

/// What a refusal says to the player: its reason where the player can do something about it, or else the
/// request's own toast, if any.
const char* toastOfRefusal(int why, const char* otherwise) {
    // These two reasons override the request's own toast, while any other reason falls back to it.
    // The result may be null, which takeBack treats as nothing to say.
    switch (why) {
        case wire::kShortOfGold: return "desc_toast_short_golds";
        case wire::kTooManyRenames: return "desc_toast_too_many_names";
        default: return otherwise;
    }
}

}  // namespace

// The user id has to be settled before the URL is built, because urlForLogIn takes it from the
// stored self data. An id already in the settings wins; the device's UUID is put there only when
// that entry is empty, so a later login finds the same id again.
void NetworkManager::requestLogin() {
    game().setupLanguageDescriptions();
    if (settings().get(setting::kUserId).empty()) {
        settings().set(setting::kUserId, AndroidHelper::getUUIDAndroid());
    }
    // The self data is fetched as a copy, so the new id counts only once the whole record is
    // written back.
    DataUser self = game().getDataUserSelf();
    self.userId = settings().get(setting::kUserId);
    game().setDataUserSelf(std::move(self));

    request(urlForLogIn());
    CommonToast::showDesc("desc_toast_trying_login");
}

// The one request that goes out without a spinner, by way of getInBackground.
void NetworkManager::requestMessages() {
    request(urlFor(endpoint::kMessages), {.touches = {.inbox = true}});
}

// The caller describes what its screen already shows. The record flag is added here, so that
// callers need not know which server figures the request touches.
void NetworkManager::requestAcceptPresent(const DataPresent& present, Provisional shown) {
    shown.touches.record = true;
    request(urlFor(endpoint::kAcceptPresent)
                .addData("presentid", present.presentId)
                .addData("type", toInt(present.type))
                .addData("amount", present.amount),
            std::move(shown));
}

void NetworkManager::requestDataUser(const std::string& userId) {
    request(urlForUserInfo(userId));
}

void NetworkManager::requestBuyProduct(const std::string& productId, const std::string& /*orderId*/,
                                       const std::string& purchaseData, const std::string& signature) {
    // The store's own screen has come and gone over the shop, which the gold waits for.
    Provisional shown{.screen = game().getPopUpNewest(), .touches = {.record = true}};
    const DataProduct product = GameManager::getDataProduct(productId);
    // Only a gold pack has a gain that can be stated in advance. Any other product is sent without
    // one.
    if (product.type == ProductType::GoldPack) shown.gains = {{PropertyType::Gold, product.amount}};
    request(urlFor(endpoint::kBuyProduct)
                .addData("productid", productId)
                .addData("os", GameManager::getStoreType())
                .addData("data", purchaseData)
                .addEncodedData("sig", signature),
            std::move(shown));
}

void NetworkManager::requestBuyChip(const std::string& productId, Provisional shown) {
    shown.touches.record = true;
    request(urlFor(endpoint::kBuyChip).addData("productid", productId), std::move(shown));
}

void NetworkManager::requestBuyItem(const std::string& itemId, Provisional shown) {
    shown.touches.record = true;
    request(urlFor(endpoint::kBuyItem).addData("itemid", itemId), std::move(shown));
}

// What a box holds is not known until the answer, so mayGain lists the most that each property
// could rise by, and leaves out those that this box cannot give. The touches are replaced as a
// whole here, so whatever the caller set in them is lost.
void NetworkManager::requestRewardBoxOpen(RequestRewardType box, Provisional shown) {
    shown.touches = {.record = true, .boxTimes = true};
    for (const PropertyType type :
         {PropertyType::Chips, PropertyType::Gold, PropertyType::DoubleItem, PropertyType::InsuranceItem}) {
        if (const Amount most = mostFromBox(box, type); most > 0) shown.mayGain.push_back({type, most});
    }
    // The mission box is the one that is paid for, at a fixed price in mission points.
    if (box == RequestRewardType::MissionBox) {
        shown.costs = {{PropertyType::MissionPoints, kMissionBoxPoints}};
    }
    request(urlFor(endpoint::kReward).addData("type", toInt(box)), std::move(shown));
}

void NetworkManager::requestSendAdvertisingId(const std::string& advertisingId) {
    request(urlFor(endpoint::kPushToken)
                .addData("token", advertisingId)
                .addData("os", GameManager::getStoreType()));
}

void NetworkManager::requestModifyNickname(const std::string& nickname, Provisional shown) {
    shown.touches.record = true;
    // The lambda keeps its own copy of the nickname, since it runs from accept, long after this
    // call has returned. It replaces any onAccepted that the caller had set.
    shown.onAccepted = [nickname] { game().setOwnProfile(&DataUser::nickname, nickname); };
    // The name is encoded first and then added as encoded data, so its escapes are not encoded a
    // second time.
    request(urlFor(endpoint::kModifyNickname).addEncodedData("nickname", URLEncoding::UriEncode(nickname)),
            std::move(shown));
}

// The new picture is written to the player's own profile by onAccepted, not when the request
// leaves.
void NetworkManager::requestModifyThumbnail(const std::string& thumbnailId) {
    request(urlFor(endpoint::kModifyThumbnail).addData("thumbid", thumbnailId),
            {.onAccepted = [thumbnailId] { game().setOwnProfile(&DataUser::thumbnailId, thumbnailId); },
             .touches = {.record = true}});
}

void NetworkManager::requestLeaderBoard(LeaderBoardType season) {
    request(urlFor(endpoint::kLeaderBoard).addData("type", toInt(season)));
}

// The id may be another player's, so it is passed on instead of being taken from the self data.
void NetworkManager::requestTournamentHistory(const std::string& userId) {
    request(urlFor(endpoint::kHistory, userId));
}

// Every URL here starts from this one, so userid is the first pair of each query, and the callers
// chain their own pairs behind it.
RequestUrlMaker NetworkManager::urlFor(std::string_view tag, const std::string& userId) const {
    return RequestUrlMaker()
        .setUrl(fmt::format("http://{}:{}", host_, wire::kHttpPort))
        .setTag(tag)
        .addData("userid", userId);
}

// Takes the id from the self data at the time of the call, which requestLogin fills in before its
// own request.
RequestUrlMaker NetworkManager::urlFor(std::string_view tag) const {
    return urlFor(tag, game().getDataUserSelf().userId);
}

RequestUrlMaker NetworkManager::urlForLogIn() const {
    return urlFor(endpoint::kLogIn).addData("version", GameManager::getAppVersionString());
}

// Sends the same id under both keys.
RequestUrlMaker NetworkManager::urlForUserInfo(const std::string& userId) const {
    return urlFor(endpoint::kUserInfo, userId).addData("myid", userId);
}

// The common way out for all requests. For one that awaits the server, it first records the
// server's figures as they stood before the request, for later comparison. The log gets the masked
// string, never the one that is sent.
void NetworkManager::request(const RequestUrlMaker& url, Provisional shown) {
    engine::log::debug("{}", url.getMaskedString());
    if (shown.awaitsServer()) {
        shown.before = game().getServerFigures();
        // Without a known gold figure, the gold has to come from a balance that is still on its
        // way. With 3 balances asked for and 2 heard, one is outstanding and the flag is set; with
        // 3 and 3 it is not.
        shown.goldComesWithBalance = !shown.before.holdsGold && balancesAsked_ > balancesHeard_;
    }
    requestHttpGet(url.getRequestString(), url.getTag(), std::move(shown));
}

// The check for a server comes before the spinner, so a request that cannot be sent does not leave
// one turning.
void NetworkManager::requestHttpGet(const std::string& url, const std::string& tag, Provisional shown) {
    if (!http_) return engine::log::assertFailed("No server is set!!!");
    if (showsSpinner(tag)) CommonProgress::start();
    // What the player looks at as the request leaves: the newest popup, or else the scene.
    engine::Node* newest = game().getPopUpNewest();
    engine::Handle<engine::Node> asker(newest ? newest : runningScene());
    // The bound call stores its own tag, Provisional and handle, so they outlive this function.
    // The string_view that onHttpRequestCompleted receives points into that stored tag.
    auto done = std::bind_front(&NetworkManager::onHttpRequestCompleted, this, tag, std::move(shown),
                                std::move(asker));
    // The inbox loads beside the other requests and the socket's handshake, which never wait for it.
    if (showsSpinner(tag)) return http_->get(url, std::move(done));
    http_->getInBackground(url, std::move(done));
}

// A popup that asked must still be the newest one, and a scene that asked must have no popup over
// it. If the scene asked and a popup has opened since, the result is false, although the scene is
// still running.
bool NetworkManager::stillShows(const engine::Node* asker) {
    if (!asker || !asker->isRunning()) return false;
    const engine::Node* newest = game().getPopUpNewest();
    return newest ? newest == asker : asker == runningScene();
}

// Meant for use while a reader runs, because askerShows_ is set just before that. A settler's
// answer leaves the flag as the last reader's answer set it.
void NetworkManager::opens(const Listener<>& listener) const {
    if (askerShows_) notify(listener);
}

// A failed response gets its error toast; otherwise the tag leads to a reader, which only takes in
// the answer, or to a settler, which also returns a verdict. What the screen showed in advance is
// then settled: a refusal is taken back, and a request still without a clear result is asked about
// again.
void NetworkManager::onHttpRequestCompleted(std::string_view tag, Provisional shown,
                                            const engine::Handle<engine::Node>& asker,
                                            const engine::HttpResponse& response) {
    engine::log::debug("Answer to {}", tag);
    if (showsSpinner(tag)) CommonProgress::stop();
    // Records that the server sends from now on were made after it saw the request, if it did.
    shown.heldFromMark = game().getServerRecordMark() + 1;
    std::optional<Verdict> verdict;
    if (!response.succeeded) {
        CommonToast::show(response.error);
        // Outside the lobby, a failed request starts the login sequence over; in the lobby, the
        // toast is all.
        if (!runningScene<LobbyView>()) game().reLogInSequence();
    } else if (const AnswerHandler read = readerOf(tag)) {
        // An answer opens its screen only over the one that asked for it.
        askerShows_ = stillShows(asker.get());
        (this->*read)(response.body);
    } else if (const SettlingHandler settle = settlerOf(tag)) {
        verdict = (this->*settle)(response.body, shown);
    }
    if (!shown.awaitsServer()) return;
    // An empty verdict is not a refusal: it means that no settler could tell, and it falls through
    // to askAgain. A refusal ends here even when there is nothing to take back, and then it shows
    // no toast from here either.
    if (verdict && verdict->outcome != Outcome::Ok) {
        // The server did not do what the screen showed: the screen shows what the server says it holds.
        if (shown.takeBack) takeBack(shown, toastOfRefusal(verdict->why, shown.refusalToast));
        return;
    }
    // The answer is lost, or cannot be read: the server may have done it or not. Whatever the reason, the
    // connection failed, and a lost answer has had its toast.
    if (response.succeeded && showsSpinner(tag)) CommonToast::showDesc("desc_toast_connection_failed");
    askAgain(std::move(shown));
}

// The order matters: the game notes the changes while shown still has its touches and the mark set
// on arrival. Only then are takeBack and the touches cleared, so that a change the server has
// accepted is neither undone nor asked about again.
void NetworkManager::accept(Provisional& shown) {
    notify(shown.onAccepted);
    game().noteAcceptedChanges(shown, shown.heldFromMark);
    game().addAcceptedGains(shown);
    shown.takeBack = nullptr;
    shown.touches = {};
}

// First undoes what the screen showed, then asks the server for the balance, so that the figures
// end up as the server has them. A null toast keeps this silent.
void NetworkManager::takeBack(const Provisional& shown, const char* toast) {
    notify(shown.takeBack);
    emitBalanceSelf();
    if (toast) CommonToast::showDesc(toast);
}

// Answers that only deliver data. This table is tried before settlerOf, so a tag listed in both
// would never reach its settler, and a tag in neither has its answer ignored.
NetworkManager::AnswerHandler NetworkManager::readerOf(std::string_view tag) {
    static constexpr std::pair<std::string_view, AnswerHandler> kReaders[]{
        {endpoint::kLogIn, &NetworkManager::parseLogIn},
        {endpoint::kUserInfo, &NetworkManager::parseUserInfo},
        {endpoint::kLeaderBoard, &NetworkManager::parseLeaderBoard},
        {endpoint::kHistory, &NetworkManager::parseTournamentHistory},
        {endpoint::kPushToken, &NetworkManager::parseSendAdvertisingId},
    };
    return find<AnswerHandler>(kReaders, tag);
}

// Answers that decide whether something the player did has gone through. These handlers get the
// Provisional along with the body, which a reader does not.
NetworkManager::SettlingHandler NetworkManager::settlerOf(std::string_view tag) {
    static constexpr std::pair<std::string_view, SettlingHandler> kSettlers[]{
        {endpoint::kBuyChip, &NetworkManager::parseBuyChip},
        {endpoint::kBuyItem, &NetworkManager::parseBuyItem},
        {endpoint::kReward, &NetworkManager::parseReqReward},
        {endpoint::kAcceptPresent, &NetworkManager::parseReceiveGift},
        {endpoint::kModifyNickname, &NetworkManager::parseModifyNickname},
        {endpoint::kModifyThumbnail, &NetworkManager::parseModifyThumbnail},
        {endpoint::kBuyProduct, &NetworkManager::parseBuyProduct},
        {endpoint::kMessages, &NetworkManager::parseMessages},
    };
    return find<SettlingHandler>(kSettlers, tag);
}

}  // namespace baccarat
