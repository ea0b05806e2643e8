// A line of a score board's counters: which count it shows, under what caption and where.
#pragma once

#include <span>
#include <string_view>

#include "core/KvUtils.h"
#include "model/ShoeCounts.h"

namespace baccarat {

struct CountRow {
    int ShoeCounts::*count;
    std::string_view captionKey;
    float aboveCentre;
    Color outline{};
};

/// Writes each row's count into the label of the same index.
inline void showCounts(const ShoeCounts& counts, std::span<const CountRow> rows,
                       std::span<Label* const> labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setText(KvUtils::toString(counts.*rows[i].count));
    }
}

}  // namespace baccarat
