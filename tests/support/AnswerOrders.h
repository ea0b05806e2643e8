// Every order in which the answer to a request can meet the rest of play, for tests that try them all.
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "tests/support/FakeTransport.h"

namespace baccarat::test {

/// How the answer to a request meets the rest of play.
struct Order {
    enum class Answer { Refused, Lost, Accepted };

    Answer answer;
    bool closedFirst;   ///< The player leaves the screen that asked before the answer comes.
    bool balanceFirst;  ///< A balance answer comes before the request's own.

    bool accepted() const { return answer == Answer::Accepted; }

    /// Such as "refused, the shop closed when it comes, the balance first".
    std::string describe(const char* screen) const {
        const char* answered = answer == Answer::Refused ? "refused"
                               : answer == Answer::Lost  ? "lost"
                                                         : "accepted";
        return fmt::format("{}, the {} {} when it comes, the balance {}", answered, screen,
                           closedFirst ? "closed" : "open", balanceFirst ? "first" : "after it");
    }
};

inline std::vector<Order> everyOrder() {
    std::vector<Order> orders;
    for (const Order::Answer answer :
         {Order::Answer::Refused, Order::Answer::Lost, Order::Answer::Accepted}) {
        for (const bool closedFirst : {false, true}) {
            for (const bool balanceFirst : {false, true}) {
                orders.push_back({answer, closedFirst, balanceFirst});
            }
        }
    }
    return orders;
}

/// Answers the oldest open request that holds `request` as `order` says, a lost answer as a broken
/// connection.
inline void answerAs(FakeTransport& transport, const Order& order, const std::string& request,
                     const std::string& ok, const std::string& refusal) {
    switch (order.answer) {
        case Order::Answer::Accepted: return transport.answer(request, ok);
        case Order::Answer::Refused: return transport.answer(request, refusal);
        case Order::Answer::Lost: return transport.answer(request, "", 503);
    }
}

}  // namespace baccarat::test
