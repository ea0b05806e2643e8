// The names of the game server's HTTP endpoints and Socket.IO events, and the values with a fixed meaning.
#pragma once

namespace baccarat::endpoint {

inline constexpr char kLogIn[] = "login";
inline constexpr char kMessages[] = "messages";
inline constexpr char kAcceptPresent[] = "acceptpresent";
inline constexpr char kUserInfo[] = "userInfo";
inline constexpr char kBuyProduct[] = "buyproduct";
inline constexpr char kBuyChip[] = "buychip";
inline constexpr char kBuyItem[] = "buyitem";
inline constexpr char kReward[] = "reqreward";
inline constexpr char kPushToken[] = "pushtoken";
inline constexpr char kModifyNickname[] = "modifynickname";
inline constexpr char kModifyThumbnail[] = "modifythumb";
inline constexpr char kLeaderBoard[] = "leaderboard";
inline constexpr char kHistory[] = "userhistory";

}  // namespace baccarat::endpoint

namespace baccarat::event {

// Both ways.
inline constexpr char kJoinRoom[] = "joinroom";
inline constexpr char kJoinStatus[] = "joinstat";
inline constexpr char kBetting[] = "betting";
inline constexpr char kChat[] = "sendemochat";
inline constexpr char kBalance[] = "userbalance";
inline constexpr char kUseItem[] = "useitem";
inline constexpr char kCurrentGame[] = "currentgameinfo";
inline constexpr char kCurrentBets[] = "currentgamebettinginfo";
inline constexpr char kScoreHistory[] = "scorecardhistory";
inline constexpr char kRoomList[] = "roomlist";
inline constexpr char kIsAlive[] = "isalive";
inline constexpr char kGift[] = "sendgift";
inline constexpr char kSlot[] = "slot";

// From the server.
inline constexpr char kStartGame[] = "startgame";
inline constexpr char kEndBetting[] = "endbetting";
inline constexpr char kResetDeck[] = "resetdeck";
inline constexpr char kWaitTournament[] = "waittournament";
inline constexpr char kReadyTournament[] = "readytournament";
inline constexpr char kStartTournament[] = "starttournament";
inline constexpr char kEndTournament[] = "endtournament";
inline constexpr char kResetTournament[] = "resettournament";
inline constexpr char kNotice[] = "noticeall";
inline constexpr char kPing[] = "ping";
inline constexpr char kLog[] = "log";
inline constexpr char kRequestExit[] = "reqexit";

// To the server.
inline constexpr char kPong[] = "pong";
inline constexpr char kStartAnyway[] = "startanyway";
inline constexpr char kAskTestUser[] = "asktestuser";

}  // namespace baccarat::event

namespace baccarat::wire {

inline constexpr int kHttpPort = 3001;

// Values of "result".
inline constexpr char kOk[] = "ok";
inline constexpr char kError[] = "error";

inline constexpr int kOutOfService = 9;  ///< The "why" of a refused login.
inline constexpr int kShortOfGold = 33;  ///< The "why" of a purchase refused for want of gold.
inline constexpr int kJoinRefused = 9;   ///< The "isPlaying" of "joinroom".
inline constexpr int kLeftRoom = 0;      ///< The "stat" of "joinstat".
inline constexpr int kRoomGoesOn = 0;    ///< The "gamestat" of the current game.
inline constexpr int kBoughtIn = 0;      ///< The "s" of a seat in the current game.

/// The "why" of a new nickname refused for its pace, before it is judged.
inline constexpr int kTooManyRenames = 34;

}  // namespace baccarat::wire
