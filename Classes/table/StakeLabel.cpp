/*
 * Keeps the exact amount apart from its text, so that after abbreviate shortens the text,
 * addAmount still adds to the full figure.
 */
#include "table/StakeLabel.h"

#include "core/KvUtils.h"

namespace baccarat {

void StakeLabel::init() {
    if (!boxImage_.empty()) addChild(sprite(boxImage_));
    label_ = add(label("", style_), {});
    setVisible(false);
}

void StakeLabel::setAmount(Amount amount) {
    amount_ = amount;
    label_->setText(KvUtils::toStringMax4Digit(amount));
}

void StakeLabel::abbreviate() {
    label_->setText(KvUtils::toStringMKSUnit(amount_));
}

}  // namespace baccarat
