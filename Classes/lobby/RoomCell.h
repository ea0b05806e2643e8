// One room of the room list as a card to tap: its big road, its shoe, its players and its round or bet range.
#pragma once

#include <string>

#include "core/Ui.h"
#include "model/Channels.h"
#include "model/Records.h"

namespace baccarat {

class RoadBigLayer;

class RoomCell : public Button {
public:
    static RoomCell* createWithChannel(int channel) { return make<RoomCell>(channel); }

    explicit RoomCell(int channel);

    /// Empty until the cell has shown a room.
    const std::string& getRoomId() const { return roomId_; }

    void updateWithDataRoom(const DataRoom& room);

private:
    void init() override;
    void setupMarks();
    void setupLabels();
    void setupRoadBigLayer();

    void updateScores(const std::string& scoreCard);
    void updateLabelRound(int round);
    void updateLabelUser(int count);
    void updateLabelCardIndex(int cardIndex);
    void updateLabelRoomNum();
    void updateRoomKind();

    bool isClassic_;
    std::string roomId_;
    Label* labelRound_ = nullptr;  ///< A classic room shows its kind here.
    Label* labelPlayer_ = nullptr;
    Label* labelBanker_ = nullptr;
    Label* labelTie_ = nullptr;
    Label* labelUser_ = nullptr;
    Label* labelCardIndex_ = nullptr;
    Label* labelRoomNum_ = nullptr;  ///< A classic room shows its bet range here.
    Label* labelBet_ = nullptr;      ///< Only in classic rooms.
    RoadBigLayer* roadBigLayer_ = nullptr;
};

}  // namespace baccarat
