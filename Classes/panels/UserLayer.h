// A seat at the table: a player's face, name or bet, chips and marks, and the effects that play on them.
#pragma once

#include <string>

#include "core/Avatar.h"
#include "core/Ui.h"
#include "model/Records.h"

namespace baccarat {

/// The side of the table from which a seat leans in when its player bets.
enum class MoveType { FromLeft, FromTop, FromRight };

/// UserLayer.cpp holds the layout and the state, UserLayerEffects.cpp the animations.
class UserLayer : public Node {
public:
    /// The seat of the local player; the others count from 0 to 7.
    static constexpr int kSelfSeatId = -1;

    static UserLayer* create(const DataUser& user, int seatId) { return make<UserLayer>(user, seatId); }
    UserLayer(DataUser user, int seatId) : dataUser_(std::move(user)), seatId_(seatId) {}

    /// Its `boughtIn` says whether the player takes part in the round.
    const DataUser& getDataUser() const { return dataUser_; }
    int getSeatId() const { return seatId_; }
    Button* getBg() const { return bg_; }

    /// The chips that the player holds at the table, without those that are bet.
    Amount getBuyIn() const { return buyIn_; }
    Amount getBetAmount() const { return betAmount_; }
    void setBetAmount(Amount amount) { betAmount_ = amount; }
    BetSide getBetSide() const { return betSide_; }

    /// Whether the player is out of the tournament.
    bool getIsDie() const { return isDie_; }
    void setIsDie(bool isDie) { isDie_ = isDie; }

    void updateLabelBuyIn(bool isBuyIn);
    void updateUserBuyIn(Amount buyIn, bool isBuyIn);

    /// Hands the player the table's buy-in.
    void resetBuyIn();

    /// Moves chips from the buy-in to the bet, if there are enough. A negative amount gives chips back.
    void addBetAmount(BetSide side, Amount amount);
    void addPayAmount(Amount amount, bool withEffect);

    /// Clears the round's bet and marks. Unless `clearOnly`, a tournament player without chips is busted.
    void resetStatus(bool clearOnly);

    void updateBetSideMark(BetSide side);
    void updateBetAmount(bool showNickname);
    void setMarkBigBetterVisible(bool visible) { bigBetterMark_->setVisible(visible); }
    void updateThumbnailByBuyIn();
    void updateLabelNickname();
    void updateUserForForeground(const std::string& thumbnailId, Amount buyIn, const std::string& nickname);

    void runEffectBet(MoveType move);
    void runEffectPayChip();
    void runEffectWin();
    void runEffectWinBackLight();
    void runEffectThumbnail(bool isWin);
    void runEffectEmoticon(const std::string& emoticonId);
    void runEffectTextChat(const std::string& textId);
    void runEffectItem(const std::string& itemId, bool isOn);
    void updateMarkTournamentGrade(TournamentGrade grade);
    void clearMarkTournamentGrade();

private:
    // Layers within the seat.
    static constexpr int kBackLightZ = -10;
    static constexpr int kGradeZ = 100;
    static constexpr int kBalloonZ = 200;
    // And within its frame.
    static constexpr int kFaceZ = 10;
    static constexpr int kItemZ = 20;

    void init() override;
    void onEnter() override;

    void setupBg();
    void setupThumbnail();
    void setupNickname();
    void setupLabelBetAmount();
    void setupLabelBuyIn();
    void setupMarkBigBetter();
    void setupMarkAllIn();
    void setupMarkTournamentGrade();
    void bust();

    bool isSelf() const;
    Vec2 frameRest() const { return centre() + Vec2{0, 10}; }
    void restFrame();
    void restFace();
    void setFace(const std::string& image);
    void setFace(Face face);

    void runEffectAllIn();

    DataUser dataUser_;
    int seatId_;
    Amount buyIn_ = 0;
    Amount betAmount_ = 0;
    BetSide betSide_ = BetSide::None;
    TournamentGrade grade_ = TournamentGrade::First;
    bool isDie_ = false;
    bool isPayBouncing_ = false;

    Button* bg_ = nullptr;
    Sprite* frame_ = nullptr;
    Sprite* face_ = nullptr;
    Sprite* nameBox_ = nullptr;
    Sprite* bigBetterMark_ = nullptr;
    Sprite* allInMark_ = nullptr;
    Label* nicknameLabel_ = nullptr;
    Label* betLabel_ = nullptr;
    Label* buyInLabel_ = nullptr;
    Skeleton* gradeMark_ = nullptr;
};

}  // namespace baccarat
