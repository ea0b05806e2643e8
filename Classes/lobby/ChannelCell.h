// The title card at the top of one of the lobby's channel pages.
#pragma once

#include "core/Ui.h"
#include "model/Channels.h"

namespace baccarat {

class ChannelCell : public Node {
public:
    static ChannelCell* createWithLevel(int channel) { return make<ChannelCell>(channel); }

    explicit ChannelCell(int channel) : channel_(channel) {}

    int getChannelNum() const { return channel_; }
    Amount getBuyIn() const { return kChannelBuyIns[channel_]; }

private:
    void init() override;
    void setupBg();
    void setupTitle();
    void setupLabels();
    void setupMarkMaxPrize();

    int channel_;
};

}  // namespace baccarat
