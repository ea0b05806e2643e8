/*
 * Keeps accounts in SQLite and the stakes of running games in memory. A stake is only noted in
 * `held_` and the stored purse stays as it was until settlement, so a player can spend the stored
 * purse less the held part. Stored purses change in one place, `apply`, which checks the result
 * against the held stakes and the ceiling. Its callers wrap it in a transaction with the rows that
 * belong to the change, such as a receipt or a result, so that both are kept or neither. Trophies
 * have no balance of their own: they are summed from the results of a season.
 */
#include "server/accounts/Accounts.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "model/Products.h"
#include "server/accounts/Seasons.h"

namespace baccarat::server {
namespace {

// Runs at each start, hence the IF NOT EXISTS. AUTOINCREMENT keeps the id of an accepted present
// from being given to a later one. The key of `boxes` lets REPLACE overwrite a box's row, and the
// index on `results` holds all that a season's trophy sum needs.
constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, user_id TEXT NOT NULL UNIQUE, nickname TEXT NOT NULL, thumbnail TEXT NOT NULL,
        chips INTEGER NOT NULL DEFAULT 0, gold INTEGER NOT NULL DEFAULT 0,
        double_items INTEGER NOT NULL DEFAULT 0, insurance_items INTEGER NOT NULL DEFAULT 0,
        mission_points INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS presents (
        id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, type INTEGER NOT NULL,
        amount INTEGER NOT NULL, title TEXT NOT NULL, detail TEXT NOT NULL, date INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS boxes (
        account INTEGER NOT NULL, type INTEGER NOT NULL, opens_at INTEGER NOT NULL, PRIMARY KEY (account, type));
    CREATE TABLE IF NOT EXISTS receipts (order_id TEXT PRIMARY KEY, account INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS results (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, season INTEGER NOT NULL, date INTEGER NOT NULL,
        channel INTEGER NOT NULL, rank INTEGER NOT NULL, trophies INTEGER NOT NULL, prize INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS results_by_account ON results (account, season, trophies);
)";

/// In the order of `PropertyType` for the four that presents and boxes give, and of the table's columns.
constexpr std::array kPurseParts{&Purse::chips, &Purse::gold, &Purse::doubleItems, &Purse::insuranceItems,
                                 &Purse::missionPoints};

// The ceiling for each part, in the order of the fields of `Purse`. `apply` cuts a purse down to
// it or refuses the change.
constexpr Purse kFullPurse{kMostMoney, kMostMoney, kMostItems, kMostItems, kMostPoints};

constexpr Purse kStartingPurse{
    .chips = 50'000, .gold = 100, .doubleItems = 1, .insuranceItems = 1, .missionPoints = kMissionBoxPoints};
// The present's text in `create` spells this amount out, so the two must change together.
constexpr Amount kWelcomeChips = 10'000;

/// Servers before it had no index of order ids in small letters, which takes seconds to make among
/// millions of receipts. The log says why the server does not yet serve.
bool indexReceipts(Database& database, const std::filesystem::path& path) {
    // A failed query looks empty too. The index is then attempted anyway, and the result of that
    // decides.
    if (!database.query("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'receipts_by_order'", {})
             .empty()) {
        return true;
    }
    if (!database.query("SELECT 1 FROM receipts LIMIT 1", {}).empty()) {
        engine::log::info(
            "Indexing the receipts in {}, which an older server left; requests are refused until then.",
            path.string());
    }
    // SQLite uses an index on an expression only where a query has the same expression, so this
    // must stay as `redeem` writes it. It is not UNIQUE: old receipts that differ only in capitals
    // do not stop it from being made.
    return database.execute("CREATE INDEX receipts_by_order ON receipts (lower(order_id))");
}

Amount amountIn(const Database::Cell& cell) {
    return toAmount(cell.number);
}

}  // namespace

// The range check keeps the index within `kPurseParts`. Another type gives an empty purse, and
// mission points cannot be reached this way.
Purse purseWith(PropertyType type, Amount amount) {
    Purse purse;
    if (type >= PropertyType::Chips && type <= PropertyType::InsuranceItem) {
        purse.*kPurseParts[toInt(type)] = amount;
    }
    return purse;
}

Purse operator+(Purse a, const Purse& b) {
    for (const auto part : kPurseParts) a.*part = addAmounts(a.*part, b.*part);
    return a;
}

// Parts may come out negative. `hold` looks for that to see a shortfall, and `apply` takes a
// negative part as spending.
Purse operator-(Purse a, const Purse& b) {
    for (const auto part : kPurseParts) a.*part = subtractAmounts(a.*part, b.*part);
    return a;
}

// The schema runs first, inside `Database::open`, because the index needs the `receipts` table. On
// failure the result is null and `error` says why.
std::unique_ptr<Accounts> Accounts::open(const std::filesystem::path& path, Clock unixSeconds,
                                         std::string& error) {
    auto database = Database::open(path, kSchema, error);
    if (!database) return nullptr;
    if (!indexReceipts(*database, path)) {
        error = fmt::format("Cannot index the receipts in {}: choose another folder with --data-dir.",
                            path.string());
        return nullptr;
    }
    return std::unique_ptr<Accounts>(new Accounts(std::move(database), std::move(unixSeconds)));
}

Accounts::Accounts(std::unique_ptr<Database> database, Clock unixSeconds)
    : database_(std::move(database)), unixSeconds_(std::move(unixSeconds)) {}

// `user_id` is unique, so there is one row at most. The trophies are those of the season that the
// clock is in now.
std::optional<Player> Accounts::find(std::string_view userId) const {
    const auto rows =
        database_->query("SELECT id, nickname, thumbnail FROM accounts WHERE user_id = ?", {userId});
    if (rows.empty()) return std::nullopt;
    const auto& row = rows.front();
    return Player{row[0].number, std::string(userId), row[1].text, row[2].text, trophiesOf(row[0].number)};
}

// The row starts with the table's zeros and `apply` adds the starting purse, so a new player has
// 50,000 chips at once and 10,000 more on accepting the present. A user id already in use breaks
// the UNIQUE rule, which shows as no rows; then nothing is stored.
bool Accounts::create(std::string_view userId, std::string_view nickname, std::string_view thumbnailId) {
    return database_->transaction([&] {
        const auto rows = database_->query(
            "INSERT INTO accounts (user_id, nickname, thumbnail) VALUES (?, ?, ?) RETURNING id",
            {userId, nickname, thumbnailId});
        if (rows.empty()) return false;
        const PlayerId player = rows[0][0].number;
        return apply(player, kStartingPurse, WhenFull::Refuse) &&
               database_->change(
                   "INSERT INTO presents (account, type, amount, title, detail, date) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {player, toInt(PropertyType::Chips), kWelcomeChips, "Welcome gift",
                    "10,000 chips on the house", now()});
    });
}

// SQLite counts the rows that matched, so the same nickname again still gives true. False means no
// such account or a failed write. Nicknames need not be unique.
bool Accounts::rename(PlayerId player, std::string_view nickname) {
    return database_->change("UPDATE accounts SET nickname = ? WHERE id = ?", {nickname, player});
}

bool Accounts::setThumbnail(PlayerId player, std::string_view thumbnailId) {
    return database_->change("UPDATE accounts SET thumbnail = ? WHERE id = ?", {thumbnailId, player});
}

bool Accounts::grant(PlayerId player, const Purse& change) {
    return database_->transaction([&] { return apply(player, change, WhenFull::Spill); });
}

bool Accounts::trade(PlayerId player, const Purse& change) {
    return database_->transaction([&] { return apply(player, change, WhenFull::Refuse); });
}

// The receipt and the purse change stand or fall together: if the purse refuses, the receipt is
// rolled back and the order can be redeemed later. Once "ab12" is stored, "AB12" finds it and gets
// nothing. For an id stored in the same spelling, the ignored insert changes no row and also gives
// false.
bool Accounts::redeem(PlayerId player, std::string_view orderId, const Purse& change) {
    return database_->transaction([&] {
        // Order ids used to be stored as they were sent, in capitals or not. An index finds them either way.
        return database_->query("SELECT 1 FROM receipts WHERE lower(order_id) = lower(?)", {orderId})
                   .empty() &&
               database_->change("INSERT OR IGNORE INTO receipts VALUES (?, ?)", {orderId, player}) &&
               apply(player, change, WhenFull::Refuse);
    });
}

// Oldest first. SQLite turns the stored seconds into a UTC day such as 2024-05-01.
std::vector<DataPresent> Accounts::presentsOf(PlayerId player) const {
    std::vector<DataPresent> presents;
    for (const auto& row : database_->query("SELECT amount, id, title, detail, date(date, 'unixepoch'), type "
                                            "FROM presents WHERE account = ? ORDER BY id",
                                            {player})) {
        presents.push_back({.amount = amountIn(row[0]),
                            .presentId = amountIn(row[1]),
                            .title = row[2].text,
                            .detail = row[3].text,
                            .date = row[4].text,
                            .type = static_cast<PropertyType>(row[5].number)});
    }
    return presents;
}

// One statement both removes the present and reads it, so a second call finds no row and gives
// nothing. Asking for the account as well keeps players from taking each other's presents. What a
// full purse cannot hold is lost, though the present is gone.
bool Accounts::acceptPresent(PlayerId player, int presentId) {
    return database_->transaction([&] {
        const auto rows = database_->query(
            "DELETE FROM presents WHERE id = ? AND account = ? RETURNING type, amount", {presentId, player});
        if (rows.empty()) return false;
        const auto type = static_cast<PropertyType>(rows[0][0].number);
        return apply(player, purseWith(type, amountIn(rows[0][1])), WhenFull::Spill);
    });
}

// A box without a row has not been opened yet and is open now. With `opens_at` 1000, the answer is
// 60 at time 940 and 0 at time 1100.
std::int64_t Accounts::secondsUntilBox(PlayerId player, RequestRewardType box) const {
    const auto rows =
        database_->query("SELECT opens_at FROM boxes WHERE account = ? AND type = ?", {player, toInt(box)});
    return rows.empty() ? 0 : std::max<std::int64_t>(0, rows[0][0].number - now());
}

// Does not look at whether the box is still shut; `secondsUntilBox` tells that. If `change` takes
// more than the player can spend, the new opening time is undone too.
bool Accounts::openBox(PlayerId player, RequestRewardType box, int seconds, const Purse& change) {
    return database_->transaction([&] {
        return database_->change("REPLACE INTO boxes VALUES (?, ?, ?)",
                                 {player, toInt(box), now() + seconds}) &&
               apply(player, change, WhenFull::Spill);
    });
}

Amount Accounts::trophiesOf(PlayerId player) const {
    return trophiesIn(player, seasonAt(now()));
}

Amount Accounts::trophiesIn(PlayerId player, std::int64_t season) const {
    const auto rows = database_->query("SELECT sum(trophies) FROM results WHERE account = ? AND season = ?",
                                       {player, season});
    // A sum over no results is one row with NULL, which is read as 0.
    return rows.empty() ? 0 : amountIn(rows[0][0]);
}

// One row for each season played. A comparison counts as 1 or 0 in SQLite, so `sum(rank = 1)`
// counts first places. Seasons of 30 and 50 trophies give a best of 50 and a total of 80.
Career Accounts::careerOf(PlayerId player) const {
    Career career{.lastSeason = trophiesIn(player, seasonAt(now()) - 1)};
    for (const auto& row :
         database_->query("SELECT sum(rank = 1), sum(rank = 2), sum(rank = 3), sum(trophies) "
                          "FROM results WHERE account = ? GROUP BY season",
                          {player})) {
        for (std::size_t i = 0; i < career.podiums.size(); ++i) {
            career.podiums[i] = addAmounts(career.podiums[i], amountIn(row[i]));
        }
        // The trophy sum must stay the last column, after the three that fill `podiums`.
        career.bestSeason = std::max(career.bestSeason, amountIn(row.back()));
        career.allSeasons = addAmounts(career.allSeasons, amountIn(row.back()));
    }
    return career;
}

// The columns fill the struct by position, so their order matters. A negative `count` would mean
// no limit to SQLite.
std::vector<DataTournamentHistory> Accounts::historyOf(PlayerId player, int count) const {
    std::vector<DataTournamentHistory> history;
    for (const auto& row : database_->query("SELECT channel, rank, trophies, prize, date FROM results "
                                            "WHERE account = ? ORDER BY id DESC LIMIT ?",
                                            {player, count})) {
        history.push_back(
            {amountIn(row[0]), amountIn(row[1]), amountIn(row[2]), amountIn(row[3]), row[4].number});
    }
    return history;
}

// The rows come in no promised order. `chips` is the stored amount, with stakes still in play
// included.
std::vector<Standing> Accounts::standings(std::int64_t season) const {
    std::vector<Standing> standings;
    for (const auto& row :
         database_->query("SELECT account, user_id, nickname, thumbnail, sum(trophies) AS won, chips "
                          "FROM results JOIN accounts ON accounts.id = account "
                          "WHERE season = ? GROUP BY account HAVING won > 0",
                          {season})) {
        standings.push_back(
            {{row[0].number, row[1].text, row[2].text, row[3].text, amountIn(row[4])}, amountIn(row[5])});
    }
    return standings;
}

// With 50,000 chips stored and 5,000 held, this gives 45,000. An unknown player has an empty
// purse.
Purse Accounts::purseOf(PlayerId player) const {
    const auto stored = storedPurse(player);
    return stored ? *stored - heldBy(player) : Purse{};
}

// One part short refuses the whole stake and holds nothing; staking down to exactly zero is
// allowed. Nothing is written to disk, so a stake that is held when the server stops is simply
// free again.
bool Accounts::hold(PlayerId player, const Purse& stake) {
    const Purse left = purseOf(player) - stake;
    if (std::ranges::any_of(kPurseParts, [&](auto part) { return left.*part < 0; })) return false;
    held_[player] = heldBy(player) + stake;
    return true;
}

// Give back only what was held: more would leave a negative hold, which `purseOf` would show as
// extra money.
void Accounts::release(PlayerId player, const Purse& stake) {
    held_[player] = heldBy(player) - stake;
    if (held_[player] == Purse{}) held_.erase(player);
}

// Returns what each purse really gained, in the order of `outcomes`. From 1,000 stored chips with
// 100 staked, `before` is 900; a payout of 195 stores 1,095 and reports 195. It reports less where
// the purse is full, and the stake of 100 if the transaction fails.
std::vector<Amount> Accounts::settleHands(const std::vector<HandOutcome>& outcomes) {
    std::vector<Amount> before;
    for (const HandOutcome& outcome : outcomes) {
        before.push_back(purseOf(outcome.player).chips);
        // Must come before `apply`, which refuses a purse below its held part: a player who lost
        // everything could not be settled otherwise.
        release(outcome.player, {.chips = outcome.stake});
    }
    // One transaction and one sync for the table. Should one purse fail, everybody has their stakes back.
    database_->transaction([&] {
        return std::ranges::all_of(outcomes, [&](const HandOutcome& outcome) {
            return apply(outcome.player, {.chips = outcome.payout - outcome.stake}, WhenFull::Spill);
        });
    });
    std::vector<Amount> paid;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        paid.push_back(purseOf(outcomes[i].player).chips - before[i]);
    }
    return paid;
}

// The stakes are released even if storing fails, so a tournament must not be settled twice. A
// stake of 200 chips and a prize of 500 change the purse by 300. Trophies go only into the
// result's row, under the season at the time of settling.
bool Accounts::settleTournament(int channel, const std::vector<TournamentOutcome>& outcomes) {
    for (const TournamentOutcome& outcome : outcomes) release(outcome.player, outcome.stake);
    // One transaction for the field. Should one result fail, nobody's is stored and everybody has their
    // stake.
    return database_->transaction([&] {
        return std::ranges::all_of(outcomes, [&](const TournamentOutcome& outcome) {
            const DataTournamentResult& result = outcome.result;
            const Purse won{.chips = result.prize, .missionPoints = result.missionPoints};
            return apply(outcome.player, won - outcome.stake, WhenFull::Spill) &&
                   database_->change(
                       "INSERT INTO results (account, season, date, channel, rank, trophies, prize) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {outcome.player, seasonAt(now()), now(), channel, result.rank, result.trophyChange,
                        result.prize});
        });
    });
}

// The columns must stay in the order of `kPurseParts`. Nothing comes back for an unknown player or
// a failed read, which `apply` treats as a refusal.
std::optional<Purse> Accounts::storedPurse(PlayerId player) const {
    const auto rows = database_->query(
        "SELECT chips, gold, double_items, insurance_items, mission_points FROM accounts WHERE id = ?",
        {player});
    if (rows.empty()) return std::nullopt;
    Purse purse;
    for (std::size_t i = 0; i < kPurseParts.size(); ++i) purse.*kPurseParts[i] = amountIn(rows[0][i]);
    return purse;
}

// Looks up without `[]`, which would add an empty entry for each player asked about.
Purse Accounts::heldBy(PlayerId player) const {
    const auto found = held_.find(player);
    return found == held_.end() ? Purse{} : found->second;
}

// Writes whole balances, not differences, so the read and the write must share a transaction or a
// change made between them would be lost.
bool Accounts::apply(PlayerId player, const Purse& change, WhenFull whenFull) {
    const auto stored = storedPurse(player);
    if (!stored) return false;
    const Purse held = heldBy(player);
    Purse purse = *stored + change;
    for (const auto part : kPurseParts) {
        // With 1,000 stored and 300 held, a change of -800 would leave 200, less than the stake in
        // play, and is refused.
        if (purse.*part < held.*part) return false;
        // Must be tested before the cut below hides the excess. For a purse 5 short of full, 20
        // more is refused here, while `Spill` adds 5.
        if (purse.*part > kFullPurse.*part && whenFull == WhenFull::Refuse) return false;
        purse.*part = std::min(purse.*part, kFullPurse.*part);
    }
    return database_->change(
        "UPDATE accounts SET chips = ?, gold = ?, double_items = ?, insurance_items = ?, mission_points = ? "
        "WHERE id = ?",
        {purse.chips, purse.gold, purse.doubleItems, purse.insuranceItems, purse.missionPoints, player});
}

}  // namespace baccarat::server
