/*
 * Shows the menu from which the player enters a map set or the tower. Each tap is passed to a
 * weakly held owner, and a chosen map set travels through the hero's profile instead of as an
 * argument.
 */
#include "Classes/adventure/map/MapMenuLayer.h"

namespace game {
namespace {

/// Behind the frame bar and the top bar.
constexpr int kMenuPriority = -1;
// These places are plain pictures outside the menu, so they do not react to taps.
constexpr Point kLockedPlaces[] = {{560, 282}, {787, 410}};

void addName(Node& place, const char* key, Colour tint, float y = 0.27f) {
    addCaption(place, boldLabel(text(key), 18, tint)).atFraction(0.5f, y);
}

}  // namespace

void MapMenuLayer::init(MapMenuLayerDelegate* owner) {
    owner_ = weakOwner(owner);
    add(sprite("Bmap-BG.png"), 1).at(visible().centre());

    Menu& menu = addMenu(*this, 1, kMenuPriority);
    addName(*menu.add(button("BmapBN01.png", [this] { addMapLayer(1); })).at(292, 396), "L_bozz", colour::darkYellow);
    addName(*menu.add(button("BmapBN02.png", [this] { addMapLayer(2); })).at(372, 120), "L_xlzz", colour::darkYellow);
    addName(*menu.add(button("BmapBN-s-on.png", [this] { addChallenge(); })).at(795, 131), "L_mst", colour::darkYellow,
            0.23f);
    for (const Point place : kLockedPlaces) {
        addName(*add(sprite("BmapBN02-lock.png"), 1).at(place), "L_jqqd", colour::white);
    }
}

void MapMenuLayer::addMapLayer(int mapSet) {
    // Has to be set before the owner is called, because the owner's addMapLayer() takes no
    // argument and the choice would be lost.
    hero().mapSet = mapSet;
    if (owner_) owner_->addMapLayer();
}

void MapMenuLayer::addChallenge() {
    if (owner_) owner_->addMooreLayer();
}

}  // namespace game
