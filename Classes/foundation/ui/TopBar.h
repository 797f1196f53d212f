// The bar that slides in from the top edge, and the figures that screens show on it.
#pragma once

#include "Classes/foundation/ui/Widgets.h"

namespace game {

/// Adds the bar above the visible area and slides it down to the top middle, or `shift` of its width to the right.
Sprite& addTopBar(Node& screen, int z = 0, const Asset& picture = "CMbn_BG.png", float shift = 0);

/// A picture with a yellow figure at its right end: `bar.add(make<AmountPlate>(20)).atFraction(0.3f, 0.45f)`.
class AmountPlate : public Sprite {
public:
    explicit AmountPlate(FontSize size, const Asset& picture = "gold_bg.png", const char* font = kPlainFont);

    /// With thousands separators.
    void show(std::int64_t amount, std::string_view prefix = {});
    Label& figure() const { return *figure_; }

private:
    Label* figure_;
    float fontSize_;
};

/// A top bar whose plate, at these fractions of it, shows the player's gold. The bar is the plate's parent.
AmountPlate& addGoldBar(Node& screen, FontSize size, Point fractions = {0.3, 0.44}, int z = 0);

/// Where the deck totals stand, in fractions of the bar's width.
struct DeckTotalsPlaces {
    float cost = 0.08f;
    /// Between the "Cost:" caption and the figure.
    float costGap = 0;
    float attack = 0.4f;
    float life = 0.7f;
};

/// Replaces what a "CMbn-L_BG.png" bar shows with the deck's cost, the cost limit and these totals.
void showDeckTotals(Node& bar, std::int64_t attack, std::int64_t life, const DeckTotalsPlaces& places = {});

}  // namespace game
