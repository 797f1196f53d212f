// The system menu: a column of tabs beside a panel that shows one page at a time.
#pragma once

#include "Classes/account/menu/CustomerService.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/shop/share/WeiBoShareView.h"

namespace game {

class SceneFrameViewLayer;

class MainSceneMenuLayer : public Screen, public WeiBoShareViewDeletage {
public:
    /// The menu takes every touch that nothing on it wants. A page that listens at the same priority goes first.
    static constexpr int kPriority = 1;

    /// The tags of the tab buttons.
    enum class Tab { Account = 1, Settings = 2, Service = 3, Social = 4, Album = 5, Guide = 6 };

    static Ptr<MainSceneMenuLayer> create() { return make<MainSceneMenuLayer>(); }

    MainSceneMenuLayer();
    void initMainSceneMenuLayer(SceneFrameViewLayer* bar);

    /// Puts a new page in the place of the one on show.
    template <class Page, class... Arguments>
    void show(Arguments&&... arguments) {
        showPage(make<Page>(*this, std::forward<Arguments>(arguments)...));
    }
    /// Marks a tab as the open one, which cannot be pressed.
    void BtnOpne(Tab open);

    void adminAc();
    void exitLogin();
    void shareBtn();
    void RemoveWeiBoViewLayer() override { dismiss(sharePanel_); }
    void refreshGems();
    CustomerService& service() { return service_; }

    bool touchBegan(const Touch&) override { return true; }

private:
    void addTabs();
    void showPage(const Ptr<Node>& page);

    void initAdminAc();
    void adminMusic();
    void adminOfficeNet();
    void adminKf();
    void raidersView();
    void GoFigureKam();

    CustomerService service_{*this};
    Weak<SceneFrameViewLayer> bar_;
    Weak<Node> panel_;
    Weak<Node> page_;
    Weak<Node> tabs_;
    Weak<Node> sharePanel_;
};

}  // namespace game
