// The inbox: the notices and then the presents, as they stand when it opens or after a refused claim.
#pragma once

#include <vector>

#include "core/Popup.h"
#include "core/Provisional.h"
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

    /// Does not wait for the server, and takes the claim back if the server refuses it.
    void claim(const DataPresent& present);
    Provisional shownClaim(const DataPresent& present);
    void removeMessageCell(int presentId);
    static void runEffectPresentReceive(const DataPresent& present);

    ScrollView* scrollView_ = nullptr;
    std::vector<MessageCell*> messageCells_;
    std::vector<Node*> emptyMarks_;  ///< What says that the inbox is empty.
};

}  // namespace baccarat
