// The enumerations that all parts of the game share. Many of the values travel on the wire.
#pragma once

namespace baccarat {

enum class BetType { Player = 1, Banker, Tie, PlayerPair, BankerPair };
enum class BetSide { None, Player, Banker };
enum class PropertyType { Chips, Gold, DoubleItem, InsuranceItem, Trophy, MissionPoints };
enum class ProductType { GoldPack, Chips, Item };
enum class GameType { Classic, Tournament };
enum class GameStatus { Opened, Playing, TournamentEnded };

/// A row of the chip-value table.
enum class ChannelId { Bronze, Silver, Gold, Diamond, Master, LowRoller, HighRoller };

enum class EmoChatType { Emoticon, Text };
enum class ItemStatus { Use, Cancel };
enum class LeaderBoardType { CurrentSeason, LastSeason };
enum class RequestRewardType { FreeBox = 2, MissionBox };
enum class RoomListStat { Open = 1 };
enum class LogInStatus { ReLogIn, LoggedIn, UpdateRequired, ServiceUnavailable };
enum class RoadMode { ScoreBoard, TableStrip, RoomCell };
enum class TournamentGrade { First, Second, Third };

/// The score board's arrow as drawn (0 degrees), or turned by 180 degrees.
enum class ArrowDirection { Turned, Upright };

enum class BgmType { Lobby, Ambience, End };
enum class PopupSize { Small, Middle, Full };

/// What stands beside a popup's text.
enum class TellerType { None, Dealer, Custom };

/// Where a text balloon has its tail.
enum class BallonType { TopCentre, TopLeft, TopRight, BottomLeft, BottomRight, BottomFarRight };

template <class Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

}  // namespace baccarat
