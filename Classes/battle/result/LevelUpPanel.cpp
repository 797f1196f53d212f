/*
 * Lays out one row per value, with the name ending left of a fixed column and the numbers starting
 * at it. The old values come from the record passed in and the new ones from the profile as it is
 * at construction, so the profile must already hold the new level. Nothing is refreshed
 * afterwards.
 */
#include "Classes/battle/result/LevelUpPanel.h"

#include "Classes/battle/result/BattleRewards.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/ui/CommaNumber.h"

namespace game {
namespace {

constexpr float kValueX = 0.513f;

void addName(Node& panel, const std::string& name, float y, float box = 0.278f) {
    const Size size{box * panel.width(), 0};
    panel.add(boxed(boldLabel(name, 20, colour::black), size, Align::Right)).anchor(1, 0).atFraction(0.473f, y);
}

void addChange(Node& panel, const std::string& name, float y, int before, int now) {
    addName(panel, name, y);
    const Label& old = *panel.add(label(CommaNumber::addCommaToNumber(before) + " - ", 20, colour::black))
                            .anchor(0, 0)
                            .atFraction(kValueX, y);
    // The new value starts where the old one ends, so a longer old number pushes it right instead
    // of running into it.
    panel.add(boldLabel(CommaNumber::addCommaToNumber(now), 24, colour::crimson))
        .anchor(0, 0)
        .at(old.bounds().right(), (y - 0.005f) * panel.height());
}

Ptr<MenuItem> panelButton(const char* key, Callback tapped) {
    return button("levelup-BN.png", boldLabel(text(key), {24, 18}, colour::ink), std::move(tapped));
}

}  // namespace

LevelUpPanel::LevelUpPanel(const LevelUp& before, Callback share, Callback back) {
    add(veil(120));
    Sprite& panel = *add(sprite("levelup-bg.png"), 5).at(visible().centre());
    addChange(panel, text("LEVEL"), 0.58f, before.level, hero().level);
    addChange(panel, text("HP"), 0.495f, before.life, hero().life);
    addChange(panel, text("Cost"), 0.4227f, before.costLimit, hero().costLimit);
    // The record holds one limit for all cards, while the profile keeps deck and bag apart, so the
    // two are added for comparison.
    addChange(panel, text("Msg_kpzs"), 0.349f, before.cardLimit, hero().deckLimit + hero().bagLimit);
    addName(panel, text("Msg_jljb"), 0.276f, 0.3f);
    panel.add(boldLabel(CommaNumber::addCommaToNumber(before.gold), 20, colour::crimson))
        .anchor(0, 0)
        .atFraction(kValueX, 0.276f);
    panel.add(boxed(label(text("Msg_gxsj"), {20, 16}, colour::ink), {0.85 * panel.width(), 0}))
        .atFraction(0.5f, 0.203f);

    Menu& menu = addMenu(panel);
    const auto backButton = menu.add(panelButton("L_back", std::move(back))).at(0.5f * panel.width(), 50);
    // Without a server code there is no sharing: Back stays alone in the middle and the share
    // callback is dropped. Otherwise Back moves right to make room for the second button.
    if (!ServerList::share().code) return;
    backButton.atFraction(0.639f, 0.1016f);
    menu.add(panelButton("M_fx", std::move(share))).atFraction(0.36f, 0.1016f);
}

}  // namespace game
