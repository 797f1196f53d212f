/*
 * Composes card pictures from a base sprite with numbers, badges and texts placed at fractions of
 * its size: a front face in two sizes, an information side and a small icon. Numbers that change
 * later carry tags, and the refresh functions find them again by tag instead of rebuilding the
 * face. The information side is filled from the top, and the space left under its lowest skill
 * decides whether a mark is added.
 */
#include "Classes/foundation/ui/CardSprites.h"

#include <algorithm>

#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {
namespace {

constexpr int kZ = 3;
constexpr Colour kSkillName{244, 208, 62};
constexpr Colour kSkillDescription{243, 124, 51};

// What differs between the two face sizes. Positions are fractions and mostly shared, so they stay
// in getSprite.
struct FaceStyle {
    const char* rebirthBadge;
    const char* borrowedMark;
    int rebirthFont;
    int statFont;
    int levelFont;
    float costScale;
};
constexpr FaceStyle kMedium{"cards-UPBG-M.png", "friends-Cardicon-M.png", 15, 16, 16, 0.56f};
constexpr FaceStyle kLarge{"cards-UPBG.png", "friends-Cardicon.png", 38, 28, 22, 1};

/// Heights on the information side, as fractions of it.
struct SkillRow {
    float name;
    float description;
};
constexpr SkillRow kSkillRows[CardSkill::kSlotCount] = {{0.75f, 0.628f}, {0.511f, 0.387f}, {0.272f, 0.1505f}};
// The height of a description box. Half of it is taken off the box's centre to find where the text
// area ends.
constexpr float kDescriptionHeight = 0.181f;

Placed<Label> addNumber(Node& parent, int value, FontSize size) {
    return parent.add(boldLabel(std::to_string(value), size), kZ);
}

// Only the first borrowed card counts, matched by id. The large face shows the mark regardless of
// `re`; the medium one needs it unset.
bool wearsBorrowedMark(const Card& card, Face face) {
    const CardList& borrowed = hero().borrowed;
    return !borrowed.empty() && borrowed.front()->id == card.id && (face == Face::Large || !card.re);
}

bool isWorldBoss(const Card& card) {
    // The chat may be absent, and then no card counts as the boss.
    const SocktChat* chat = SocktChat::existing();
    return chat && chat->isBossCard(card.list_id);
}

void setNumber(Node& face, int tag, int value) {
    // A face without this label is left as it is, so callers need not check first.
    if (auto* number = face.childByTag<Label>(tag)) number->setText(std::to_string(value));
}

void setCostVisible(Node& face, bool shown) {
    // A large face made with a hidden cost has no badge at all, so showing it later does nothing.
    if (Node* badge = face.childByTag(CardFrontSprite::TagCardSpriteCost)) badge->setVisible(shown);
}

std::string raceName(Race race) {
    switch (race) {
        case Race::Protoss: return text("Msg_protoss");
        case Race::Demon: return text("Msg_demons");
        case Race::Terran: return text("Msg_terran");
        default: return {};
    }
}

std::string unlockNote(int level) {
    // Chinese puts the level before the words, the other languages after them.
    const bool numberFirst = language() == Language::SimplifiedChinese || language() == Language::TraditionalChinese;
    return numberFirst ? format("({}{})", level, text("Msg_jjs")) : format("({}{})", text("Msg_jjs"), level);
}

/// One left-aligned line in a box of `width` centred at the fractions `x` and `y`.
void addLine(Sprite& side, Ptr<Label> line, float width, float x, float y) {
    // Turns the box's centre into its left edge: x 0.491 with width 0.88 starts at 0.491 - 0.44 =
    // 0.051.
    side.add(fitted(std::move(line), width * side.width()), kZ).anchor(0, 0.5f).atFraction(x - width / 2, y);
}

void addSkill(Sprite& side, const Card& card, int slot) {
    const SkillRow& row = kSkillRows[slot];
    const Json skill = YLocalizedStringGetter::share().getSKillDesStr(card.skills[slot].id);
    auto name = boldLabel(skill["name"].asString(), {24, 20}, kSkillName);
    // The first skill's name has the whole line, with no unlock note; the later slots share theirs
    // with one.
    if (slot == 0) {
        addLine(side, name, 0.88f, 0.491f, row.name);
    } else {
        constexpr float kMargin = 17;
        const bool locked = !card.isSkillUnlocked(slot);
        // Made before the name is placed, because its width is taken from the room that the name
        // may fill.
        auto note = boldLabel(locked ? unlockNote(card.skills[slot].unlockLevel) : "", {16, 12}, kSkillName);
        side.add(fitted(name, side.width() - 2 * kMargin - note->width()), kZ)
            .anchor(0, 0.5f)
            .at(kMargin, row.name * side.height());
        // Stands right after the name as fitted, so the name must be shrunk and placed first.
        if (locked) side.add(note, kZ).anchor(0, 0.5f).at(name->bounds().right() + 2.5f, name->y());
    }
    const Size box{0.88 * side.width(), kDescriptionHeight * side.height()};
    side.add(boxed(label(skill["desc"].asString(), 14, kSkillDescription), box, Align::Left), kZ)
        .atFraction(0.497f, row.description);
}

/// A card with fewer than three skills leaves room at the foot of its hollow, which the mark fills.
void addMarkUnderSkills(Sprite& side, float lowest) {
    constexpr float kHollowFoot = 0.075f;
    constexpr float kShare = 0.75f;
    // With three skills the lowest point is 0.1505 - 0.0905 = 0.06, under the foot at 0.075, so
    // the room is negative and no mark appears. With the first two it is 0.387 - 0.0905 = 0.2965,
    // which leaves 0.2215 of the height.
    const float room = (lowest - kHollowFoot) * side.height();
    // Takes at most three quarters of the room and is never enlarged; below half size it is left
    // out.
    const float scale = std::min(1.0f, kShare * room / pictureSize("Cback-mark.png").height);
    if (scale < 0.5f) return;
    side.add(sprite("Cback-mark.png")).at(side.width() / 2, kHollowFoot * side.height() + room / 2).scale(scale);
}

}  // namespace

Ptr<Sprite> CardFrontSprite::getSprite(const Card& card, CostBadge cost, Face face, float scale) {
    const bool medium = face == Face::Medium;
    const FaceStyle& style = medium ? kMedium : kLarge;
    auto result = sprite(atPath(CardProfile::share().getCardFrontPic(card.list_id, medium)));
    if (card.born >= 1) {
        Sprite& badge = *result->add(sprite(style.rebirthBadge), kZ).centred();
        addNumber(badge, card.born, style.rebirthFont).atFraction(0.86f, 0.3198f);
    }
    if (wearsBorrowedMark(card, face)) result->add(sprite(style.borrowedMark), kZ).atFraction(0.75f, 0.4f);

    // The boss layout exists on the medium face only: life and attack move up to 0.545 and the
    // level is hidden.
    const bool boss = medium && isWorldBoss(card);
    const float statsY = boss ? 0.545f : 0.07f;
    addNumber(*result, card.hp, style.statFont).tag(kLifeTag).anchor(1, 0.5f).atFraction(boss ? 0.82f : 0.85f, statsY);
    addNumber(*result, card.atk, style.statFont)
        .tag(kAttackTag)
        .anchor(0, 0.5f)
        .atFraction(boss ? 0.076f : 0.16f, statsY);
    // A medium face gets its badge even when the cost is hidden, so that showCost can reveal it
    // later. A large face has one only if it is asked for now.
    if (medium || cost == CostBadge::Shown) {
        Sprite& badge = *result->add(sprite("card_costbg.png"), kZ, TagCardSpriteCost)
                             .atFraction(0.19f, 0.37f)
                             .scale(style.costScale)
                             .visible(cost == CostBadge::Shown);
        addNumber(badge, card.getCost(true), 26).atFraction(0.5f, 0.35f);
    }
    addNumber(*result, card.level, style.levelFont).atFraction(0.28f, 0.19f).visible(!boss);
    result->setScale(scale);
    return result;
}

void CardFrontSprite::refreshLife(Node& face, int value) { setNumber(face, kLifeTag, value); }

void CardFrontSprite::refreshAtk(Node& face, int value) { setNumber(face, kAttackTag, value); }

void CardFrontSprite::showCost(Node& face) { setCostVisible(face, true); }

void CardFrontSprite::removeCost(Node& face) { setCostVisible(face, false); }

Ptr<Sprite> CardBackSprite::getSprite(const Card& card, float scale) {
    auto side = sprite("Cback01.png");
    addLine(*side, boldLabel(card.name(), {26, 22}), 0.937f, 0.5f, 0.931f);
    addLine(*side, boldLabel(raceName(card.race), {26, 22}), 0.88f, 0.491f, 0.828f);
    // The value for a card without skills: the mark may then fill the hollow up to the first
    // name's height.
    float lowest = kSkillRows[0].name;
    for (int slot = 0; slot < CardSkill::kSlotCount; ++slot) {
        // An empty slot leaves its row blank; later skills keep their own rows and do not move up.
        if (card.skills[slot].id == 0) continue;
        addSkill(*side, card, slot);
        // Slots run from top to bottom, so the last filled one sets the final value.
        lowest = kSkillRows[slot].description - kDescriptionHeight / 2;
    }
    addMarkUnderSkills(*side, lowest);
    side->setScale(scale);
    return side;
}

Ptr<Sprite> CardSimpleSprite::getSprite(const Card& card, float scale) {
    auto icon = sprite(atPath(CardProfile::share().getCardSimplePic(card.list_id)));
    if (card.born >= 1) {
        Sprite& badge = *icon->add(sprite("cards-UPBG-s.png"), kZ).anchor(0, 0);
        addNumber(badge, card.born, 15).atFraction(0.41f, 0.48f);
    }
    addNumber(*icon, card.hp, 22).tag(kLifeTag).anchor(0, 0.5f).atFraction(0.7f, 0.24f);
    addNumber(*icon, card.atk, 22).tag(kAttackTag).anchor(0, 0.5f).atFraction(0.7f, 0.77f);
    // Tagged here, unlike the level on the front face, so it can be found again on the icon.
    addNumber(*icon, card.level, 16).tag(kLevelTag).atFraction(0.07f, 0.79f);
    icon->setScale(scale);
    return icon;
}

}  // namespace game
