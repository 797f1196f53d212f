/*
 * Adds and removes the marks that effects put on a card's sprite, and builds the short movements
 * they share. Flashes and glows play once, while status icons and the stealth pulse repeat until
 * they are taken away. Icons are found again by a child tag equal to their StatusIcon value, and
 * the pulse by its action tag, so no other record of them is kept.
 */
#include "Classes/battle/effects/CardMarks.h"

#include <algorithm>

#include "Classes/battle/effects/Reel.h"

namespace game::CardMarks {
namespace {

constexpr int kRestingZ = 3;
constexpr int kRaisedZ = 13;
constexpr int kIconZ = 3;
constexpr int kGlowZ = 20;
constexpr int kGlowTag = 2300004;
constexpr int kStealthAction = 19213;

// Indexed by the Glow value less one, as None has no reel: Blue is 1 and takes entry 0. The order
// must stay that of the enum.
constexpr Reel kGlows[] = {
    {nullptr, "lan_{}.png", 0.07f, 0, 9},
    {nullptr, "h_{}.png", 0.07f, 0, 8},
    {nullptr, "huan_{}.png", 0.07f, 0, 9},
};

struct IconLook {
    StatusIcon icon;
    const char* sheet;
    const char* pattern;
    const char* sound;
};
constexpr IconLook kIcons[] = {
    {StatusIcon::Paralysis, "Thundersck_Buff.plist", "Thunderstruck_buff_{}.png", "Lose.wav"},
    {StatusIcon::Burn, "Meteor_buff.plist", "Meteor_buff_{}.png", "Light.wav"},
    {StatusIcon::Poison, "Venom_buff.plist", "Venom_Buff_{}.png", nullptr},
    {StatusIcon::Cold, "Ice_buff.plist", "Ice_buff_{}.png", nullptr},
};

// Sets a fixed layer rather than adding to the current one, so raising a card twice still needs
// just one reset.
Action moveToLayer(int z) {
    return act::call([z](Node& card) { card.setZOrder(z); });
}

Action tremble(float reach) {
    constexpr Point kStops[] = {{2, 2}, {-2, -2}, {0, 3}, {-2, 2}};
    std::vector<Action> steps;
    Point last;
    for (const Point stop : kStops) {
        // Jumps by the difference between two stops: with a reach of 3, going from {2, 2} to {-2,
        // -2} moves the card by {-12, -12}. The step after the loop takes back the last stop.
        steps.push_back(act::moveBy(0, (stop - last) * reach));
        steps.push_back(act::delay(0.03f));
        last = stop;
    }
    steps.push_back(act::moveBy(0, last * -reach));
    return act::sequence(std::move(steps));
}

}  // namespace

Action upZOrder() { return moveToLayer(kRaisedZ); }
Action reSetZOrder() { return moveToLayer(kRestingZ); }
Action jitter() { return tremble(1); }
Action shake() { return tremble(3); }

void redFlash(Node& card) {
    Sprite& red = *card.add(sprite("C_red.png")).centred();
    fit(red, card);
    playOnce(red, act::sequence(act::fadeIn(0.02f), act::fadeOut(0.02f)));
}

void selecAnimation(Node& card, Glow glow) {
    if (glow == Glow::None) return;
    const Reel& reel = kGlows[static_cast<int>(glow) - 1];
    playOnce(*card.add(reel.makeSprite(), kGlowZ, kGlowTag).centred().scale(factor() > 1 ? 1 : 0.82f), reel.animate());
}

const char* sheetOf(StatusIcon icon) {
    const IconLook* look = std::ranges::find(kIcons, icon, &IconLook::icon);
    return look == std::end(kIcons) ? nullptr : look->sheet;
}

void statusAnimation(Node& card, StatusIcon icon) {
    const IconLook* look = std::ranges::find(kIcons, icon, &IconLook::icon);
    if (look == std::end(kIcons)) return;
    if (look->sound) playSound(look->sound);
    // Clears the same icon too, so that applying a status again does not stack a second copy.
    for (const IconLook& other : kIcons) remove(card, other.icon);
    const Reel reel{look->sheet, look->pattern, 0.08f, 0, 9};
    card.add(reel.makeSprite(), kIconZ, static_cast<int>(icon)).centred().run(act::forever(reel.animate()));
}

void remove(Node& card, StatusIcon icon) {
    while (Node* mark = card.childByTag(static_cast<int>(icon))) mark->removeFromParent();
}

float beginStealth(Node& card) {
    std::vector<Action> fades;
    for (const int opacity : {255, 200, 150, 100, 150, 200}) fades.push_back(act::fadeTo(0.2f, opacity));
    const Action pulse = act::sequence(std::move(fades));
    // Lets the sprite's children fade along with it.
    card.setCascadeOpacity(true);
    // A pulse that already runs is stopped first, or two would fight over the opacity.
    card.stopAction(kStealthAction);
    card.run(act::forever(pulse), kStealthAction);
    // Six fades of 0.2 seconds make 1.2 seconds.
    return pulse.duration;
}

void endStealth(Node& card) {
    card.stopAction(kStealthAction);
    // Stopping can leave the card at any point of the pulse, so full opacity is set outright.
    card.setOpacity(255);
}

}  // namespace game::CardMarks
