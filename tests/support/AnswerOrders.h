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
    enum class Answer { Refused, Lost, Unreadable, Accepted };

    Answer answer;
    bool closedFirst;   ///< The player leaves the screen that asked before the answer comes.
    bool balanceFirst;  ///< A balance answer comes before the request's own.

    bool accepted() const { return answer == Answer::Accepted; }

    /// Such as "refused, the shop closed when it comes, the balance first".
    std::string describe(const char* screen) const {
        return fmt::format("{}, the {} {} when it comes, the balance {}", describeAnswer(answer), screen,
                           closedFirst ? "closed" : "open", balanceFirst ? "first" : "after it");
    }

    static const char* describeAnswer(Answer answer) {
        switch (answer) {
            case Answer::Refused: return "refused";
            case Answer::Lost: return "lost";
            case Answer::Unreadable: return "unreadable";
            case Answer::Accepted: return "accepted";
        }
        return "?";
    }
};

inline std::vector<Order> everyOrder() {
    std::vector<Order> orders;
    for (const Order::Answer answer :
         {Order::Answer::Refused, Order::Answer::Lost, Order::Answer::Unreadable, Order::Answer::Accepted}) {
        for (const bool closedFirst : {false, true}) {
            for (const bool balanceFirst : {false, true}) {
                orders.push_back({answer, closedFirst, balanceFirst});
            }
        }
    }
    return orders;
}

/// Answers the oldest open request that holds `request` as `answer` says: a lost answer as a broken
/// connection, and an unreadable one as a body that breaks off.
inline void answerAs(FakeTransport& transport, Order::Answer answer, const std::string& request,
                     const std::string& ok, const std::string& refusal) {
    switch (answer) {
        case Order::Answer::Accepted: return transport.answer(request, ok);
        case Order::Answer::Refused: return transport.answer(request, refusal);
        case Order::Answer::Lost: return transport.answer(request, "", 503);
        case Order::Answer::Unreadable: return transport.answer(request, ok.substr(0, ok.size() / 2));
    }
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

}  // namespace baccarat::test
