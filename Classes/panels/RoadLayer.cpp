/*
 * Shows one derived road; its type picks the background and the mark style, and its colours come
 * from the caller.
 */
#include "panels/RoadLayer.h"

#include "panels/RoadMarks.h"

namespace baccarat {

void RoadLayer::init() {
    const auto setup = [this](std::string_view bg, std::string_view markStyle) {
        setupSmallRoadBg(this, bg);
        marks_ = add(make<RoadMarks>(smallRoadLayout(height()), markStyle), {});
    };
    switch (type_) {
        case RoadType::BigEye: return setup("2", "3");
        case RoadType::Small: return setup("4", "4");
        case RoadType::CockRoach: return setup("4", "5");
    }
    // Only a type outside the three cases gets here, and marks_ then stays null, so addResult
    // draws nothing.
    log::assertFailed("Bad road type!!!");
}

void RoadLayer::addResult(RoadColor color) {
    if (marks_) marks_->addMark(color);
}

void RoadLayer::reset() {
    triggered_ = false;
    if (marks_) marks_->reset();
}

}  // namespace baccarat
