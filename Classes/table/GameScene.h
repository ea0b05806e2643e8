// The Baccarat table. The server decides every hand; the table takes the bets and plays the hand out in time.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Listener.h"
#include "core/Ui.h"
#include "core/Views.h"
#include "engine/actions/Timer.h"
#include "engine/text/BitmapLabel.h"
#include "model/Bets.h"
#include "model/ChipSplit.h"
#include "model/DealPace.h"
#include "model/SeatPlan.h"

namespace baccarat {

// Members and parameters below use these types only through pointers, references or a Handle, so
// the declarations suffice here. A source file that calls into one of them includes its header
// itself.
class BetZone;
class Card;
class ChipRow;
class CountDownTimer;
class DealOverlay;
class ItemButton;
class RoadBigLayer;
class ScoreBoardLayer;
class StakeLabel;
class UserLayer;
struct ChipStake;
// An enum class declared without a base has int as its underlying type, so ItemType can be passed
// by value below without its enumerators.
enum class ItemType;

namespace table {
struct SideLayout;
}

/// Each group of members below has a source of its own, such as GameSceneDeal.cpp.
///
/// A hand's delayed steps are actions on the scene, so `cancelPendingSteps` ends them all at once.
class GameScene : public Scene, public TableView {
public:
    /// The table of the room that the game manager has joined.
    static GameScene* create() { return make<GameScene>(); }

    // Layout.
    void updateLabelCountUsersClassic(int spectators) override;

    // Seats.
    void addUser(const DataUser& user) override;
    void removeUser(const std::string& userId) override;
    void clearUsers() override;
    int getSeatedNum() const override { return seatPlan_.getSeatedNum(); }
    void updateUserForForeground(const std::string& userId, const std::string& thumbnailId, Amount balance,
                                 const std::string& nickname) override;
    void updateUserBuyIn(const std::string& userId, Amount buyIn, bool boughtIn) override;
    Amount getUserBuyIn(const std::string& userId) const override;
    BetSide getBetSide(const std::string& userId) const override;
    void clearUsersBetting() override;
    void runEffectEmoticon(EmoChatType type, const std::string& userId, const std::string& chatId) override;

    // Bets.
    bool getIsExistBetAmountSelfTotal() const override { return getBetAmountSelfRound() > 0; }
    // With `includeSelf` false, a report of the local player's own bet only refreshes the big
    // better mark, because the tap has already booked it. With true it is taken from the balance
    // and added to the zone. A negative amount takes chips back, and the chips go only if it
    // cancels the player's whole stake there, such as -300 against 300.
    void updateUserBetInfo(const std::string& userId, BetType type, Amount amount, bool includeSelf) override;
    // The all-in chip follows the buy-in held by the player's own seat, not `balanceSelf_`, so the
    // seat has to be up to date first.
    void updateChipAllInBalanceForForeground() override { updateChipAllInBalance(); }

    // Items.
    void changeItemUseStatus(const std::string& userId, const std::string& itemId,
                             ItemStatus status) override;

    // Round.
    void reStartGameByNetwork(const DataResult& result, int round) override;
    void reStartGameInBettingTime(int remainingSeconds, const DataResult& result, bool isResume) override;
    void endBetting(const DataResult& result, int elapsedSeconds, bool dealNow) override;
    void clearGameBoard() override;

    // Deal.
    void resetCards(const HandCards& cards, bool faceDown) override;
    // Hides the six cards and returns them to the deck at full size. Their ids stay, so it can run
    // between `resetCards` and the deal without losing the hand.
    void resetCardsAction() override;
    // Sets the stored count and its label together. Changing `countCard_` alone would leave the
    // old number on screen.
    void updateCountCard(int cardsLeft) override;

    // Roads.
    void resetScoreBoard(const std::string& roomId) override;
    void requestScoreBoardHistory() override;
    void updateResultToScoreBoardSelf(const std::vector<DataResult>& results) override;

    // Tournament.
    int getCountTournament() const override { return countTournament_; }
    void setCountTournament(int round) override;
    void setVisibleLabelCountTournament(bool visible) override { labelCountTournament_->setVisible(visible); }
    void startTournament(Amount prize, int elapsedSeconds) override;
    void resetForStartTournament() override;
    void updateTournamentStat(Amount prize, float delaySeconds) override;
    void setPrizeMoney(Amount prize, float delaySeconds) override;
    void runAllAnimationSandClock() override;
    void showTournamentStatWait() override;
    void showTournamentStatReady() override;
    void resetTournamentUsersByServer() override;
    void showTournamentResult(bool closeOnly) override;

private:
    enum class GameMode { Reset, Betting, NoMoreBets, Dealing };

    /// The value is the factor on the last round's bets.
    enum class RebetType { Rebet = 1, Double = 2 };

    /// The Player's or the Banker's cards and points.
    struct Hand {
        BetSide side = BetSide::None;
        const table::SideLayout* layout = nullptr;
        // In dealing order: 0 and 1 are the first two cards and 2 is the third. Card 1 is opened
        // first and then serves as the cover that is slid off card 0.
        std::array<Card*, 3> cards{};
        Sprite* scoreBg = nullptr;
        Sprite* scoreNumber = nullptr;
        // The last digit of the cards' sum, so 0 to 9. It is 0 from `resetDeal` until the squeeze
        // has announced the hand, and 0 can also be a real result.
        int score = 0;

        // True when the third card's number is not 0. The card gets its id before the deal begins,
        // so this is known while the card is still hidden.
        bool hasThirdCard() const;
        bool hasPair() const;

        /// Of a score that two cards made.
        bool isNatural() const { return score >= kNatural; }
    };

    // GameScene.cpp.
    void init() override;
    void onEnter() override;
    void onExit() override;
    void showGoToLobbyPopUp();
    void playOnce(std::string_view name, const std::string& animation, Vec2 position, int z,
                  Listener<> then = {});
    void cancelPendingSteps();

    // Layout.
    void setupBg();
    void setupScoreBoardLayer();
    void setupBetZones();
    void setupLabelBetAmount();
    void setupCardsForResult();
    void setupScoreBg();
    void setupButtonChips();
    void setupButtonUI();
    void setupCountDownTimer();
    void setupLabelCountTournament();
    void setupAnimationRoundCurrent();
    void setupAnimationSandClocks();
    void setupGameTipRandom();
    void setupBgCover();
    void setupTournamentStat();
    void setupLabelClassicMinMax();
    void setupLabelClassicUsers();
    void setupMarkClassic();

    // Seats.
    void setupUserLayerSelf();
    // Null when no other player of that id has a seat, as with a spectator, so callers test the
    // result before using it.
    UserLayer* findOtherUserLayer(const std::string& userId) const;
    UserLayer* findUserLayer(const std::string& userId) const;
    std::vector<UserLayer*> getUserLayersAll() const;
    void resetUserLayersAll(bool clearOnly);
    void updateUserLayerMarkBigBetter();

    // Bets.
    BetZone& zoneOf(BetType type) const { return *betZones_[betIndex(type)]; }
    Amount getBetAmountSelfRound() const;
    void onBetZoneTapped(BetZone& zone, Vec2 point);
    // The amount must be above 0 and within the balance, the zone open and the opposite side
    // empty. Outside a tournament the limit applies to the zone's own total: with a maximum of
    // 1000 and 900 already down, 100 more passes and 200 does not.
    bool canBet(const BetZone& zone, Amount amount) const;
    bool checkBetToOpponent(const BetZone& zone) const;
    // Gives 0 in a tournament. `canBet` does not get as far as asking then, but `isRebetEnable`
    // does, and the 0 rules out every rebet.
    static Amount getMaxBetForClassicMode();
    // Does the accounts and the message but draws no chip; callers drop the chips with
    // `dropOwnChip`. It checks nothing, so `canBet` must have passed for this same amount.
    void betMoneyToZone(BetZone& zone, Amount amount);
    void dropOwnChip(BetZone& zone, ChipShare share, Vec2 point);
    // Once the area holds its full number of chips, a further bet raises the player's last chip
    // there instead of adding nodes.
    void showReportedChips(const std::string& userId, BetZone& zone, Amount amount, Amount stack);
    void bettingDevidedByChipType(const std::string& userId, BetZone& zone, Amount amount, Amount stack);
    // The chip remembers where it came from: below the player's seat, or the spectators' spot when
    // the id has no seat.
    void bettingOnce(const std::string& userId, BetZone& zone, ChipShare share);
    void runEffectBet(BetZone& zone, ChipType type, const ChipStake& stake, bool isSlow);
    // The sign is that of the bet, not of the balance: from 1000, an amount of 200 leaves 800, and
    // -200 then restores 1000. Zone totals and labels are left to the caller.
    void updateBetAmountSelf(BetType type, Amount amount);
    // Takes the new balance, not a difference, and lets the chip row choose again which chips can
    // be afforded.
    void updateBalanceSelf(Amount amount);
    void updateChipAllInBalance();
    // The amount is a difference. An own bet counts in the own label and, on Player or Banker, in
    // the total as well; other zones have no total.
    void updateLabelBetAmount(BetType type, Amount amount, bool isSelf);
    // With `keepOthers`, the own amount is taken out of each total: 500 with 200 of one's own
    // becomes 300. The totals are therefore worked out before the own labels are zeroed.
    void resetLabelBetAmount(bool keepOthers);
    void setVisibleLabelBetAmount();

    // Controls.
    void setupButtonControl();
    // The action runs only while betting is open, and the button refreshes the controls
    // afterwards, so an action need not do either.
    Button* addControlButton(Vec2 position, Listener<> action);
    void updateButtonControl();
    bool isBetPlayerOrBanker() const;
    // Judges the whole set of last round's bets: one zone over the limit, or a sum above the
    // balance, disables the button.
    bool isRebetEnable(RebetType type) const;
    Amount getRebetAmount(BetType bet, RebetType type) const;
    void buttonPressSwitch();
    void swapBetMoneyToOpponent(BetZone& from, BetZone& to);
    void switchLabelBetAmount(BetType from, Amount stake);
    void buttonPressClear();
    void buttonPressRebet(RebetType type);

    // Items.
    void setupButtonItem();
    void resetItemUseStatus();
    void updateItemsHeld();
    void onItemPressed(ItemButton& slot, ItemButton& other);
    void buyItem(ItemButton& slot);
    void toggleItem(ItemButton& slot);
    void setIsItemX2Selected(bool selected);
    void deselectItems();
    void updateItemButtonStatus();
    void showItemLook(ItemButton& slot) const;
    void updateItemUseStatus(bool hasBet);
    void runEffectItem(ItemType type);

    // Round.
    void reStartGame(int round, bool isResume);
    void runEffectRoundBig(int round);
    void resetGameBoard(bool closing);
    void openBetting();
    void updateButtonAndBg(GameMode mode);
    void runAnimaTionPlaceYourBet();
    void setVisibleCountDownTimer(bool visible);
    void setVisibleTimerWithRemainTime(int seconds);
    void startCountDown(bool isResume);
    void countDownCountLabel();
    void endCountDown();
    void noMoreBet();

    // Deal. A function that returns an action is a stretch of the deal's timeline.
    std::array<Hand*, 2> hands() { return {&player_, &banker_}; }
    void rotateToBackAllCards();
    void resetDeal();
    void subtractCountCard();
    void distributeCardStart();
    // Call it after `resetDeal`, which removes the overlay that `dealOverlay_` points to. In the
    // other order the new overlay would go at once.
    void setupCardResultBg();
    Action distributeFirstCards();
    // With 0 seconds the card is placed without the dealing sound, yet it is still counted off the
    // shoe.
    void distributeCardOne(const Hand& hand, std::size_t index, float seconds);
    Action openCardsSecond();
    // The returned action keeps a reference to the hand, so pass `player_` or `banker_` and not a
    // temporary copy.
    Action squeezeCard(Hand& hand);
    void updateScore(Hand& hand, bool twoCards);
    // Meaningful only for a two-card score. Three cards can reach the same points, so it belongs
    // before any third card is added.
    void checkResultIsNatural(const Hand& hand);
    void checkResultIsPair(const Hand& hand);
    void checkWinLose();
    Action checkAddCardPlayer();
    Action checkAddCardBanker();
    Action distributeCardThird(Hand& hand);
    Action runEffectCardMoveToUpSequence();
    static void moveCardResultToUp(const Hand& hand);

    // Payout.
    void payToWinners();
    void setBetZoneWin(BetType type);
    float showWinningZones();
    void showWinningSeats();
    void payMoneyToUsers();
    bool isPush(const BetZone& zone) const;
    void stackPayChips(BetZone& zone);
    void settle();
    void runEffectPayChip(BetZone& zone, bool toOwner);
    void payWinAmount(const DataPayAmount& pay);
    void runEffectPayLabel(Vec2 point, Amount amount);
    void creditUnshownPayouts();

    // Roads.
    void moveScoreBoardLayer();
    void addResultToScoreBoard(const DataResult& result, bool shine);
    void clearScoreBoards();
    void runEffectResetScoreBoard();
    void updateResultsToScoreBoardForReset();

    // Tournament.
    void runEffectRoundSmall();
    void startTournamentSequence();
    void updateLabelCountTournament();
    void updateTournamentUserGrade();
    void resetUserBuyIn();
    void revealPrizeMoney();
    void setVisiblePrizeMoney(bool visible);
    void stopAllAnimationSandClock();
    void closeTournamentStatAll();
    void setVisibleBgCover(bool visible, bool isOpaque);

    // The round.
    int countTournament_ = 0;  ///< The round's number, as the server gave it.
    // Never taken below 0 by the deal's own counting.
    int countCard_ = kShoeSize;
    int remainSecond_ = 0;
    Timer countDown_{this};
    // Gives the length of a step for each stretch of the deal. It is read when a stretch is built,
    // so it must be set before `distributeCardStart`.
    DealPace dealPace_;
    DataResult dataResult_;
    Hand player_;
    Hand banker_;
    // Gates the player's own taps and the four bet buttons. Bets that the server reports are shown
    // whatever its value.
    bool isBetEnable_ = false;
    bool isLeaveEnable_ = true;

    // What a delayed step has yet to show, and must not take with it if it is cancelled.
    std::vector<DataPayAmount> unshownPayouts_;
    std::optional<Amount> unshownPrize_;

    // The local player's chips: the balance in a classic room, the stack in a tournament.
    Amount balanceSelf_ = 0;
    std::array<Amount, kBetTypes.size()> betPre_{};  ///< The last round's bets, for rebet and double.

    // Seats.
    SeatPlan seatPlan_;
    // The local player is not in this list but in `userLayerSelf_`.
    std::vector<UserLayer*> userLayers_;  ///< The other players, in the order they were seated.
    UserLayer* userLayerSelf_ = nullptr;
    std::array<Skeleton*, SeatPlan::kSeats> sandClocks_{};

    // The bets. Each array is indexed by `betIndex`.
    std::array<BetZone*, kBetTypes.size()> betZones_{};
    // These labels also decide which side counts as backed, and with it the seat's mark and which
    // side looks closed.
    std::array<StakeLabel*, kBetTypes.size()> labelsBetAmountSelf_{};
    // Holds only because `betIndex` gives Player and Banker the first two places.
    // `resetLabelBetAmount` also pairs each total with the own label of the same index, so
    // reordering the bet types would break both.
    std::array<StakeLabel*, 2> labelsBetAmountTotal_{};  ///< Everybody's, on Player and Banker only.

    // Controls.
    ChipRow* chipScrollView_ = nullptr;
    Button* buttonSwitch_ = nullptr;
    Button* buttonClear_ = nullptr;
    // Hidden in a tournament, as is the double button.
    Button* buttonRebet_ = nullptr;
    Button* buttonDouble_ = nullptr;
    ItemButton* itemButtonX2_ = nullptr;
    ItemButton* itemButton75_ = nullptr;

    // The furniture.
    Sprite* bg_ = nullptr;  ///< At the origin, and the parent of nearly everything.
    Sprite* bgCover_ = nullptr;
    Node* cardAreas_ = nullptr;
    // Tested before each use in the deal's steps, since the overlay is taken away at the end of a
    // hand and by `resetDeal`.
    Handle<DealOverlay> dealOverlay_;
    ScoreBoardLayer* scoreBoardLayer_ = nullptr;
    RoadBigLayer* roadBigLayer_ = nullptr;
    CountDownTimer* countDownTimer_ = nullptr;
    Skeleton* animationPlaceYourBet_ = nullptr;
    Skeleton* animationRoundSmall_ = nullptr;
    Skeleton* animationWait_ = nullptr;
    Label* labelCountCard_ = nullptr;
    Label* labelCountTournament_ = nullptr;
    Label* labelCountUsersClassic_ = nullptr;  ///< Null in a tournament.
    Sprite* iconPrizeMoney_ = nullptr;
    BitmapLabel* labelPrizeMoney_ = nullptr;
};

}  // namespace baccarat
