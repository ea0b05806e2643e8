// An amount staked on a bet area, perhaps on a box. It starts hidden.
#pragma once

#include <string>

#include "core/Ui.h"
#include "model/Amount.h"

namespace baccarat {

class StakeLabel : public Node {
public:
    explicit StakeLabel(const TextStyle& style, std::string boxImage = {})
        : style_(style), boxImage_(std::move(boxImage)) {}

    Amount amount() const { return amount_; }
    void setAmount(Amount amount);
    void addAmount(Amount amount) { setAmount(addAmounts(amount_, amount)); }

    /// Shows whole thousands or millions until the amount next changes.
    void abbreviate();

private:
    void init() override;

    TextStyle style_;
    std::string boxImage_;
    Amount amount_ = 0;
    Label* label_ = nullptr;
};

}  // namespace baccarat
