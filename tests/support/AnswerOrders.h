// Every order in which the answer to a request can meet the rest of play, for tests that try them all.
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "model/Enums.h"
#include "tests/support/FakeTransport.h"

namespace baccarat::test {

/// How the answer to a request meets the rest of play.
struct Order {
    /// A lost answer is lost before the server has seen the request (an error status), and one that is
    /// lost after the server acted never comes (the connection drops). An unreadable answer is the "ok" of a
    /// server that acted, broken off.
    enum class Answer { Refused, Lost, LostAfterActing, Unreadable, Accepted };

    Answer answer;
    bool closedFirst;   ///< The player leaves the screen that asked before the answer comes.
    bool balanceFirst;  ///< A balance answer comes before the request's own.

    bool accepted() const { return answer == Answer::Accepted; }

    /// Whether the server did what was asked.
    bool acted() const {
        return accepted() || answer == Answer::LostAfterActing || answer == Answer::Unreadable;
    }

    /// Whether the game cannot tell from the answer what the server did, and so asks it.
    bool unknown() const { return answer != Answer::Accepted && answer != Answer::Refused; }

    /// Such as "refused, the shop closed when it comes, the balance first".
    std::string describe(const char* screen) const {
        return fmt::format("{}, the {} {} when it comes, the balance {}", describeAnswer(answer), screen,
                           closedFirst ? "closed" : "open", balanceFirst ? "first" : "after it");
    }

    static const char* describeAnswer(Answer answer) {
        switch (answer) {
            case Answer::Refused: return "refused";
            case Answer::Lost: return "lost";
            case Answer::LostAfterActing: return "lost after the server acted";
            case Answer::Unreadable: return "unreadable";
            case Answer::Accepted: return "accepted";
        }
        return "?";
    }
};

inline std::vector<Order> everyOrder() {
    std::vector<Order> orders;
    for (const Order::Answer answer :
         {Order::Answer::Refused, Order::Answer::Lost, Order::Answer::LostAfterActing,
          Order::Answer::Unreadable, Order::Answer::Accepted}) {
        for (const bool closedFirst : {false, true}) {
            for (const bool balanceFirst : {false, true}) {
                orders.push_back({answer, closedFirst, balanceFirst});
            }
        }
    }
    return orders;
}

/// Answers the oldest open request that holds `request` as `answer` says: a lost answer as an error status
/// or as no answer at all, and an unreadable one as a body that breaks off.
inline void answerAs(FakeTransport& transport, Order::Answer answer, const std::string& request,
                     const std::string& ok, const std::string& refusal) {
    switch (answer) {
        case Order::Answer::Accepted: return transport.answer(request, ok);
        case Order::Answer::Refused: return transport.answer(request, refusal);
        case Order::Answer::Lost: return transport.answer(request, "", 503);
        case Order::Answer::LostAfterActing: return transport.answer(request, "", 0);
        case Order::Answer::Unreadable: return transport.answer(request, ok.substr(0, ok.size() / 2));
    }
}

/// The toast that the game shows for the answer, or null for one that the test names itself.
inline const char* toastOf(Order::Answer answer) {
    switch (answer) {
        case Order::Answer::Lost: return "The server answered HTTP 503";
        case Order::Answer::LostAfterActing: return "No answer";
        case Order::Answer::Unreadable: return "The connection failed.";
        default: return nullptr;
    }
}

/// What the server holds after the request, for the game that asks once it cannot tell what the server did:
/// the player's record, and the boxes' times in a login's answer where the request touches them.
struct Held {
    std::string record;
    std::string logIn = {};
};

/// Answers the questions that the game asks after an answer that tells nothing, if it does.
inline void answerTheQuestions(FakeTransport& transport, const Order& order, const Held& held) {
    if (!order.unknown()) return;
    transport.answer("/userInfo", held.record);
    if (!held.logIn.empty()) transport.answer("/login", held.logIn);
}

inline void answerAs(FakeTransport& transport, const Order& order, const std::string& request,
                     const std::string& ok, const std::string& refusal) {
    answerAs(transport, order.answer, request, ok, refusal);
}

/// A popup that stands over the lobby as a box's answer comes.
struct Cover {
    enum class Popup { Shop, QuitQuestion };
    enum class Purchase { None, Accepted, Refused };

    Popup popup;
    Purchase purchase;   ///< Chips bought in the shop meanwhile.
    bool purchaseFirst;  ///< The chips are bought before the box's answer comes, not after.
    Order::Answer box;

    bool bought() const { return purchase == Purchase::Accepted; }

    /// Such as "the box accepted under the shop, chips bought and refused after it".
    std::string describe() const {
        const char* purchased = purchase == Purchase::None       ? "nothing bought"
                                : purchase == Purchase::Accepted ? "chips bought and taken"
                                                                 : "chips bought and refused";
        return fmt::format("the box {} under the {}, {} {} it", Order::describeAnswer(box),
                           popup == Popup::Shop ? "shop" : "quit question", purchased,
                           purchaseFirst ? "before" : "after");
    }
};

inline std::vector<Cover> everyCover() {
    std::vector<Cover> covers;
    for (const Order::Answer box : {Order::Answer::Accepted, Order::Answer::Refused}) {
        covers.push_back({Cover::Popup::QuitQuestion, Cover::Purchase::None, false, box});
        covers.push_back({Cover::Popup::Shop, Cover::Purchase::None, false, box});
        for (const Cover::Purchase purchase : {Cover::Purchase::Accepted, Cover::Purchase::Refused}) {
            for (const bool purchaseFirst : {false, true}) {
                covers.push_back({Cover::Popup::Shop, purchase, purchaseFirst, box});
            }
        }
    }
    return covers;
}

/// Two boxes tapped one after the other. Requests go one at a time, so the server refuses the first before
/// it has seen the second tap.
struct BackToBack {
    RequestRewardType first;
    Order::Answer second;

    RequestRewardType secondBox() const {
        return first == RequestRewardType::FreeBox ? RequestRewardType::MissionBox
                                                   : RequestRewardType::FreeBox;
    }

    /// Such as "the free box refused, then the mission box accepted".
    std::string describe() const {
        const auto name = [](RequestRewardType box) {
            return box == RequestRewardType::FreeBox ? "free box" : "mission box";
        };
        return fmt::format("the {} refused, then the {} {}", name(first), name(secondBox()),
                           Order::describeAnswer(second));
    }
};

inline std::vector<BackToBack> everyBackToBack() {
    std::vector<BackToBack> pairs;
    for (const RequestRewardType first : {RequestRewardType::FreeBox, RequestRewardType::MissionBox}) {
        for (const Order::Answer second : {Order::Answer::Accepted, Order::Answer::Refused}) {
            pairs.push_back({first, second});
        }
    }
    return pairs;
}

/// A request whose answer tells nothing, with a second one in flight whose answer comes while the server is
/// asked about the first; and the first one's questions, which may be lost too for a while.
struct Overlap {
    enum class Kind { Purchase, Present, Box };

    Kind first;
    bool firstActed;  ///< The first answer is lost after the server acted, or before it saw the request.
    Kind second;
    bool secondAccepted;  ///< The second answer is an "ok", or a refusal.
    int questionsLost;    ///< Questions about the first that are lost before one is answered.

    /// Such as "a box lost after the server acted, a purchase accepted meanwhile, 2 questions lost".
    std::string describe() const {
        return fmt::format("{} lost {}, {} {} meanwhile, {} questions lost", name(first),
                           firstActed ? "after the server acted" : "before the server saw it", name(second),
                           secondAccepted ? "accepted" : "refused", questionsLost);
    }

    static const char* name(Kind kind) {
        switch (kind) {
            case Kind::Purchase: return "a purchase";
            case Kind::Present: return "a present";
            case Kind::Box: return "a box";
        }
        return "?";
    }
};

inline std::vector<Overlap> everyOverlap() {
    using enum Overlap::Kind;
    std::vector<Overlap> overlaps;
    for (const Overlap::Kind first : {Purchase, Present, Box}) {
        for (const Overlap::Kind second : {Purchase, Present, Box}) {
            if (second == first) continue;
            for (const bool firstActed : {true, false}) {
                for (const bool secondAccepted : {true, false}) {
                    for (const int questionsLost : {0, 2}) {
                        overlaps.push_back({first, firstActed, second, secondAccepted, questionsLost});
                    }
                }
            }
        }
    }
    return overlaps;
}

/// Answers the questions that hold each request, as a network that is down for `downFor` seconds of the
/// game's clock would: with an error status each time one is asked, and then with its body. Gives how often
/// they were asked, once all are answered or a minute has passed.
template <class Step>
int answerOnceUp(FakeTransport& transport, const std::vector<std::pair<std::string, std::string>>& answers,
                 float downFor, Step step) {
    constexpr float kFrame = 1.f / 60;
    constexpr float kLongestWait = 60;
    int asked = 0;
    std::size_t answered = 0;
    for (float elapsed = 0; elapsed < kLongestWait && answered < answers.size(); elapsed += kFrame) {
        for (const auto& [request, body] : answers) {
            if (transport.pending(request).empty()) continue;
            ++asked;
            if (elapsed < downFor) {
                transport.answer(request, "", 503);
            } else {
                transport.answer(request, body);
                ++answered;
            }
        }
        step(kFrame);
    }
    return asked;
}

}  // namespace baccarat::test
