// The card album: every card of the catalogue, page by page. Those that the player has never owned lie face down.
#pragma once

#include "Classes/foundation/ui/Screen.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"

namespace game {

class FigureKam : public Screen, public SceneFrameViewLayerDeletage {
public:
    static Ptr<Scene> scene() { return sceneOf(create()); }
    static Ptr<FigureKam> create();

    void BackLayer(SceneType top) override;
    void GoShopLayer() override;

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    enum class From { Left = -1, Right = 1 };

    void interfaceTemp();
    SceneFrameViewLayer* addBar(SceneType screen, int z);
    void addImage(int page, From side);
    void NextPageAnimation();
    void showCardAt(Point world);

    int page_ = 0;  // From 0.
    int pageCount_ = 0;
    bool turnAllowed_ = false;
    Point touchStart_;
    Weak<Node> pageLayer_;
    Weak<Node> currentMarker_;
};

}  // namespace game
