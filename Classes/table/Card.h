// One of the table's six card slots: it shows a card's back or face and turns from one to the other.
#pragma once

#include "core/Ui.h"
#include "model/Cards.h"

namespace baccarat {

class Card : public Node {
public:
    static Card* createWithCardId(CardId id) { return make<Card>(id); }

    explicit Card(CardId id) : id_(id) {}

    /// Without `showBack` the slot keeps its look, so that a deal under way is not disturbed.
    void resetCardWithId(CardId id, bool showBack);

    int getCardScore() const;

    /// The rank; 0 for an empty slot.
    int getCardNumForPair() const { return cardRank(id_); }

    void openCardWithRotation(bool immediate);
    void openCardImmediate();
    void rotateToBack() { setTurnY(-180); }
    void rotateToFront() { setTurnY(0); }
    void runFadeOut(float seconds) { cardImage_->run(fadeOut(seconds)); }

    void setVisible(bool visible) override;

private:
    void init() override;
    void setVisibleCardImage();

    CardId id_;
    Sprite* cardImage_ = nullptr;
};

}  // namespace baccarat
