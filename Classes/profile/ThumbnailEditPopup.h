// The avatar picker: two pages of nine avatars, and a button that sends the chosen one to the server.
#pragma once

#include <string>
#include <vector>

#include "core/Popup.h"
#include "engine/ui/ScrollView.h"

namespace baccarat {

/// One cell of the picker.
struct ThumbnailSet {
    Sprite* spriteBg = nullptr;
    Button* btnThumbnail = nullptr;
    std::string thumbId;
};

class ThumbnailEditPopup : public Popup {
public:
    static ThumbnailEditPopup* show() { return showCentred(make<ThumbnailEditPopup>()); }

private:
    void init() override;
    void setupBg();
    void setupScrollView();
    void setupThumbnailLayers();
    void setupMarkSelect();
    void setupButtonOk();
    void setupMarkCurrentLayer();

    void choose(const ThumbnailSet& cell);
    void resetThumbnailToNormal();
    void snapToPage();
    void updateMarkCurrentLayer(int page);

    std::string thumbIdSelected_;
    ScrollView* scrollView_ = nullptr;
    Sprite* markSelect_ = nullptr;
    std::vector<ThumbnailSet> thumbnailSets_;
    std::vector<Sprite*> markLayers_;
};

}  // namespace baccarat
