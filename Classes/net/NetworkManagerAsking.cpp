// Settling a request whose answer is lost or cannot be read: the server is asked for what the request
// touches, the screens show what it says, and what it has gained since the request left floats.
#include <algorithm>

#include "core/CommonProgress.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "model/Protocol.h"
#include "net/Answers.h"
#include "net/NetworkManager.h"
#include "net/RequestUrlMaker.h"

namespace baccarat {
namespace {

/// A server that answers nothing readable three times running is not asked again.
constexpr int kMostAsks = 3;

Amount heldOf(const DataUser& user, PropertyType type) {
    switch (type) {
        case PropertyType::Chips: return user.balance;
        case PropertyType::Gold: return user.gold;
        case PropertyType::DoubleItem: return user.doubleItems;
        case PropertyType::InsuranceItem: return user.insuranceItems;
        case PropertyType::Trophy: return user.trophy;
        case PropertyType::MissionPoints: return user.missionPoints;
    }
    return 0;
}

/// What the server holds more of than it did when the request left, of what the request could give: at
/// most what it gives, where that is known.
std::vector<Gain> gainedSince(const Provisional& shown, const DataUser& now) {
    std::vector<Gain> gained;
    const auto add = [&](PropertyType type, std::optional<Amount> most) {
        Amount amount = subtractAmounts(heldOf(now, type), heldOf(shown.before, type));
        if (most) amount = std::min(amount, *most);
        if (amount > 0) gained.push_back({type, amount});
    };
    for (const Gain& gain : shown.gains) add(gain.type, gain.amount);
    for (const PropertyType type : shown.mayGain) add(type, std::nullopt);
    return gained;
}

}  // namespace

/// One request whose outcome nobody knows, while the server is asked.
struct NetworkManager::Asking {
    Provisional shown;
    int open = 0;          ///< Questions not yet answered.
    bool unknown = false;  ///< A question that the server never answered readably.
};

void NetworkManager::askAgain(Provisional shown) {
    auto asking = std::make_shared<Asking>(Asking{.shown = std::move(shown)});
    const Touches touches = asking->shown.touches;
    // The inbox is asked in the background; anything else keeps the player from doing it again meanwhile.
    if (touches.record || touches.boxTimes) CommonProgress::start();
    if (touches.record) ask(asking, Question::Record, 1);
    if (touches.boxTimes) ask(asking, Question::BoxTimes, 1);
    if (touches.inbox) ask(asking, Question::Inbox, 1);
}

void NetworkManager::ask(const std::shared_ptr<Asking>& asking, Question question, int tries) {
    if (!http_) return engine::log::assertFailed("No server is set!!!");
    RequestUrlMaker url;
    switch (question) {
        case Question::Record: url = urlForUserInfo(game().getDataUserSelf().userId); break;
        case Question::BoxTimes: url = urlForLogIn(); break;
        case Question::Inbox: url = urlFor(endpoint::kMessages); break;
    }
    engine::log::debug("Asking again: {}", url.getMaskedString());
    ++asking->open;
    const BoxTaps taps = game().getBoxTaps();
    http_->get(url.getRequestString(),
               [this, asking, question, tries, taps](const engine::HttpResponse& response) {
                   --asking->open;
                   if (!takeAnswer(question, taps, response)) {
                       if (tries < kMostAsks) return ask(asking, question, tries + 1);
                       asking->unknown = true;
                   }
                   if (asking->open == 0) settleAsked(*asking);
               });
}

bool NetworkManager::takeAnswer(Question question, const BoxTaps& whenAsked,
                                const engine::HttpResponse& response) {
    if (!response.succeeded) return false;
    switch (question) {
        case Question::Record: {
            const auto user = getDataUserWithData(response.body);
            if (!user || !game().isSelf(user->userId)) return false;
            game().setDataUserSelfFromServer(*user);
            return true;
        }
        case Question::BoxTimes: {
            const auto answer = read<LogInAnswer>(response.body);
            if (!answer || answer->verdict != LogInAnswer::Verdict::Accepted) return false;
            // A box tapped since the question left is left to that tap's own answer.
            game().setRemainTimesFromRefusal(whenAsked, answer->freeBoxSeconds, answer->missionBoxSeconds);
            return true;
        }
        case Question::Inbox: {
            // A refusal is an answer too, which leaves the inbox as it was.
            Provisional inbox;
            return parseMessages(response.body, inbox).has_value();
        }
    }
    return false;
}

void NetworkManager::settleAsked(Asking& asking) {
    Provisional& shown = asking.shown;
    if (shown.touches.record || shown.touches.boxTimes) CommonProgress::stop();
    if (asking.unknown) {
        // Nothing can be told: as for a refusal, the balances that the server sends next hold.
        if (shown.takeBack) takeBack(shown, nullptr);
        return;
    }
    shown.gains = gainedSince(shown, game().getServerRecord());
    shown.mayGain.clear();
    if (shown.gains.empty()) return notify(shown.takeBack);
    accept(shown);
}

}  // namespace baccarat
