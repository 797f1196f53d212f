// Cards and items with the game's own labels on them, to see that each label lands in its slot.
#include "Classes/foundation/model/Card.h"
#include "Classes/foundation/model/Items.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/Screen.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

class CatalogueGallery : public support::GameTest {
protected:
    struct EmptyScreen : Screen {};

    Screen& emptyScreen() {
        const auto scene = make<Scene>();
        Screen& screen = *scene->add(make<EmptyScreen>());
        // The hall that most screens stand on, so that the labels are judged on what they will meet.
        screen.add(sprite("PUB-Bg3.png"), -1).at(visible().centre());
        director().replaceScene(scene);
        player.settle();
        return screen;
    }
};

TEST_F(CatalogueGallery, CardsAndItems) {
    startAtLogin();
    Screen& cards = emptyScreen();
    const auto veteran = make<Card>("131");
    veteran->level = 10;
    veteran->born = 1;
    veteran->atk = 1888;
    veteran->hp = 4888;
    cards.add(getFrontSprite(*veteran, CostBadge::Shown, Face::Large)).at(300, 385);
    cards.add(getBackSprite(*make<Card>("131"))).at(640, 385).scale(0.85f);
    cards.add(getFrontSprite(*veteran)).at(900, 510);
    cards.add(getFrontSprite(*make<Card>("1"))).at(900, 270);
    cards.add(getSimpleSprite(*veteran)).at(300, 70);
    cards.add(getSimpleSprite(*make<Card>("93"))).at(560, 70);
    player.shot("catalogue-cards");

    Screen& items = emptyScreen();
    const auto worn = make<Equipment>("26");
    worn->worn = true;
    items.add(GeneralMethod::getEquipeSprite(*worn)).at(290, 560);
    items.add(GeneralMethod::getEquipeSprite(*make<Equipment>("28"))).at(570, 560);
    items.add(GeneralMethod::getDrawingSprite(*make<DrawingData>("6"))).at(850, 560);
    for (int i = 0; i < 6; ++i) {
        items.add(GeneralMethod::getMaterialSprite(*make<MaterialData>("", std::to_string(7 + i), 12)))
            .at(280 + 115 * i, 400);
        items.add(GeneralMethod::getGroomSprite(2 + i, 12)).at(280 + 115 * i, 240);
    }
    player.shot("catalogue-items");
}

}  // namespace
}  // namespace game
