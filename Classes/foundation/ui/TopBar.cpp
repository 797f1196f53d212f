/*
 * Builds the bar that slides in at the top and writes figures on it. The figures are a snapshot:
 * when an amount changes, the caller has to call `show` or `showDeckTotals` again.
 */
#include "Classes/foundation/ui/TopBar.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/ui/CommaNumber.h"

namespace game {

using CommaNumber::addCommaToNumber;

Sprite& addTopBar(Node& screen, int z, const Asset& picture, float shift) {
    const auto bar = sprite(picture);
    // The top middle of the visible area, moved by a share of the bar's own width: a bar 800 wide
    // with a shift of 0.1 rests 80 to the right.
    const Point rest = visible().at(0.5f, 1) + Point(shift * bar->width(), 0);
    // Anchored at its top edge and raised by its own height, the bar starts just out of sight
    // above the visible area.
    return *screen.add(bar, z).anchor(0.5f, 1).at(rest + Point(0, bar->height())).run(act::moveTo(0.3f, rest));
}

AmountPlate::AmountPlate(FontSize size, const Asset& picture, const char* font)
    : Sprite(picture.path), fontSize_(size.points) {
    // Anchored at its right end, so longer amounts grow to the left and the last digit stays in
    // place.
    figure_ = add(label("", size, colour::darkYellow, font)).anchor(1, 0.5f).at(width() - 8, height() / 2);
}

void AmountPlate::show(std::int64_t amount, std::string_view prefix) {
    figure_->setText(std::string(prefix) + addCommaToNumber(amount));
    // Undoes an earlier fit, so that a short amount after a long one gets its full size back.
    figure_->setFontSize(fontSize_);
    // The plate's emblem takes a square at its left end.
    fitted(figure_, width() - height() - 8);
}

AmountPlate& addGoldBar(Node& screen, FontSize size, Point fractions, int z) {
    AmountPlate& plate = *addTopBar(screen, z).add(make<AmountPlate>(size)).atFraction(fractions.x, fractions.y);
    plate.show(hero().gold);
    return plate;
}

void showDeckTotals(Node& bar, std::int64_t attack, std::int64_t life, const DeckTotalsPlaces& places) {
    constexpr Colour kCaption{212, 201, 164};
    // Sets labels side by side, each starting where the last one ended. The gap follows the first
    // label alone, as it is zeroed after use: on a bar 1000 wide with start 0.08, gap 0.02 and a
    // caption 50 wide, the second label starts at 80 + 50 + 20 = 150.
    const auto addRun = [&bar](float start, std::initializer_list<Ptr<Label>> labels, float gap = 0) {
        Point next = bar.size().at(start, 0.45f);
        for (const Ptr<Label>& part : labels) {
            next.x += bar.add(part).anchor(0, 0.5f).at(next)->width() + gap * bar.width();
            gap = 0;
        }
    };

    bar.removeAllChildren();
    addRun(places.cost,
           {label("Cost:", 18, kCaption), boldLabel(addCommaToNumber(hero().deckCost()) + "/", 22, colour::lightBlue),
            label(addCommaToNumber(hero().costLimit), 18)},
           places.costGap);
    addRun(places.attack,
           {label(text("L_zgj"), 18, kCaption), label(addCommaToNumber(attack), 18, colour::darkYellow)});
    addRun(places.life, {label(text("L_zxl"), 18, kCaption), label(addCommaToNumber(life), 18, colour::darkYellow)});
}

}  // namespace game
