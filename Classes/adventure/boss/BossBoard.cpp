/*
 * Builds the boss's picture and hangs the life bar, the damage plate and the inspiration plate
 * below it, each placed from the bounds of the one above. Later changes come in through upData and
 * the show methods, which rewrite labels that were made once; the ranking's rows are built anew.
 * The life percentage is measured against totalLife_, fixed when the board is made. Whether an
 * inspiration is active is kept in the settings and not here, so the label and the buttons follow
 * a change when showInspiration and isBtnOpen are called again.
 */
#include "Classes/adventure/boss/BossBoard.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/ui/CommaNumber.h"
#include "engine/core/Settings.h"

namespace game {
namespace {

constexpr float kGap = 0.08f;
constexpr int kPercentPerInspiration = 10;
constexpr Colour kRankingYellow{242, 222, 26};

/// Left-aligned, with its middle at the point.
Label* addFrom(Node& parent, Point start, const Ptr<Label>& label) {
    return parent.add(label).anchor(0, 0.5f).at(start);
}

Ptr<MenuItem> inspirationButton(const Inspiration& inspiration, const Asset& coin, const char* captionKey,
                                Callback tapped) {
    auto item = button("store-BUYbn.png", std::move(tapped), "store-BUYbn.png");
    const Size size = item->size();
    item->add(sprite(coin), 1).atFraction(0.126f, 0.5f);
    addFrom(*item, size.at(0.26f, 0.5f), boldLabel(std::to_string(inspiration.price), 15));
    addFrom(*item, size.at(0.545f, 0.5f),
            fitted(boldLabel(text(captionKey), {15, 12}, colour::black), 0.42f * size.width));
    return item;
}

}  // namespace

bool Inspiration::isActive() const { return settings().getBool(setting); }

void Inspiration::setActive(bool active) const {
    settings().setBool(setting, active);
    // Flushed at once, so that the flag is not left waiting in memory.
    settings().flush();
}

BossBoard::BossBoard(const WorldBossState& boss, Callback inspireWithGems, Callback inspireWithGold)
    : totalLife_(boss.bossTotalHp) {
    const Rect picture = addBoss(boss);
    ranking_ = add(sprite("boss-Lbg.png")).at(visible().at(0.15f, 0.5f));
    // Kept up to date, but not shown.
    endTime_ = ranking_->add(boxed(boldLabel("", 21), {630, 41})).at(620, 104).scale(0);

    // The innermost call runs first: life bar, damage plate, inspiration plate.
    const Rect plate = addInspirationPlate(addDamagePlate(addLifeBar(picture)));
    addInspirationButtons(plate, std::move(inspireWithGems), std::move(inspireWithGold));
    showInspiration();
    isBtnOpen(true);
    showCooldown(boss.datel);
    showEndTime(0);
    // Has to follow isBtnOpen(true): with no life left it switches the buttons off, and the other
    // order would switch them on again.
    upData(boss);
}

// Building

Rect BossBoard::addBoss(const WorldBossState& boss) {
    const auto picture = sprite(boss.bossPicName);
    add(picture).at(visible().centre() + Point(0.15f * picture->width(), 0.15f * visible().height()));
    // Set here for addBelow and the life bar's labels, so addBoss has to run before them.
    stackX_ = 0.95f * picture->x();
    add(sprite("boss-msgBG.png"))
        .anchor(0.5f, 0)
        .at(stackX_, picture->bounds().top() + kGap * unit().height)
        ->add(boldLabel(YLocalizedStringGetter::share().getCardNameStr(boss.bossName), 16))
        .centred();
    return picture->bounds();
}

// The anchor is the middle of the upper edge, so the picture hangs from a point gapInUnits below
// the bottom of what is above.
Sprite& BossBoard::addBelow(const Rect& above, const Asset& picture, float gapInUnits) {
    return *add(sprite(picture)).anchor(0.5f, 1).at(stackX_, above.bottom() - gapInUnits * unit().height);
}

Rect BossBoard::addLifeBar(const Rect& above) {
    Sprite& gauge = addBelow(above, "boss-HPbarbg.png", 0.2f);
    lifeBar_ = gauge.add(make<ProgressBar>(downloadPath("boss-HPbar.png")), 1).anchor(0, 0.5f).atFraction(0.004f, 0.5f);

    const auto addAbove = [&](const Ptr<Label>& label, float offset) {
        return add(label).at(stackX_ + offset * gauge.width(), gauge.y() + kGap * unit().height + label->height() / 2);
    };
    life_ = addAbove(boldLabel(format("{}/", totalLife_), 14), -0.4f);
    // The total stays where it is, and a shorter life closes up to it.
    const Point joint = life_->bounds().at(1, 0.5f);
    // The joint was read first, because moving the anchor shifts the label. With the right edge as
    // anchor, a text going from "1000/" to "90/" keeps its slash in place.
    life_->setAnchor({1, 0.5f});
    life_->setPosition(joint);
    addFrom(*this, joint, boldLabel(std::to_string(totalLife_), 14));
    percentage_ = addAbove(boldLabel("100%", 14), 0.1f);
    cooldown_ = addAbove(boldLabel("00:00", 22, colour::darkYellow), 0.4f);
    return gauge.bounds();
}

Rect BossBoard::addDamagePlate(const Rect& above) {
    Sprite& plate = addBelow(above, "boss-msgBG.png", kGap);
    damage_ = plate.add(boldLabel("", 23, PointConversion::getGreen())).centred();
    addFrom(plate, plate.size().at(0.08f, 0.5f), boldLabel(text("B_njsc"), 14, colour::darkYellow));
    addFrom(plate, plate.size().at(0.67f, 0.5f), boldLabel(text("B_shz"), {18, 15}, colour::darkYellow));
    return plate.bounds();
}

Rect BossBoard::addInspirationPlate(const Rect& above) {
    Sprite& plate = addBelow(above, "boss-fbg.png", kGap);
    plate.add(boldLabel(text("B_sxzj"), 11)).atFraction(0.5f, 0.82f);
    inspiration_ = plate.add(boldLabel("", 21, colour::brown)).atFraction(0.5f, 0.458f);
    return plate.bounds();
}

void BossBoard::addInspirationButtons(const Rect& plate, Callback withGems, Callback withGold) {
    Menu& menu = addMenu(*this, 1);
    gemButton_ = menu.add(inspirationButton(kGemInspiration, "store-gem.png", "B_bsgw", std::move(withGems)))
                     .anchor(1, 1)
                     .at(plate.at(0.25f, 0));
    goldButton_ = menu.add(inspirationButton(kGoldInspiration, "store-coins.png", "B_jbgw", std::move(withGold)))
                      .anchor(0, 1)
                      .at(plate.at(0.75f, 0));

    // The hints are placed from the buttons' bounds, so both buttons must be in position before
    // them.
    add(boldLabel(text("B_Tips7"), 14)).anchor(0.5f, 1).at(gemButton_->bounds().at(0.5f, 0));
    add(boldLabel(text("B_Tips8"), 14)).anchor(0.5f, 0).at(gemButton_->bounds().at(0.5f, 1));
    add(boldLabel(text("B_Tips9"), 14)).anchor(0.5f, 0).at(goldButton_->bounds().at(0.5f, 1));
}

// Showing

void BossBoard::upData(const WorldBossState& boss) {
    life_->setText(format("{}/", boss.bossHP));
    damage_->setText(std::to_string(boss.myAtkHarm));
    showUserTop(boss);
    UpProgressBar(boss.bossHP);
}

void BossBoard::showUserTop(const WorldBossState& boss) {
    const Size panel = ranking_->size();
    // The rows sit in a node of their own, so one dismiss clears the old ranking before the new
    // one is written.
    dismiss(rankingRows_);
    rankingRows_ = ranking_->add(make<Node>(), 1).atFraction(0, 0.125f);

    float y = 0.75f * panel.height;
    bool listed = false;
    const auto addRow = [&](int rank, const boss_atkTop& row) {
        const bool own = row.username == hero().nickname;
        listed |= own;
        const Colour tint = own ? colour::pureRed : kRankingYellow;
        const float damageX = 0.67f * panel.width;
        // The rank's bounds set where the name begins and how far the next row drops; the name is
        // fitted to what is left before the damage column.
        const Rect place =
            addFrom(*rankingRows_, {0.12f * panel.width, y}, boldLabel(format("{}.", rank), 23, tint))->bounds();
        addFrom(*rankingRows_, {place.right(), y - 3},
                fitted(boldLabel(row.username, 12, tint), damageX - place.right()));
        addFrom(*rankingRows_, {damageX, y - 3}, boldLabel(std::to_string(row.atk), 12));
        y -= place.height() + kGap * unit().height;
    };
    for (int rank = 0; const boss_atkTop& row : boss.ranking) addRow(++rank, row);
    // A player missing from the ranking gets an extra last row with their own rank and damage.
    if (!listed) addRow(boss.myTop, {hero().nickname, boss.myAtkHarm});
}

void BossBoard::UpProgressBar(int life) {
    // The 100.0 makes the product a double, so it neither overflows an int nor loses its fraction:
    // 2500 of 8000 gives 31.25. A total of zero gives 0 instead of a division by zero.
    const double percent = totalLife_ > 0 ? 100.0 * life / totalLife_ : 0;
    lifeBar_->setPercent(static_cast<float>(percent));
    log("bossOrglToatlHp:{}=====bossToatlHp:{}=====a:{}===s:{}", totalLife_, life, percent / 100,
        percent / 100 * lifeBar_->width());
    percentage_->setText(format("{:.2f}%", percent));
    if (life > 0) return;
    // Both flags are cleared with the boss's life, so they do not carry over to the next boss.
    kGemInspiration.setActive(false);
    kGoldInspiration.setActive(false);
    isBtnOpen(false);
}

void BossBoard::showCooldown(int seconds) { cooldown_->setText(minutesSeconds(seconds)); }

void BossBoard::showEndTime(int seconds) { endTime_->setText(text("B_jssj") + hoursMinutesSeconds(seconds)); }

void BossBoard::showInspiration() {
    // Each bool counts as 0 or 1, so the text is 0%, 10% or 20%.
    const int active = kGemInspiration.isActive() + kGoldInspiration.isActive();
    inspiration_->setText(format("{}%", active * kPercentPerInspiration));
}

void BossBoard::isBtnOpen(bool open) {
    gemButton_->setEnabled(open && !kGemInspiration.isActive());
    goldButton_->setEnabled(open && !kGoldInspiration.isActive());
}

}  // namespace game
