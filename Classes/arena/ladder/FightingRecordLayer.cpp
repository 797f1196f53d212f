/*
 * Writes one line per fight down a panel, from the top. A line is a chain of labels, each placed
 * at the end of the one before, so names of any length fit together, and its height decides where
 * the next line begins.
 */
#include "Classes/arena/ladder/FightingRecordLayer.h"

#include <cmath>

#include "Classes/arena/common/PvpWidgets.h"

namespace game {
namespace {

constexpr Colour kWonColour{0, 140, 0};

Ptr<Label> words(std::string content, Colour tint = colour::black) { return boldLabel(std::move(content), 16, tint); }

Ptr<Label> name(const Json& nickname) {
    // The player is recognised by nickname and shown as the word for "you", on whichever side of
    // the fight he stood.
    return words(nickname.toString() == hero().nickname ? text("Msg_you") : nickname.toString());
}

/// Returns the line's height.
float addEntry(Node& panel, const Json& entry, float y) {
    const bool won = entry["win"].toInt() == 1;
    const Colour outcome = won ? kWonColour : colour::pureRed;
    Label* last = panel.add(name(entry["at_name"])).anchor(0, 0.5f).at(0.05f * panel.width(), y);
    for (const Ptr<Label>& part :
         {words(text("Msg_dui"), outcome), name(entry["be_name"]), words(text("Msg_fdgj"), outcome),
          words(text(won ? "Msg_win" : "Msg_defeat"), outcome)}) {
        last = addAfter(*last, part);
    }
    const auto time = words(entry["time"].toString());
    // The time is right-aligned and sits its own height below the line.
    panel.add(time).anchor(1, 0.5f).at(0.93f * panel.width(), y - time->height());
    return last->height();
}

}  // namespace

FightingRecordLayer::FightingRecordLayer(const Json& entries) : Popup(120) {
    Sprite& panel = *add(sprite("Srank-battleLOG.png")).at(visible().centre());
    float y = std::trunc(0.9f * panel.height());
    for (const Json& entry : entries.items()) y = std::trunc(y - addEntry(panel, entry, y) - 0.038f * panel.height());
}

}  // namespace game
