// The tiles that show an item in lists and on reward screens.
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/ui/GeneralMethod.h"

namespace game {
namespace {

constexpr Colour kNameYellow{242, 222, 26};
constexpr Colour kValueBlue{24, 116, 230};

// The box is 0.55 of the tile wide and starts at 0.36, so a name ends by 0.91 of the width and
// leaves the picture on the left free.
Placed<Label> addName(Sprite& tile, const std::string& name) {
    return tile.add(boxed(boldLabel(name, 12, kNameYellow), {0.55 * tile.width(), 0}, Align::Left))
        .anchor(0, 0.5f)
        .atFraction(0.36f, 0.8f);
}

// The figure starts where the caption ends, so the caption has to be placed first. It is fitted to
// what remains up to 0.99 of the tile: on a tile 200 wide with the caption ending at 110, that is
// 198 - 110 = 88.
Placed<Label> addBonus(Sprite& tile, const char* captionKey, float x, int value) {
    const Label& caption =
        *tile.add(fitted(boldLabel(text(captionKey), 14), 0.17f * tile.width())).atFraction(x, 0.45f);
    const float room = 0.99f * tile.width() - caption.bounds().right();
    return tile.add(fitted(boldLabel(format("+{}", value), 14, kValueBlue), room))
        .anchor(0, 0.5f)
        .at(caption.bounds().right(), caption.y());
}

// A level equal to the hero's counts as reached; the warning look starts one above it. The label
// is returned without a position because the equipment and drawing tiles put it in different
// places.
Placed<Label> addNeededLevel(Sprite& tile, int level) {
    std::string line = format("{}:{}", text("L_pddj"), level);
    auto shown = level > hero().level ? warningLabel(std::move(line), 12) : boldLabel(std::move(line), 12);
    return tile.add(fitted(std::move(shown), 0.3f * tile.width()));
}

}  // namespace

// The name, life and attack labels get tags so that they can be found again on the finished tile.
// The same labels on a drawing's tile have none.
Ptr<Sprite> GeneralMethod::getEquipeSprite(const Equipment& equipment) {
    auto tile = sprite("item-textBG.png");
    tile->add(sprite(atPath(equipment.picturePath()))).atFraction(0.17f, 0.5f);
    addName(*tile, format("{}({})", equipment.getequipmentname(), equipment.level)).tag(kTileNameTag);
    addBonus(*tile, "L_life", 0.45f, equipment.hp).tag(kTileLifeTag);
    addBonus(*tile, "L_atk", 0.77f, equipment.atk).tag(kTileAttackTag);
    addNeededLevel(*tile, equipment.need_level).atFraction(0.83f, 0.1f);
    if (equipment.worn) {
        Sprite& badge = *tile->add(sprite("item-EQ.png")).centred();
        // The caption is a child of the badge, but its width limit is taken from the tile.
        badge.add(fitted(boldLabel(text("L_zbz"), 15), 0.28f * tile->width())).atFraction(0.52f, 0.15f);
    }
    return tile;
}

Ptr<Sprite> GeneralMethod::getMaterialSprite(const MaterialData& material) {
    auto tile = sprite("stuff-textBG.png");
    tile->add(sprite(atPath(material.getPicName()))).atFraction(0.5f, 0.71f);
    tile->add(boxed(boldLabel(material.getmaNmae(), 12, kNameYellow), {0.95 * tile->width(), 0}))
        .atFraction(0.5f, 0.35f);
    tile->add(boldLabel(format("X {}", material.num), 14, kValueBlue)).atFraction(0.5f, 0.18f);
    return tile;
}

Ptr<Sprite> GeneralMethod::getDrawingSprite(const DrawingData& drawing) {
    // The bonuses are those of the equipment built from `eqid`; the picture, name and needed level
    // are the drawing's own.
    const Equipment made(drawing.eqid);
    auto tile = sprite("item-textBG.png");
    tile->add(sprite(atPath(drawing.getreelpicName()))).atFraction(0.18f, 0.5f);
    addName(*tile, drawing.getName());
    addBonus(*tile, "L_life", 0.45f, made.hp);
    addBonus(*tile, "L_atk", 0.77f, made.atk);
    addNeededLevel(*tile, drawing.level).atFraction(0.8f, 0.12f);
    return tile;
}

Ptr<Sprite> GeneralMethod::getGroomSprite(int kind, int count) {
    auto tile = sprite("upGD-iconBG.png");
    // Kinds 1 to 4 use the "UPhp" pictures and 5 to 8 the "UPatk" ones, each numbered from 0: kind
    // 3 gives "UPhp-lv2.png", kind 6 "UPatk-lv1.png". Another kind shows just the background and
    // the count.
    if (kind >= 1 && kind <= 8) {
        const std::string icon = kind <= 4 ? format("UPhp-lv{}.png", kind - 1) : format("UPatk-lv{}.png", kind - 5);
        tile->add(sprite(icon)).atFraction(0.5f, 0.65f);
        tile->add(fitted(label(text(format("P_groom{}", kind)), 10), 0.92f * tile->width())).atFraction(0.5f, 0.24f);
    }
    tile->add(label(format("X {}", count), 14)).atFraction(0.5f, 0.1f);
    return tile;
}

}  // namespace game
