/*
 * Keeps the local player, the room's users and the inbox, and passes changes on to listeners and
 * to a running table or lobby. The local player has two records: the shown one, which may run
 * ahead of an answer, and the server's. setDataUserSelfFromServer replaces both and advances a
 * counter, the mark. Accepted changes are stored with the mark from which the server's records
 * hold them, so that acceptedBetween can sum those between two records.
 */
#include "core/GameManager.h"

#include <algorithm>

#include "core/SettingKeys.h"
#include "core/Sound.h"
#include "core/Views.h"
#include "engine/base/Log.h"
#include "model/RoomId.h"

namespace baccarat {
namespace {

GameManager* instance = nullptr;

// Points into the vector, or is null when no id matches; adding or erasing a user may leave the
// pointer dangling.
auto findUser(auto& users, const std::string& userId) {
    const auto found = std::ranges::find(users, userId, &DataUser::userId);
    return found == users.end() ? nullptr : &*found;
}

}  // namespace

GameManager& GameManager::getInstance() {
    if (!instance) instance = new GameManager;
    return *instance;
}

void GameManager::destroyInstance() {
    // The pointer is emptied before the destructor runs, so the next getInstance() makes a new
    // manager.
    delete std::exchange(instance, nullptr);
}

GameManager::GameManager() {
    // The default volumes are written only until this flag is set, so a new manager does not
    // overwrite levels changed since.
    if (settings().get(setting::kAudioSetup)) return;
    settings().set(setting::kAudioVolumeBg, kMusicVolume);
    settings().set(setting::kAudioVolumeEffect, kEffectVolume);
    settings().set(setting::kAudioSetup, true);
}

GameManager::~GameManager() = default;

void GameManager::setDataUserSelf(DataUser user) {
    // Stored before anyone is told, so that listeners read the new record.
    dataUserSelf_ = std::move(user);
    notify(modifyThumbnailListener1_);
    notify(modifyThumbnailListener2_);
    // A listener may fill or empty a slot.
    for (const ScreenListener& screen : std::vector(dataUserSelfUpdateListeners_)) {
        if (screen.screen && screen.screen->isRunning()) notify(screen.listener);
    }
    if (auto* lobby = runningScene<LobbyView>()) lobby->updateLabelUserStat();
}

void GameManager::setDataUserSelfFromServer(DataUser user) {
    // The server's side is settled before setDataUserSelf tells the listeners, so one that asks
    // for the server's figures gets those of this record.
    serverHoldsGold_ = true;
    ++serverRecords_;
    serverRecord_ = user;
    itemsHeldByServer_ = {{PropertyType::DoubleItem, user.doubleItems},
                          {PropertyType::InsuranceItem, user.insuranceItems}};
    setDataUserSelf(std::move(user));
}

// Changes one field in both records and leaves the mark alone, since no whole record has come. The
// shown record goes through setDataUserSelf so that the screens hear of it.
void GameManager::setOwnProfile(std::string DataUser::*field, const std::string& value) {
    serverRecord_.*field = value;
    DataUser self = dataUserSelf_;
    self.*field = value;
    setDataUserSelf(std::move(self));
}

void GameManager::setDataUserSelfFromLogIn(DataUser user) {
    setDataUserSelfFromServer(std::move(user));
    // Has to follow the call above, which sets it to true.
    serverHoldsGold_ = false;
}

void GameManager::noteAcceptedChanges(const Provisional& shown, int heldFromMark) {
    // Far more than can be in flight at once: a change is only looked up while a request that left before
    // it is asked about.
    constexpr std::size_t kMostKept = 64;
    for (const Gain& gain : shown.gains) acceptedChanges_.push_back({heldFromMark, gain});
    for (const Gain& cost : shown.costs) {
        // A cost of 500 is kept as -500, so acceptedBetween only has to add.
        acceptedChanges_.push_back({heldFromMark, {cost.type, subtractAmounts(0, cost.amount)}});
    }
    if (acceptedChanges_.size() > kMostKept) {
        // The oldest lie in front: of 70 entries the first 6 go.
        acceptedChanges_.erase(acceptedChanges_.begin(),
                               acceptedChanges_.end() - static_cast<std::ptrdiff_t>(kMostKept));
    }
}

Amount GameManager::acceptedBetween(PropertyType type, int afterMark, int throughMark) const {
    Amount total = 0;
    for (const AcceptedChange& accepted : acceptedChanges_) {
        // Open below and closed above: from mark 3 through mark 5, changes held from 4 or 5 count,
        // while one held from 3 is already in the first record.
        if (accepted.change.type == type && accepted.heldFromMark > afterMark &&
            accepted.heldFromMark <= throughMark) {
            total = addAmounts(total, accepted.change.amount);
        }
    }
    return total;
}

Amount GameManager::getItemsHeldByServer(PropertyType item) const {
    const auto held = itemsHeldByServer_.find(item);
    return held == itemsHeldByServer_.end() ? 0 : held->second;
}

void GameManager::setDataUserSelfUpdateListener(engine::Node* screen, Listener<> listener) {
    // Also sweeps out slots whose screen is gone, and by removing the screen's earlier slot keeps
    // it to one.
    std::erase_if(dataUserSelfUpdateListeners_, [screen](const ScreenListener& each) {
        return !each.screen || each.screen.get() == screen;
    });
    if (listener) dataUserSelfUpdateListeners_.push_back({screen, std::move(listener)});
}

void GameManager::updateUser(const DataUser& user) {
    if (isSelf(user.userId)) dataUserSelf_ = user;
}

void GameManager::addDiffTrophy(const std::string& userId, Amount difference) {
    // The local player's own record comes first; an entry with the same id in the room's list is
    // left as it was. An unknown id changes nothing.
    DataUser* user = isSelf(userId) ? &dataUserSelf_ : findUser(dataUsers_, userId);
    if (user) user->trophy = addAmounts(user->trophy, difference);
}

ChannelId GameManager::getChannelIdCurrent() const {
    return channelIdOf(channelCurrent_, roomIdCurrent_);
}

void GameManager::addUser(const DataUser& user) {
    // A repeated id keeps the first record, and the table is not told again.
    if (findUser(dataUsers_, user.userId)) {
        engine::log::debug("유저가 이미 존재함");
        return;
    }
    dataUsers_.push_back(user);
    if (auto* table = runningScene<TableView>()) table->addUser(user);
}

void GameManager::removeUser(const std::string& userId) {
    // The table goes first: `userId` may lie in the record that is erased.
    if (auto* table = runningScene<TableView>()) table->removeUser(userId);
    const auto user = std::ranges::find(dataUsers_, userId, &DataUser::userId);
    if (user == dataUsers_.end()) return;
    // Copied before the erase below. Someone who leaves twice keeps the record of the first time.
    if (isTournament() && !findUser(dataUsersExit_, userId)) dataUsersExit_.push_back(*user);
    dataUsers_.erase(user);
}

void GameManager::clearDataUsers() {
    // Those who left a tournament stay in their own list, which is cleared separately.
    dataUsers_.clear();
    if (auto* table = runningScene<TableView>()) table->clearUsers();
}

void GameManager::updateUserForForeground(const std::string& userId, const std::string& thumbnailId,
                                          Amount balance, const std::string& nickname) {
    auto* table = runningScene<TableView>();
    if (table && findUser(dataUsers_, userId)) {
        table->updateUserForForeground(userId, thumbnailId, balance, nickname);
    }
}

// With 9 users in the room and 5 seats taken, the label gets 9 - 5 - 1 = 3.
void GameManager::updateCountUsersClassic() const {
    auto* table = runningScene<TableView>();
    if (!table || isTournament()) return;
    // Whoever has no seat and is not the local player is watching.
    table->updateLabelCountUsersClassic(static_cast<int>(dataUsers_.size()) - table->getSeatedNum() - 1);
}

bool GameManager::isExistDataUser(const std::string& userId) const {
    return isSelf(userId) || findUser(dataUsers_, userId);
}

DataUser GameManager::getDataUser(const std::string& userId) const {
    const DataUser* user = isSelf(userId) ? &dataUserSelf_ : findUser(dataUsers_, userId);
    return user ? *user : DataUser{};
}

DataUser GameManager::getDataUserForResult(const std::string& userId) const {
    // Someone who left and came back gives the current record, not the one kept at leaving. An id
    // found nowhere ends in a default record.
    const DataUser* left = isExistDataUser(userId) ? nullptr : findUser(dataUsersExit_, userId);
    return left ? *left : getDataUser(userId);
}

void GameManager::removeDataPresent(int presentId) {
    const auto present = std::ranges::find(dataPresents_, presentId, &DataPresent::presentId);
    if (present != dataPresents_.end()) dataPresents_.erase(present);
}

void GameManager::receivePresentOneByOne() {
    // Drops the present that was added first; without a running table the inbox stays as it is.
    if (!dataPresents_.empty() && runningScene<TableView>()) dataPresents_.erase(dataPresents_.begin());
}

}  // namespace baccarat
