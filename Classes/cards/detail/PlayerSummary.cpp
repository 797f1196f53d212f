/*
 * Gathers the totals of one side of a battle and lays them out on a single sprite. figuresOf reads
 * the hero or the enemy into one common record, withDeck adds the sums of that side's cards, and
 * playerSummary draws the record without asking which side it came from. The numbers become label
 * text once, so a finished panel does not follow later changes.
 */
#include "Classes/cards/detail/PlayerSummary.h"

#include "Classes/foundation/model/Enemy.h"

namespace game {
namespace {

constexpr Colour kTotal{242, 222, 26};
constexpr Colour kEquipment{24, 116, 230};

struct Figures {
    std::string name;
    std::string picture;
    int level = 0;
    std::int64_t attack = 0;
    std::int64_t life = 0;
    int equipmentAttack = 0;
    int equipmentLife = 0;
};

// Adds to what the record already holds. Attack starts at 0, so it is the deck's sum alone, while
// life starts at the side's maxLife: 500 with cards of 100 and 150 gives 750. An empty deck leaves
// both as they came.
Figures withDeck(Figures figures, const CardList& deck) {
    for (const Ptr<Card>& card : deck) {
        figures.attack += card->orgAttack;
        figures.life += card->orgLife;
    }
    return figures;
}

// Both records are filled by position, so the values must keep the order of the fields in Figures.
// The 0 in fourth place is the attack that withDeck sums up.
Figures figuresOf(SummarySide side) {
    if (side == SummarySide::Player) {
        const Hero& me = hero();
        return withDeck(
            {me.nickname, me.headPicName, me.level, 0, me.maxLife, me.getEquipeAddAtk(), me.getEquipeAddHp()}, me.deck);
    }
    const Enemy& foe = enemy();
    return withDeck(
        {foe.name, foe.picture, foe.level, 0, foe.maxLife, toInt(foe.equipmentAttack), toInt(foe.equipmentLife)},
        foe.deck);
}

}  // namespace

Ptr<Sprite> playerSummary(SummarySide side) {
    const Figures figures = figuresOf(side);
    auto panel = sprite("userinfo-bg_e.png");
    const float width = panel->width();

    const auto addTitle = [&](const char* key, int size, float y) {
        panel->add(fitted(boldLabel(text(key), size, colour::brown), 0.4f * width))
            .anchor(1, 0.5f)
            .atFraction(0.44f, y);
    };
    addTitle("L_zgj", 14, 0.553f);
    addTitle("L_zxl", 14, 0.449f);
    addTitle("L_atk", 16, 0.205f);
    addTitle("L_life", 16, 0.104f);
    panel->add(fitted(boldLabel(text("L_eqadd"), 16, colour::darkYellow), 0.9f * width)).atFraction(0.5f, 0.323f);
    // A side without a picture name gets no portrait, and the rest of the layout stays the same.
    if (!figures.picture.empty()) panel->add(sprite(figures.picture)).atFraction(0.278f, 0.8f).scale(0.64f);

    // The room for a value runs from its left edge to 0.96 of the panel, so x = 0.492 leaves 0.468
    // of the width.
    const auto addValue = [&](const std::string& value, float x, float y, Colour tint) {
        panel->add(fitted(boldLabel(value, 16, tint), (0.96f - x) * width)).anchor(0, 0.5f).atFraction(x, y);
    };
    addValue(figures.name, 0.454f, 0.87f, kTotal);
    addValue(format("LV {}", figures.level), 0.454f, 0.708f, colour::white);
    addValue(std::to_string(figures.attack), 0.492f, 0.557f, kTotal);
    addValue(std::to_string(figures.life), 0.492f, 0.453f, kTotal);
    addValue(format("+ {}", figures.equipmentAttack), 0.492f, 0.205f, kEquipment);
    addValue(format("+ {}", figures.equipmentLife), 0.492f, 0.104f, kEquipment);
    return panel;
}

}  // namespace game
