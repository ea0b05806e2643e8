/*
 * Connects four chip buttons to a ChipSelection, which decides what is affordable and selected.
 * Taps and balance changes both alter the selection first and then call updateChips, which redraws
 * every button and saves the choice.
 */
#include "table/ChipRow.h"

#include "core/GameManager.h"
#include "core/SettingKeys.h"

namespace baccarat {
namespace {

constexpr std::array<Vec2, ChipSelection::kPositions> kChipPlaces{
    {{67, 107.5f}, {161, 122.5f}, {255, 122.5f}, {349, 107.5f}}};

}  // namespace

// The selection starts from the saved position, under the game type and channel current at
// construction.
ChipRow::ChipRow()
    : ScrollView(ScrollDirection::Horizontal, {675, 170}),
      selection_(game().getGameTypeCurrent(), chipValuesOf(game().getChannelIdCurrent()),
                 settings().get(setting::kChipIdSelected)) {}

void ChipRow::init() {
    ScrollView::init();
    for (int position = 0; position < ChipSelection::kPositions; ++position) {
        Chip* chip = add(Chip::createWithChipType(selection_.typeAt(position), false), kChipPlaces[position]);
        chip->onRelease([this, position] { onChipTapped(position); });
        chipButtons_[position] = chip;
    }
    updateChips();
}

void ChipRow::updateChipEnableAndSelectChip(Amount balance) {
    selection_.setBalance(balance);
    updateChips();
}

void ChipRow::updateChipAllInBalance(Amount balance) {
    for (Chip* chip : chipButtons_) chip->updateLabelAllInBalance(balance);
}

void ChipRow::onChipTapped(int position) {
    // A refused tap changes nothing and makes no click.
    if (!selection_.select(position)) return;
    updateChips();
    playClick();
}

void ChipRow::updateChips() {
    const auto selected = selection_.selected();
    for (int position = 0; position < ChipSelection::kPositions; ++position) {
        chipButtons_[position]->setIsEnableChip(selection_.getIsEnableChip(position));
        // With nothing selected the optional is empty and equals no position, so every glow goes
        // out.
        chipButtons_[position]->runEffectSelected(selected == position);
    }
    // Also saves a selection moved by a new balance. When none is left, the last saved position
    // stays.
    if (selected) settings().set(setting::kChipIdSelected, *selected);
}

}  // namespace baccarat
