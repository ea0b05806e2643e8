// The names of the Socket.IO events. A request and its answer share one.
#pragma once

namespace baccarat::server::event {

// Draws on the same allowance as kUseItem, so a burst of one leaves less for the other.
inline constexpr char kBetting[] = "betting";
// Beyond its pace this is dropped without an answer, unlike a bet, an item or a join.
inline constexpr char kChat[] = "sendemochat";
// Matched by room id alone; the user id in the event is not checked, as it is for kCurrentGame.
inline constexpr char kCurrentBets[] = "currentgamebettinginfo";
inline constexpr char kCurrentGame[] = "currentgameinfo";
inline constexpr char kEndBetting[] = "endbetting";
inline constexpr char kEndTournament[] = "endtournament";
inline constexpr char kHistory[] = "scorecardhistory";
// Answered with an empty argument, even before the connection has named a player.
inline constexpr char kIsAlive[] = "isalive";
inline constexpr char kJoinRoom[] = "joinroom";
inline constexpr char kJoinStat[] = "joinstat";
inline constexpr char kReadyTournament[] = "readytournament";
inline constexpr char kResetDeck[] = "resetdeck";
inline constexpr char kResetTournament[] = "resettournament";
inline constexpr char kRoomList[] = "roomlist";
inline constexpr char kStartGame[] = "startgame";
inline constexpr char kStartTournament[] = "starttournament";
inline constexpr char kUseItem[] = "useitem";
inline constexpr char kUserBalance[] = "userbalance";
inline constexpr char kWaitTournament[] = "waittournament";

}  // namespace baccarat::server::event
