// The frame bar: the column of buttons on the right edge, the gem counter, the chat button and the broadcasts.
#pragma once

#include <vector>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/model/SceneType.h"
#include "Classes/hub/HubCodes.h"
#include "Classes/hub/bar/FrameRows.h"
#include "Classes/social/chat/ChatLayer.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class MenuItem;
class TableView;
}  // namespace engine

namespace game {

class BroadcastBanner;
class LastLinesBox;

class SceneFrameViewLayerDeletage {
public:
    virtual ~SceneFrameViewLayerDeletage() = default;
    virtual void RemoveSceneFrameViewLayer() {}
    virtual void SceneFrameBrHandle(FrameTag /*tag*/) {}
    /// The back button has popped the stack, and `top` is the screen now on top.
    virtual void BackLayer(SceneType /*top*/) {}
    virtual void GoShopLayer() {}
};

/// It knows nothing of the screens: what a row opens is up to its owner.
class SceneFrameViewLayer : public Layer, public ChatLayerDelegate {
public:
    static Ptr<SceneFrameViewLayer> create();
    /// The newest bar that is still in use, or null.
    static SceneFrameViewLayer* shareSceneView();

    void initView(SceneFrameViewLayerDeletage* owner, SceneType screen);
    /// Rebuilds the column for another screen.
    void freshenBtStaue(SceneType screen, bool showChat, bool showLastLines, bool slide);
    SceneType screen() const { return screen_; }

    /// While restricted, only the row with this number (from 1) reacts, and the column does not scroll.
    void refreshTouch(bool restricted, int allowedRow);
    /// Lets the player out of a restriction: the back row, which the guided tower gains, reacts too and lifts it.
    void openWayBack();
    /// Where a pointing hand goes for the row at this index (from 0): near the row's bottom-left corner.
    Point getBtnPoint(int index);
    void setGemButtonEnabled(bool enabled);
    void refreshGems();
    /// The badges show when the column is next built.
    void refreshNewEmail(bool mail, bool requests, bool gifts);

    void reSetDelegate(SceneFrameViewLayerDeletage* owner) { owner_ = weakOwner(owner); }
    void removeSceneFrame();
    void showChatMenu(bool shown);
    void showLastWord(bool shown);
    void addColorLayer();
    void removeColorLayer();
    void revmoveChatLayer() override;

    /// The arena's row says "continue" rather than "start".
    inline static bool needTranslate = false;

protected:
    void onCleanup() override;

private:
    void addGemButton();
    void addChatButton();
    void buildColumn(SceneType screen, bool slide);
    void showRows(bool slide);
    void fillCell(Node& cell, int index) const;
    bool hasBadge(FrameTag tag) const;
    void tableCellTouched(int index);
    void showChatView();
    void addSystemPost();

    Weak<SceneFrameViewLayerDeletage> owner_;
    SceneType screen_ = SceneType::Home;
    std::vector<ButtonInfoData> rows_;
    Size rowSize_;
    bool restricted_ = false;
    int allowedRow_ = 0;
    bool wayBackOpen_ = false;
    bool mailBadge_ = false;
    bool requestBadge_ = false;
    bool giftBadge_ = false;

    Weak<TableView> column_;
    Weak<MenuItem> gemButton_;
    Weak<Label> gemLabel_;
    Weak<MenuItem> chatButton_;
    Weak<LastLinesBox> lastLines_;
    Weak<BroadcastBanner> banner_;
    Weak<Node> chatWindow_;
    Weak<Node> cover_;
};

}  // namespace game
