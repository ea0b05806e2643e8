// Settling a request whose answer is lost or cannot be read: the server is asked for what the request
// touches, with patience, the screens show what it says, and what the request gained floats.
#include <algorithm>

#include "core/CommonProgress.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/Log.h"
#include "model/Protocol.h"
#include "net/Answers.h"
#include "net/NetworkManager.h"
#include "net/RequestUrlMaker.h"

namespace baccarat {
namespace {

/// A question that brings nothing readable is asked again after a pause that doubles up to the longest,
/// for as long as the spinner waits: a network that is down for some seconds is back before it gives up.
constexpr float kFirstPause = 0.5f;
constexpr float kLongestPause = 8;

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

bool comesWithGold(PropertyType type) {
    return type == PropertyType::Gold || type == PropertyType::MissionPoints;
}

double now() {
    return engine::Engine::get().scheduler().time();
}

}  // namespace

/// One request whose outcome nobody knows, while the server is asked.
struct NetworkManager::Asking {
    Provisional shown;
    double began = now();
    int open = 0;          ///< Questions not yet answered.
    bool unknown = false;  ///< A question that the server never answered readably.
    /// The record that the server sent for the question, and its mark.
    std::optional<DataUser> record;
    int recordMark = 0;
    bool waitsForBalance = false;  ///< Settled once the balance that gives the gold before it has come.
    std::array<engine::Timer, 3> pauses;  ///< One for each question, while it waits to be asked again.
};

void NetworkManager::askAgain(Provisional shown) {
    auto asking = std::make_shared<Asking>();
    asking->shown = std::move(shown);
    askings_.push_back(asking);
    const Touches touches = asking->shown.touches;
    // The inbox is asked in the background; anything else keeps the player from doing it again meanwhile.
    if (touches.record || touches.boxTimes) CommonProgress::start();
    if (touches.record) ask(asking, Question::Record, kFirstPause);
    if (touches.boxTimes) ask(asking, Question::BoxTimes, kFirstPause);
    if (touches.inbox) ask(asking, Question::Inbox, kFirstPause);
}

void NetworkManager::ask(const std::shared_ptr<Asking>& asking, Question question, float nextPause) {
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
    const int balancesAsked = balancesAsked_;
    auto done = [this, asking, question, nextPause, taps,
                 balancesAsked](const engine::HttpResponse& response) {
        --asking->open;
        if (takeAnswer(*asking, question, taps, response)) {
            // A balance that was asked before the question is older than its record, and may come after it:
            // the newest word comes last.
            if (question == Question::Record && balancesAsked > balancesHeard_) emitBalanceSelf();
        } else if (now() + nextPause - asking->began < CommonProgress::kTimeOutSeconds) {
            ++asking->open;
            auto& pause = asking->pauses.at(static_cast<std::size_t>(question));
            return pause.startOnce(nextPause, [this, asking = asking.get(), question, nextPause] {
                --asking->open;
                ask(shared(*asking), question, std::min(nextPause * 2, kLongestPause));
            });
        } else {
            asking->unknown = true;
        }
        if (asking->open == 0) settleAsked(*asking);
    };
    const std::string request = url.getRequestString();
    if (question != Question::Inbox) return http_->get(request, std::move(done));
    http_->getInBackground(request, std::move(done));
}

std::shared_ptr<NetworkManager::Asking> NetworkManager::shared(const Asking& asking) const {
    const auto found = std::ranges::find(askings_, &asking, &std::shared_ptr<Asking>::get);
    return found == askings_.end() ? nullptr : *found;
}

bool NetworkManager::takeAnswer(Asking& asking, Question question, const BoxTaps& whenAsked,
                                const engine::HttpResponse& response) {
    if (!response.succeeded) return false;
    switch (question) {
        case Question::Record: {
            const auto user = getDataUserWithData(response.body);
            if (!user || !game().isSelf(user->userId)) return false;
            game().setDataUserSelfFromServer(*user);
            asking.record = *user;
            asking.recordMark = game().getServerRecordMark();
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

std::vector<Gain> NetworkManager::gainedBy(const Asking& asking) {
    const Provisional& shown = asking.shown;
    std::vector<Gain> gained;
    if (!asking.record) return gained;
    const auto add = [&](const Gain& most) {
        if (comesWithGold(most.type) && !shown.before.holdsGold) return;
        // What the server holds more of, less what other answers that the game accepted since the request
        // left gave or took, which the record holds too.
        Amount amount =
            subtractAmounts(heldOf(*asking.record, most.type), heldOf(shown.before.user, most.type));
        amount =
            subtractAmounts(amount, game().acceptedBetween(most.type, shown.before.mark, asking.recordMark));
        amount = std::min(amount, most.amount);
        if (amount > 0) gained.push_back({most.type, amount});
    };
    std::ranges::for_each(shown.gains, add);
    std::ranges::for_each(shown.mayGain, add);
    return gained;
}

void NetworkManager::settleAsked(Asking& asking) {
    Provisional& shown = asking.shown;
    const auto withGold = [](const std::vector<Gain>& changes) {
        return std::ranges::any_of(changes, comesWithGold, &Gain::type);
    };
    const bool touchesGold = withGold(shown.gains) || withGold(shown.mayGain) || withGold(shown.costs);
    if (!asking.unknown && touchesGold && !shown.before.holdsGold && shown.goldComesWithBalance) {
        // The balance that was on its way as the request left tells the gold before it.
        if (!firstBalance_) {
            asking.waitsForBalance = true;
            return;
        }
        shown.before.user.gold = firstBalance_->gold;
        shown.before.user.missionPoints = firstBalance_->missionPoints;
        shown.before.holdsGold = true;
    }
    const auto settled = shared(asking);  // Keeps it while it is settled.
    std::erase(askings_, settled);
    if (shown.touches.record || shown.touches.boxTimes) CommonProgress::stop();
    if (asking.unknown) {
        // Nothing can be told: as for a refusal, the balances that the server sends next hold.
        if (shown.takeBack) takeBack(shown, nullptr);
        return;
    }
    shown.gains = gainedBy(asking);
    shown.mayGain.clear();
    if (shown.gains.empty()) return notify(shown.takeBack);
    accept(shown);
}

void NetworkManager::settleThoseWaitingForBalance(bool goldKnown) {
    for (const auto& asking : std::vector(askings_)) {
        if (!asking->waitsForBalance) continue;
        asking->waitsForBalance = false;
        if (!goldKnown) asking->shown.goldComesWithBalance = false;
        settleAsked(*asking);
    }
}

}  // namespace baccarat
