#include "Classes/hub/guide/GameRaidersLayer.h"

#include "Classes/foundation/ui/Widgets.h"

namespace game {
namespace {

/// The advice for ten levels. Its lines have the keys `adviceKey`, and `adviceKey` with 1 to 7 behind it.
struct Chapter {
    const char* headingKey;
    const char* adviceKey;
};

constexpr Chapter kChaptersFromTheBottom[] = {
    {"Msg_50jtzgl", "Msg_glms6"}, {"Msg_40jtzgl", "Msg_glms5"}, {"Msg_30jtzdl", "Msg_glms4"},
    {"Msg_20jtzdl", "Msg_glms3"}, {"Msg_10jtzdl", "Msg_glms2"},
};

std::string adviceOf(const Chapter& chapter) {
    constexpr int kFurtherLines = 7;
    std::string advice = text(chapter.adviceKey);
    for (int line = 1; line <= kFurtherLines; ++line) advice += "\n" + text(format("{}{}", chapter.adviceKey, line));
    return advice;
}

Ptr<Label> heading(const char* key) { return boldLabel(text(key) + ": ", 16, colour::black); }

}  // namespace

GameRaidersLayer::GameRaidersLayer() {
    const Size panel = pictureSize("menu-bg.png");
    const float pageWidth = 0.85f * panel.width;
    const auto block = [&](std::string words) {
        return boxed(boldLabel(std::move(words), 15, colour::black), {0.75f * panel.width, 0}, Align::Left);
    };
    float top = 0;
    // The gap is a fraction of the panel's height.
    const auto stack = [&](const Ptr<Label>& label, float gapAbove) {
        const auto placed = add(label).anchor(0, 0).at(0, top);
        top += label->height() + gapAbove * panel.height;
        return placed;
    };

    for (const Chapter& chapter : kChaptersFromTheBottom) {
        stack(block(adviceOf(chapter)), 0.05f);
        stack(heading(chapter.headingKey), 0.1f);
    }
    // The road's heading stands a whole gap above the first level's, and a picture of the road fills that.
    add(sprite("guide-road.png")).at(pageWidth / 2, top - 0.05f * panel.height);
    stack(heading("Msg_tzdl"), 0.01f);
    stack(block(text("Msg_glms1")), 0.05f);
    stack(boldLabel(text("Msg_gl"), 18, colour::black), 0.1f);
    stack(boldLabel(text("Msg_yxlbgl"), 18, colour::black), 0.05f).anchor(0.5f, 0)->setX(pageWidth / 2);
    Node::setSize({pageWidth, top});
}

}  // namespace game
