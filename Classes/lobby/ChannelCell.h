// The title card at the top of one of the lobby's channel pages.
#pragma once

#include "core/Ui.h"
#include "model/Channels.h"

namespace baccarat {

class ChannelCell : public Node {
public:
    static ChannelCell* createWithLevel(int channel) { return make<ChannelCell>(channel); }

    explicit ChannelCell(int channel) : channelNum_(channel) {}

    int getChannelNum() const { return channelNum_; }
    Amount getBuyIn() const { return kChannelBuyIns[channelNum_]; }

private:
    void init() override;
    void setupBg();
    void setupTitle();
    void setupLabels();
    void setupMarkMaxPrize();

    int channelNum_;
};

}  // namespace baccarat
