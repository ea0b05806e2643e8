// The deal: four cards, two squeezes, any third cards, and the move into the result strip. The table applies
// no drawing rule of its own: a side draws where the server sent a card.
#include <algorithm>
#include <span>

#include "core/GameManager.h"
#include "table/Card.h"
#include "table/DealOverlay.h"
#include "table/GameScene.h"
#include "table/TableLayout.h"

namespace baccarat {

using namespace table;

namespace {

constexpr float kStep = DealPace::kStep;
constexpr std::size_t kThird = 2;

constexpr float kLeavingDeckScale = 0.8f;
constexpr float kLiftScale = 1.3f;
constexpr float kStripCardScale = 0.64f;
constexpr float kStripPointsScale = 0.9f;

/// Lifts a card, turns it and lays it down `turnSteps` later.
Action turnOver(Card* card, float step, float turnSteps) {
    const auto lift = [card, step] {
        playEffect("card_open_turn");
        card->run(scaleTo(step, kLiftScale));
    };
    // A step of 0 is passed on as a flag to `openCardWithRotation`. The lowering starts
    // `turnSteps` after the opening and is not waited for, so the action itself lasts 1 +
    // `turnSteps` steps.
    return sequence(call(lift), after(step, [card, step] { card->openCardWithRotation(step == 0); }),
                    after(turnSteps * step, [card, step] { card->run(scaleTo(0.8f * step, 1)); }));
}

/// Slides the covering card off the other: a peek, a slow pull, and back to its `slot`.
Action slideOff(Vec2 slot, float step) {
    // For a slot at x = 100 the card goes to 70, then 110, then settles at 100. The moves take 1 +
    // 6 + 2 = 9 steps, which is the wait before `squeezeCard` announces the score; change both
    // together.
    return sequence(moveTo(step, slot - Vec2{30, 0}),
                    moveTo(6 * step, slot + Vec2{10, 0}, Ease::ExponentialIn),
                    moveTo(2 * step, slot, Ease::BackOut));
}

void moveAndScale(Node* node, float seconds, Vec2 position, float scale) {
    // Two separate actions, so the move and the scaling run side by side.
    node->run(moveTo(seconds, position));
    node->run(scaleTo(seconds, scale));
}

}  // namespace

bool GameScene::Hand::hasThirdCard() const {
    return cards[kThird]->getCardNumForPair() != 0;
}

bool GameScene::Hand::hasPair() const {
    // Compares the numbers of the first two cards only; a third card never makes a pair.
    return cards[0]->getCardNumForPair() == cards[1]->getCardNumForPair();
}

void GameScene::resetCards(const HandCards& cards, bool faceDown) {
    // One index serves both hands, so the two lists of ids must be equally long, with an entry for
    // the third card even when none is drawn.
    for (std::size_t i = 0; i < cards.player.size(); ++i) {
        player_.cards[i]->resetCardWithId(cards.player[i], faceDown);
        banker_.cards[i]->resetCardWithId(cards.banker[i], faceDown);
    }
    if (faceDown) rotateToBackAllCards();
}

void GameScene::rotateToBackAllCards() {
    for (const Hand* hand : hands()) {
        for (Card* card : hand->cards) card->rotateToBack();
    }
}

void GameScene::resetCardsAction() {
    for (const Hand* hand : hands()) {
        for (Card* card : hand->cards) {
            // Stopped first, or a move still running would carry the card away from the deck
            // again.
            card->stopAllActions();
            card->setVisible(false);
            card->setPosition(kDeck);
            card->setScale(1);
        }
    }
}

void GameScene::resetDeal() {
    if (dealOverlay_) dealOverlay_->removeFromParent();
    resetCardsAction();
    for (Hand* hand : hands()) {
        hand->score = 0;
        hand->scoreBg->stopAllActions();
        hand->scoreBg->setVisible(false);
        // The last hand left the points shrunk in the result strip, so place and scale are both
        // restored.
        hand->scoreBg->setPosition(hand->layout->points);
        hand->scoreBg->setScale(1);
    }
}

void GameScene::updateCountCard(int cardsLeft) {
    countCard_ = cardsLeft;
    labelCountCard_->setText(fmt::format("{}/{}", cardsLeft, kShoeSize));
}

void GameScene::subtractCountCard() {
    // The count that comes with a replayed hand has its cards taken off already.
    if (!game().getIsForegroundProcessing()) updateCountCard(std::max(countCard_, 1) - 1);
}

void GameScene::distributeCardStart() {
    updateButtonAndBg(GameMode::Dealing);
    resetDeal();
    setupCardResultBg();
    // Only the part up to both squeezes is built here. Whether the hand ends with two cards
    // depends on scores that the squeezes set, so `checkWinLose` builds the rest when it is
    // reached.
    run(sequence(distributeFirstCards(), openCardsSecond(), squeezeCard(player_), squeezeCard(banker_),
                 after(4 * dealPace_.squeeze(BetSide::Banker), [this] { checkWinLose(); })));
}

void GameScene::setupCardResultBg() {
    dealOverlay_ = bg_->add(make<DealOverlay>(), kScreenCentre, kCoverZ);
}

Action GameScene::distributeFirstCards() {
    const float step = dealPace_.firstCards();
    const auto deal = [this, step](const Hand& hand, std::size_t index) {
        return after(step, [this, &hand, index, step] { distributeCardOne(hand, index, step); });
    };
    // Player and Banker alternate, one card a step, and each card flies for one step. With the
    // closing pause the stretch lasts 6 steps.
    return sequence(deal(player_, 0), deal(banker_, 0), deal(player_, 1), deal(banker_, 1), delay(2 * step));
}

void GameScene::distributeCardOne(const Hand& hand, std::size_t index, float seconds) {
    Card* card = hand.cards[index];
    card->setVisible(true);
    card->setScale(kLeavingDeckScale);
    // The card starts smaller and grows to full size on its way from the deck.
    moveAndScale(card, seconds, {hand.layout->dealt[index], kDealtY}, 1);
    if (seconds > 0) playEffect("cards_distribute");
    subtractCountCard();
}

Action GameScene::openCardsSecond() {
    const float step = dealPace_.secondCardsOpening();
    // Only the second cards are turned; the first ones stay closed for the squeeze. The Player's
    // turn takes 3 steps, the pause 1, the Banker's turn 2 and the last pause 2, so 8 in all.
    return sequence(turnOver(player_.cards[1], step, 2), delay(step), turnOver(banker_.cards[1], step, 1),
                    delay(2 * step));
}

Action GameScene::squeezeCard(Hand& hand) {
    const float step = dealPace_.squeeze(hand.side);
    const auto cover = [&hand, step] {
        playEffect("card_open_squeeze");
        // The open second card moves over the closed first one, which hides the moment when that
        // one is opened.
        hand.cards[1]->run(moveTo(step, {hand.layout->dealt[0], kDealtY}));
    };
    const auto reveal = [&hand, step] {
        // Opened without any animation, because the card lies covered and `slideOff` is what
        // uncovers it.
        hand.cards[0]->openCardImmediate();
        hand.cards[1]->run(slideOff({hand.layout->dealt[1], kDealtY}, step));
    };
    const auto announce = [this, &hand] {
        // The score comes first, since `checkResultIsNatural` reads the value that this sets.
        updateScore(hand, true);
        checkResultIsNatural(hand);
        checkResultIsPair(hand);
    };
    // One step to cover, nine to slide off and three to rest make 13 steps for each hand.
    return sequence(call(cover), after(step, reveal), after(9 * step, announce), delay(3 * step));
}

void GameScene::updateScore(Hand& hand, bool twoCards) {
    // The third card already has its id but has not been dealt, so it must stay out of the
    // two-card score or the points would give it away.
    const int third = twoCards ? 0 : hand.cards[kThird]->getCardScore();
    // Only the last digit counts: 7 and 8 make 15, so 5, and a third card of 6 makes 21, so 1.
    hand.score = (hand.cards[0]->getCardScore() + hand.cards[1]->getCardScore() + third) % 10;
    hand.scoreNumber->setImage(scoreImage(hand.score));
    hand.scoreBg->setVisible(true);
    hand.scoreBg->run(sequence(scaleTo(kStep / 3, kLiftScale), scaleTo(kStep / 3, 1)));
}

void GameScene::checkResultIsNatural(const Hand& hand) {
    if (dealOverlay_ && hand.isNatural()) dealOverlay_->showNatural(hand.side);
}

void GameScene::checkResultIsPair(const Hand& hand) {
    if (dealOverlay_ && hand.hasPair()) dealOverlay_->showPair(hand.side);
}

void GameScene::checkWinLose() {
    // A natural on either side ends the hand for both, so no third card is dealt. The scores here
    // are still those of two cards.
    if (player_.isNatural() || banker_.isNatural()) {
        run(runEffectCardMoveToUpSequence());
    } else {
        run(sequence(checkAddCardPlayer(), checkAddCardBanker(), runEffectCardMoveToUpSequence()));
    }
}

Action GameScene::checkAddCardPlayer() {
    // A delay of 0 stands in for the missing card, so the sequence in `checkWinLose` has the same
    // shape either way.
    return player_.hasThirdCard() ? distributeCardThird(player_) : delay(0);
}

/// Ends with a pause before the result, which only a skipped third card skips too.
Action GameScene::checkAddCardBanker() {
    if (!banker_.hasThirdCard()) return delay(4 * kStep);
    // The Banker's pace depends on whether the Player drew as well, because that draw comes first
    // in the timeline.
    const float step = dealPace_.thirdCard(BetSide::Banker, player_.hasThirdCard());
    return sequence(distributeCardThird(banker_), delay(4 * step));
}

Action GameScene::distributeCardThird(Hand& hand) {
    const float step = dealPace_.thirdCard(hand.side, player_.hasThirdCard());
    const auto deal = [this, &hand, step] {
        distributeCardOne(hand, kThird, step);
        for (std::size_t i = 0; i < kThird; ++i) {
            // The first two cards move aside during the same step in which the third one flies in.
            hand.cards[i]->run(moveTo(step, {hand.layout->besideThird[i], kDealtY}));
        }
    };
    // Two steps for dealing, three for turning, two before the score and two after it make 9
    // steps.
    return sequence(call(deal), delay(2 * step), turnOver(hand.cards[kThird], step, 2),
                    after(2 * step, [this, &hand] { updateScore(hand, false); }), delay(2 * step));
}

/// Never shortened, however late the table joined.
Action GameScene::runEffectCardMoveToUpSequence() {
    const auto clearOverlay = [this] {
        if (dealOverlay_) dealOverlay_->fadeOutFurniture();
    };
    const auto moveUp = [this] {
        playEffect("card_move");
        for (const Hand* hand : hands()) moveCardResultToUp(*hand);
    };
    const auto liftOverlay = [this] {
        if (dealOverlay_) dealOverlay_->fadeOutAndRemove();
    };
    // The cards start up after 2.4 steps and take 2, so the overlay begins its last fade as they
    // arrive. The payout follows one step later, 5.4 steps from the start.
    return sequence(after(1.4f * kStep, clearOverlay), after(kStep, moveUp), after(2 * kStep, liftOverlay),
                    after(kStep, [this] { payToWinners(); }));
}

void GameScene::moveCardResultToUp(const Hand& hand) {
    using Row = std::span<const float>;
    // The span lets rows of different length share one loop. The row's length decides how many
    // cards move, so an undrawn third card stays hidden at the deck.
    const Row row = hand.hasThirdCard() ? Row(hand.layout->stripOfThree) : Row(hand.layout->stripOfTwo);
    for (std::size_t i = 0; i < row.size(); ++i) {
        moveAndScale(hand.cards[i], 2 * kStep, {row[i], kStripY}, kStripCardScale);
    }
    // Given the same time as the cards, so points and cards reach the strip together.
    moveAndScale(hand.scoreBg, 2 * kStep, hand.layout->pointsInStrip, kStripPointsScale);
}

}  // namespace baccarat
