// What the game server's HTTP answers say. `read<Answer>(body)` makes one. An enumeration holds
// whatever number was sent, and is checked where it is used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Protocol.h"
#include "model/Records.h"
#include "net/MessageReader.h"

namespace baccarat {

/// A message's "result".
enum class Outcome { Ok, Error, Other };

Outcome readOutcome(const MessageReader& in);

/// A message of which only the "result" counts.
struct PlainAnswer {
    static constexpr const char* kName = "result";
    static PlainAnswer from(const MessageReader& in) { return {readOutcome(in)}; }

    Outcome outcome;
};

/// The "result" of an answer, and the "why" of a refusal that gives one.
struct Verdict {
    static constexpr const char* kName = "verdict";
    static Verdict from(const MessageReader& in) {
        return {readOutcome(in), in.has("why") ? in.number("why") : 0};
    }

    Outcome outcome;
    int why = 0;
};

struct LogInAnswer {
    static constexpr const char* kName = endpoint::kLogIn;
    static LogInAnswer from(const MessageReader& in);

    enum class Verdict { Accepted, Refused, OutOfService };

    Verdict verdict;
    DataUser user;  ///< Without its id.
    int freeBoxSeconds = 0;
    int missionBoxSeconds = 0;
    std::int64_t lastLogIn = 0;
    std::string latestVersion;
    int socketPort = 0;
};

struct UserInfoAnswer {
    static constexpr const char* kName = endpoint::kUserInfo;
    static UserInfoAnswer from(const MessageReader& in);

    DataUser user;
};

struct InboxAnswer {
    static constexpr const char* kName = endpoint::kMessages;
    static InboxAnswer from(const MessageReader& in);

    bool refused = false;
    std::vector<DataNotice> notices;
    std::vector<DataPresent> presents;
};

struct PurchaseAnswer {
    static constexpr const char* kName = "purchase";
    static PurchaseAnswer from(const MessageReader& in, const char* productKey);

    Verdict verdict;
    std::string productId;
};

struct RewardAnswer {
    static constexpr const char* kName = endpoint::kReward;
    static RewardAnswer from(const MessageReader& in);

    Verdict verdict;
    RequestRewardType box = RequestRewardType::FreeBox;
    std::vector<DataReward> rewards;
    /// How long each box stays shut, where a refusal says so.
    std::optional<int> freeBoxSeconds;
    std::optional<int> missionBoxSeconds;
};

struct LeaderBoardAnswer {
    static constexpr const char* kName = endpoint::kLeaderBoard;
    static LeaderBoardAnswer from(const MessageReader& in);

    bool found = false;
    LeaderBoardType season{};
    int remainingSeconds = 0;
    int myRank = 0;
    std::vector<DataUser> users;
};

struct HistoryAnswer {
    static constexpr const char* kName = endpoint::kHistory;
    static HistoryAnswer from(const MessageReader& in);

    bool found = false;
    std::vector<DataTournamentHistory> tournaments;
};

/// The player whom a "userInfo" answer describes, bare or wrapped in an array.
std::optional<DataUser> getDataUserWithData(std::string_view body);

/// A JSON text without its square brackets, so that an object wrapped in an array reads as the object.
/// Brackets within strings stay.
std::string getStringRemovedSquareBracket(std::string_view json);

}  // namespace baccarat
