// The inbox: the notices and then the presents, as they stand when it opens.
#pragma once

#include <vector>

#include "core/Popup.h"
#include "engine/ui/ScrollView.h"
#include "lobby/MessageCell.h"

namespace baccarat {

class MessagePopup : public Popup {
public:
    static MessagePopup* show() { return showCentred(make<MessagePopup>()); }

private:
    void init() override;
    void onExit() override;
    void setupScrollView();
    void setupMessageCells();
    MessageCell* addMessageCell(MessageCell::Message message);

    /// Does not wait for the server.
    void claim(const DataPresent& present);
    void removeMessageCell(int presentId);
    static void runEffectPresentReceive(const DataPresent& present);

    ScrollView* scrollView_ = nullptr;
    std::vector<MessageCell*> messageCells_;
};

}  // namespace baccarat
