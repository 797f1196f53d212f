// What the tests of rebirth and training share.
#pragma once

#include "tests/cards/CardsTest.h"

namespace game {

class GrowthTest : public CardsTest {
protected:
    /// Puts on the starter's equipment, so that every card carries a bonus.
    void wearEquipment() {
        arrange([](realm::Player& me) { me.wear({me.equipment.front().id}); });
    }

    // Rebirth

    void openRebirth() {
        // Set before startAtHome, so that the game starts with this progress.
        arrange([](realm::Player& me) { me.nextStage[0] = 61; });
        startAtHome();
        open("L_kpzs");
    }
    // x is a fraction of the panel's width, so the slots move with the panel when the layout
    // changes.
    Point onPanel(float x) { return player.picture("card-rebornBG.png")->worldBounds().at(x, 0.5f); }
    Point leftSlot() { return onPanel(0.36f); }
    Point rightSlot() { return onPanel(0.79f); }
    // Limited to the row of cards, because a card lying in a slot shows the same face.
    support::Query inStrip(int kind) { return face(kind).in(player.the<CardRow>()); }
    void pressRebirth() { tapRow("cardsReborn-09"); }

    // Training

    void holdLiquids(const std::vector<realm::Amount>& liquids) {
        arrange([&](realm::Player& me) {
            for (const realm::Amount& amount : liquids) me.addTrainingItem(amount);
        });
    }
    support::Query cardSlot() { return player.picture("cards-pickBG.png"); }
    support::Query liquidSlot() { return player.picture("upGD-pickBG.png"); }
    // Kinds count from 1 and matches from 0: kind 7 is the match at index 6.
    support::Query tile(int kind) { return player.picture("upGD-iconBG.png").nth(kind - 1); }
    void placeTrainee(int kind) { carry(inStrip(kind), cardSlot()); }
    // Each unit is a drag of its own, so pour(7, 3) stacks three liquids of kind 7.
    void pour(int kind, int times = 1) {
        for (int i = 0; i < times; ++i) player.drag(tile(kind), liquidSlot());
    }
    void pressTrain() { tapRow("cardsUP-13"); }
};

}  // namespace game
