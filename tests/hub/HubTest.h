// What the hub's tests share: the frame bar's rows, the back stack, and a player of any level.
#pragma once

#include "Classes/hub/home/MainScene.h"
#include "engine/scene/Director.h"
#include "realm/model/Player.h"
#include "tests/support/GameTest.h"

namespace game {

class HubTest : public support::GameTest {
protected:
    using Stack = std::vector<SceneType>;

    void startAtLevel(int level) {
        arrange([level](realm::Player& me) { me.setLevel(level); });
        startAtHome();
    }

    /// Enters a new home scene, as another scene does.
    void enterFrom(std::string_view origin) {
        backScene::set(origin);
        director().replaceScene(MainScene::scene());
        player.wait(0.5);
    }

    support::Query row(std::string_view art) { return player.picture(format("MBN-{}.png", art)); }

    void tapRow(std::string_view art) {
        player.wait(0.2);  // The column slides in.
        player.tap(player.scrollTo(row(art), player.ofClass("TableView").in(player.the<SceneFrameViewLayer>())));
        player.wait(0.2);
    }
    void goBack() { tapRow("back-14"); }

    static MainScene& home() { return *MainScene::shareMainScene(); }
    static SceneFrameViewLayer& bar() { return *SceneFrameViewLayer::shareSceneView(); }
    Jumplogic& navigator() { return player.until<Jumplogic>(); }
    bool shows(std::string_view className) { return player.sees(player.ofClass(className)); }
    bool isAtHome() { return player.sees<MainLayer>() && hero().screenStack == Stack{SceneType::Home}; }
};

}  // namespace game
