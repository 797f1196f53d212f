/*
 * Builds a piece from each entry of the given JSON, then shows it twice: as a picture on the
 * figure, placed by its type, and as two lines in the list, placed by its position in the JSON.
 */
#include "Classes/cards/others/UserEqInfo.h"

namespace game {
namespace {

constexpr int kTouchPriority = 1;

/// As fractions of the figure.
Point placeOf(int type) {
    constexpr Point kPlaces[] = {{0.515, 0.78}, {0.515, 0.41}, {0.515, 0.12},
                                 {0.24, 0.41},  {0.785, 0.41}, {0.515, 0.59}};
    // Types count from 1, so type 1 takes the first place and type 6 the last. Any other type gets
    // a default point instead of reading past the table.
    return type >= 1 && type <= std::ssize(kPlaces) ? kPlaces[type - 1] : Point();
}

Colour nameColour(int neededLevel) {
    // Only these exact levels have a colour; 15 or 50 falls through to white.
    switch (neededLevel) {
        case 10: return {0, 255, 0};
        case 20: return {80, 140, 255};  // Pure blue cannot be read on the dark list.
        case 30: return colour::purple;
        case 40: return {255, 127, 0};
        default: return colour::white;
    }
}

}  // namespace

UserEqInfo::UserEqInfo() {
    listenForTouches(kTouchPriority);
    add(sprite("PUB-Bg3.png")).at(visible().centre()).scale(PointConversion::iPadScale());
    figure_ = add(sprite("equip-player.png"), 3).at(visible().centre());
    list_ = add(sprite("equip-stuffLBG.png"), 1).anchor(1, 0.5f).at(figure_->bounds().left(), figure_->y());
    list_->add(boldLabel(text("Msg_zbsx"), {26, 16}, colour::darkYellow)).atFraction(0.5f, 0.92f);
}

void UserEqInfo::init(const Json& equipment) {
    int row = 0;
    for (const Json& entry : equipment.items()) {
        // The id alone gives the piece its type, name and needed level. The level, life and attack
        // belong to the other player's copy and come from the entry.
        const auto piece = make<Equipment>(entry["id"].toString());
        piece->level = entry["level"].toInt();
        piece->hp = entry["hp"].toInt();
        piece->atk = entry["atk"].toInt();
        addToList(*piece, row++);
        const Point place = placeOf(piece->type);
        figure_->add(sprite(atPath(piece->picturePath())), 1).atFraction(place.x, place.y);
    }
}

void UserEqInfo::addToList(const Equipment& piece, int row) {
    // Each row is 0.138 of the list lower. Row 1 has its name at 0.692 and its attributes at
    // 0.635; row 5 has them at 0.14 and 0.083, so a seventh row would run off the bottom.
    const float nameLine = 0.83f - 0.138f * row;
    const float attributeLine = row == 0 ? 0.78f : nameLine - 0.057f;
    const auto put = [this](const Ptr<Label>& words, float left, float line) {
        list_->add(words).anchor(0, 0.5f).atFraction(left, line);
    };
    const auto bonus = [](const char* key, int value) {
        return boldLabel(format("{}:+{}", text(key), value), 14, colour::brown);
    };

    // Limited to 0.66 of the list, so that the level written after it still has room.
    const auto name =
        fitted(boldLabel(piece.getequipmentname(), {20, 14}, nameColour(piece.need_level)), list_->width() * 0.66f);
    put(name, 0.04f, nameLine);
    // Starts 0.08 past the end of the name: a name 0.3 of the list wide ends at 0.34, and the
    // level begins at 0.42.
    put(boldLabel(format("LV:{}", piece.level), 14), 0.12f + name->width() / list_->width(), nameLine);
    put(bonus("L_atk", piece.atk), 0.12f, attributeLine);
    put(bonus("L_life", piece.hp), 0.48f, attributeLine);
}

}  // namespace game
