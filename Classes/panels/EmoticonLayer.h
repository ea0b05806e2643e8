// The table's chat picker: four faces and six phrases to send to the room.
#pragma once

#include <string_view>

#include "core/Ui.h"
#include "model/Enums.h"

namespace baccarat {

class EmoticonLayer : public Node {
public:
    static EmoticonLayer* show();

    /// The picker goes on the next frame, after the touch that asked for it.
    void removeSelf();

private:
    void init() override;
    void setupBg();
    void setupEmoticons();
    void setupTextChat();
    void send(EmoChatType type, std::string_view chatId);
};

}  // namespace baccarat
