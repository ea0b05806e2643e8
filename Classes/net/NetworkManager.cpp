/*
 * Carries the game from an HTTP login to a working socket. `runLogInSequence` closes the old
 * connection and sends the request; `parseLogIn` judges the answer, and `acceptLogIn` stores the
 * record and notifies the listener that opens the socket. The event handlers are registered once
 * the socket reports that it is connected, and then the balance is asked for. An unreadable answer
 * or a closed socket starts the login again. `setServer` has to come first, because the connection
 * is built from its host and transport.
 */
#include "net/NetworkManager.h"

#include <array>
#include <sstream>
#include <utility>

#include "core/CommonProgress.h"
#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "core/SettingKeys.h"
#include "core/Views.h"
#include "engine/base/Log.h"
#include "net/Answers.h"

namespace baccarat {
namespace {

NetworkManager* instance = nullptr;

/// The major and the minor number; no other makes an update necessary.
std::array<int, 2> significantNumbers(const std::string& version) {
    // Missing fields stay 0 and empty ones are skipped: "2" gives {2, 0}, "2.10.3" gives {2, 10}
    // and "1..4" gives {1, 4}.
    std::array<int, 2> numbers{};
    std::istringstream fields(version);
    auto next = numbers.begin();
    for (std::string field; next != numbers.end() && std::getline(fields, field, '.');) {
        if (!field.empty()) *next++ = leadingNumber(field);
    }
    return numbers;
}

void tellLoginScene(LogInStatus status) {
    // Does nothing when the login scene is not the one running, as in a login made from elsewhere
    // in the game.
    if (auto* login = runningScene<LoginView>()) login->setupLoginProcessByLogInStstus(status);
}

}  // namespace

NetworkManager& NetworkManager::getInstance() {
    if (!instance) instance = new NetworkManager;
    return *instance;
}

void NetworkManager::destroyInstance() {
    // Empties the pointer before deleting, so a second call deletes null, which does nothing, and
    // the next `getInstance` starts afresh.
    delete std::exchange(instance, nullptr);
}

NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

void NetworkManager::setServer(std::string host, std::shared_ptr<engine::Transport> transport) {
    // The socket client and the HTTP client were both built on the old transport, so they are
    // replaced or dropped before the assignment below can release it. The new HTTP client is made
    // before `transport` is moved from.
    disconnectSocket();
    http_ = std::make_unique<engine::HttpClient>(*transport);
    transport_ = std::move(transport);
    host_ = std::move(host);
}

void NetworkManager::runLogInSequence() {
    // Before the request: a server may drop the old connection on seeing it, and that must not start yet
    // another login.
    disconnectSocket();
    requestLogin();
    // These two slots link the later steps: `acceptLogIn` calls the first with the port, and
    // `onConnectComplete` calls the second once the handlers are in place.
    logInCompleteListener_ = [this](int port) { onLogInComplete(port); };
    socketServerConnectListener_ = [this] { onSocketServerConnect(); };
}

void NetworkManager::parseLogIn(const std::string& body) {
    const auto answer = read<LogInAnswer>(body);
    if (!answer) return game().reLogInSequence();
    // The server has answered, whatever it says; a refusal's own toast then takes its place.
    CommonToast::showDesc("desc_toast_login_complete");
    switch (answer->verdict) {
        case LogInAnswer::Verdict::Accepted: return acceptLogIn(*answer);
        case LogInAnswer::Verdict::Refused: return CommonToast::showDesc("desc_toast_login_failure");
        case LogInAnswer::Verdict::OutOfService: return tellLoginScene(LogInStatus::ServiceUnavailable);
    }
}

void NetworkManager::acceptLogIn(const LogInAnswer& answer) {
    DataUser self = answer.user;
    // Keeps the id that the client already holds; whatever id the answer's record carries is
    // overwritten.
    self.userId = game().getDataUserSelf().userId;
    game().setDataUserSelfFromLogIn(std::move(self));
    // No balance after this one tells the gold from before it.
    firstBalance_.reset();
    settleThoseWaitingForBalance(false);
    // An outdated app stops here, with its record stored but no messages requested and no socket
    // opened.
    if (isHaveToUpdateApp(answer.latestVersion)) return tellLoginScene(LogInStatus::UpdateRequired);

    requestMessages();
    notify(logInCompleteListener_, answer.socketPort);
    game().setRemainTimesFromServer(answer.freeBoxSeconds, answer.missionBoxSeconds);
    game().setLastLogInTime(answer.lastLogIn);
}

bool NetworkManager::isHaveToUpdateApp(const std::string& serverVersion) {
    // Compares numbers, major first, so 1.10 is newer than 1.9. App 2.3.0 against server 2.3.9 is
    // not outdated, against 2.4.0 it is. The setting is written either way, which clears it after
    // an update.
    const bool outdated =
        significantNumbers(GameManager::getAppVersionString()) < significantNumbers(serverVersion);
    settings().set(setting::kHaveToUpdate, outdated);
    return outdated;
}

void NetworkManager::onLogInComplete(int port) {
    tellLoginScene(LogInStatus::LoggedIn);
    // Stays false until `onSocketServerConnect` runs.
    game().setIsSocketConnectComplete(false);
    connectToSocketServer(port);
    // The spinner's time-out is the connection's only one.
    CommonProgress::start();
    CommonToast::showDesc("desc_toast_try_connect");
}

void NetworkManager::connectToSocketServer(int port) {
    // Balance answers are matched to requests by order, so counts left from an earlier connection
    // would misplace those of this one.
    balancesAsked_ = balancesHeard_ = 0;
    // The conversion has to happen inside this class because `Delegate` is a private base;
    // `make_unique` could not make it.
    Delegate& delegate = *this;
    client_ =
        std::make_unique<engine::SocketIoClient>(*transport_, fmt::format("{}:{}", host_, port), delegate);
    // Only the connect event is listened for at first. The others are added when it fires.
    client_->on(engine::SocketIoClient::kConnectEvent, [this](const std::string&) { onConnectComplete(); });
}

void NetworkManager::onConnectComplete() {
    static constexpr std::pair<const char*, Handler> kHandlers[]{
        {event::kLog, &NetworkManager::onLog},
        {event::kSlot, &NetworkManager::onSlot},
        {event::kPing, &NetworkManager::onPing},
        {event::kBetting, &NetworkManager::onBetting},
        {event::kJoinRoom, &NetworkManager::onJoinRoom},
        {event::kGift, &NetworkManager::onSendGift},
        {event::kResetDeck, &NetworkManager::onResetDeck},
        {event::kStartGame, &NetworkManager::onStartGame},
        {event::kEndBetting, &NetworkManager::onEndBetting},
        {event::kJoinStatus, &NetworkManager::onJoinOrExitStatus},
        {event::kChat, &NetworkManager::onSendEmoticon},
        {event::kEndTournament, &NetworkManager::onTournamentEnd},
        {event::kBalance, &NetworkManager::onBalanceSelf},
        {event::kStartTournament, &NetworkManager::onTournamentStart},
        {event::kCurrentGame, &NetworkManager::onCurrentGameInfo},
        {event::kUseItem, &NetworkManager::onUseItem},
        {event::kCurrentBets, &NetworkManager::onCurrentBettingInfo},
        {event::kNotice, &NetworkManager::onNoticeAll},
        {event::kResetTournament, &NetworkManager::onResetTournament},
        {event::kRequestExit, &NetworkManager::onReqExit},
        {event::kIsAlive, &NetworkManager::onIsAlive},
        {event::kWaitTournament, &NetworkManager::onWaitTournament},
        {event::kReadyTournament, &NetworkManager::onReadyTournament},
        {event::kScoreHistory, &NetworkManager::onScoreboardHistory},
        {event::kRoomList, &NetworkManager::onRoomList},
    };
    // Binds the member function and this object, which leaves the payload as the one argument
    // still to come.
    for (const auto& [name, handler] : kHandlers) client_->on(name, std::bind_front(handler, this));
    notify(socketServerConnectListener_);
}

void NetworkManager::onSocketServerConnect() {
    game().setIsSocketConnectComplete(true);
    CommonProgress::stop();
    CommonToast::showDesc("desc_toast_connected");
    // The login record has no gold, so the balance is asked for as soon as the socket can carry
    // the request.
    emitBalanceSelf();
}

bool NetworkManager::getIsPauseSocket() const {
    // Without a connection the socket counts as not paused.
    return client_ && client_->isPaused();
}

// Has no effect without a connection. On resuming, the balances heard are set level with those
// asked: 3 asked and 1 heard become 3 and 3, so the dropped answers are no longer waited for.
void NetworkManager::setIsPauseSocket(bool paused) {
    if (!client_) return;
    client_->setPaused(paused);
    // What came meanwhile was dropped, balances among them.
    if (!paused) balancesHeard_ = balancesAsked_;
    engine::log::debug(" 소켓 pause: {}", paused);
}

void NetworkManager::closedSocketAction(const engine::SocketIoClient* client) {
    // The comparison keeps a report about some other client from closing the current connection.
    if (client == client_.get()) disconnectSocket();
}

// An earlier connection was destroyed when it was replaced, so only the current one can be heard from.
void NetworkManager::onClose(engine::SocketIoClient* client) {
    closedSocketAction(client);
    // The closed client is dropped before the new login begins.
    game().reLogInSequence();
}

void NetworkManager::onError(engine::SocketIoClient*, const std::string& text) {
    // An error is only logged; the connection is kept, and a new login waits for `onClose`.
    engine::log::info("SocketIO::onError received: {}", text);
}

}  // namespace baccarat
