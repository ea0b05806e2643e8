// One room of the room list as a card to tap: its big road, its shoe, its players and its round or bet range.
#pragma once

#include <string>
#include <string_view>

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

    /// Every count goes to zero. The room's id stays, and with it a classic room's kind and bet range.
    void clearRoomCell();

private:
    void init() override;
    void setupMarks();
    void setupLabels();
    void setupRoadBigLayer();

    void updateScores(std::string_view scoreCard);
    void updateLabelRound(int round);
    void updateLabelPlayer(int count);
    void updateLabelBanker(int count);
    void updateLabelTie(int count);
    void updateLabelUser(int count);
    void updateLabelCardIndex(int cardIndex);
    void updateLabelRoomNum(int number);

    // Classic rooms only.
    void showRoomKind();
    void showBetRange();
    Color kindColor() const;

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
