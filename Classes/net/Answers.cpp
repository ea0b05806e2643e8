/*
 * Turns the game server's HTTP answers into plain records. Small readers each handle one object,
 * the list calls apply them row by row, and the from() functions put the results together. Most of
 * these look at "result" first, and a refusal leaves the remaining fields at their defaults. The
 * bracket stripper at the end lets a player's description that came in an array go through the
 * same reader as a bare one.
 */
#include "net/Answers.h"

#include "model/Products.h"

namespace baccarat {
namespace {

/// Every row of a list becomes a cell on the screen.
constexpr std::size_t kMaxRows = 200;
constexpr std::size_t kMaxRewards = 16;

/// What every full description of a player holds.
DataUser readPlayer(const MessageReader& in) {
    return {.nickname = in.name("nickname"),
            .balance = in.amount("balance"),
            .thumbnailId = in.text("thumbid"),
            .trophy = in.amount("trophy")};
}

DataUser readRankedPlayer(const MessageReader& in) {
    DataUser user = readPlayer(in);
    user.userId = in.text("userid");
    return user;
}

// The part that a login and a "userInfo" answer share. The item counts are sent under the shop's
// product ids, so changing one of those constants also changes the key that is read here.
DataUser readAccount(const MessageReader& in) {
    DataUser user = readPlayer(in);
    user.userCode = in.text("code");
    user.doubleItems = in.amount(kDoubleItemId);
    user.insuranceItems = in.amount(kInsuranceItemId);
    return user;
}

DataNotice readNotice(const MessageReader& in) {
    return {.noticeId = in.number("noticeid"),
            .link = in.text("URL"),
            .endDate = in.text("enddate"),
            .title = in.text("title"),
            .detail = in.text("detail"),
            .titleZh = in.text("title_zh"),
            .detailZh = in.text("detail_zh"),
            .titleZht = in.text("title_zht"),
            .detailZht = in.text("detail_zht"),
            .titleJa = in.text("title_ja"),
            .detailJa = in.text("detail_ja")};
}

DataPresent readPresent(const MessageReader& in) {
    return {.amount = in.amount("amount"),
            .presentId = in.number("presentid"),
            .title = in.text("title"),
            .detail = in.text("detail"),
            .date = in.text("date"),
            .senderId = in.text("senderid"),
            .type = static_cast<PropertyType>(in.number("type"))};
}

DataReward readReward(const MessageReader& in) {
    return {static_cast<PropertyType>(in.number("rewardtype")), in.amount("amount")};
}

// The channel is sent as text and the rank as a number, hence the two ways of reading.
DataTournamentHistory readPastTournament(const MessageReader& in) {
    return {.channel = in.numberInText("channel"),
            .rank = in.number("rank"),
            .trophy = in.amount("trophy"),
            .prize = in.amount("pa"),
            .date = in.wideNumber("date")};
}

}  // namespace

// Other covers whatever is neither word exactly. Callers differ in how they take it: some stop
// only at Error, others go on only with Ok.
Outcome readOutcome(const MessageReader& in) {
    const std::string result = in.text("result");
    if (result == wire::kOk) return Outcome::Ok;
    return result == wire::kError ? Outcome::Error : Outcome::Other;
}

// Only "error" refuses a login; with Other the account is read as well. The nested Verdict hides
// the struct of that name here.
LogInAnswer LogInAnswer::from(const MessageReader& in) {
    if (readOutcome(in) == Outcome::Error) {
        return {in.number("why") == wire::kOutOfService ? Verdict::OutOfService : Verdict::Refused};
    }
    return {.verdict = Verdict::Accepted,
            .user = readAccount(in),
            .freeBoxSeconds = in.number("remaintime_freebox"),
            .missionBoxSeconds = in.number("remaintime_missionbox"),
            .lastLogIn = in.wideNumber("lastlogin"),
            .latestVersion = in.text("lastversion"),
            .socketPort = in.number("port")};
}

// Does not look at "result": whoever needs it has to read it separately.
UserInfoAnswer UserInfoAnswer::from(const MessageReader& in) {
    DataUser user = readAccount(in);
    user.userId = in.text("userid");
    user.gold = in.amount("gold");
    user.missionPoints = in.amount("mp");
    user.maxTrophy = in.amount("maxtrophy");
    user.master = in.number("master");
    user.lastMaster = in.number("lastmaster");
    user.firstCount = in.number("firstcount");
    user.secondCount = in.number("secondcount");
    user.thirdCount = in.number("thirdcount");
    return {user};
}

// As with a login, only "error" counts as a refusal, so lists without an "ok" are still read.
InboxAnswer InboxAnswer::from(const MessageReader& in) {
    if (readOutcome(in) == Outcome::Error) return {.refused = true};
    return {.notices = in.list("notices", kMaxRows, readNotice),
            .presents = in.list("presents", kMaxRows, readPresent)};
}

// The caller names the field that holds the product. The id stays empty unless the purchase went
// through.
PurchaseAnswer PurchaseAnswer::from(const MessageReader& in, const char* productKey) {
    const Verdict verdict = Verdict::from(in);
    return {verdict, verdict.outcome == Outcome::Ok ? in.text(productKey) : ""};
}

RewardAnswer RewardAnswer::from(const MessageReader& in) {
    const Verdict verdict = Verdict::from(in);
    if (verdict.outcome != Outcome::Ok) {
        // Keeps a time that was not sent apart from a time of 0, which would mean that the box can
        // be opened now.
        const auto seconds = [&in](const char* key) {
            return in.has(key) ? std::optional<int>(in.number(key)) : std::nullopt;
        };
        return {.verdict = verdict,
                .freeBoxSeconds = seconds("remaintime_freebox"),
                .missionBoxSeconds = seconds("remaintime_missionbox")};
    }
    // The box is known only on this path; in a refusal it keeps its default and says nothing.
    return {.verdict = verdict,
            .box = static_cast<RequestRewardType>(in.numberInText("type")),
            .rewards = in.list("rewards", kMaxRewards, readReward)};
}

LeaderBoardAnswer LeaderBoardAnswer::from(const MessageReader& in) {
    // Here Other counts as a failure too, and found tells that apart from a board with no users.
    if (readOutcome(in) != Outcome::Ok) return {};
    return {.found = true,
            .season = static_cast<LeaderBoardType>(in.numberInText("type")),
            .remainingSeconds = in.number("remaintime"),
            .myRank = in.number("myrank"),
            .users = in.list("users", kMaxRows, readRankedPlayer)};
}

HistoryAnswer HistoryAnswer::from(const MessageReader& in) {
    if (readOutcome(in) != Outcome::Ok) return {};
    return {.found = true, .tournaments = in.list("history", kMaxRows, readPastTournament)};
}

// Fits only an answer without lists of its own, since stripping removes inner brackets as well:
// {"a":[1,2]} would become {"a":1,2}, which is not JSON.
std::optional<DataUser> getDataUserWithData(std::string_view body) {
    const auto answer = read<UserInfoAnswer>(getStringRemovedSquareBracket(body));
    return answer ? std::optional(answer->user) : std::nullopt;
}

// Going byte by byte does not harm UTF-8 text, as no byte of a longer character equals a bracket,
// a quote or a backslash.
std::string getStringRemovedSquareBracket(std::string_view json) {
    std::string kept;
    bool inString = false;
    bool escaped = false;
    for (const char byte : json) {
        if (inString || (byte != '[' && byte != ']')) kept += byte;
        // Has to come before the next line, because it needs to know whether the previous byte was
        // an escaping backslash. In "a\"]" the inner quote leaves the string open, so the bracket
        // is kept.
        if (byte == '"' && !escaped) inString = !inString;
        escaped = inString && byte == '\\' && !escaped;
    }
    return kept;
}

}  // namespace baccarat
