/*
 * Shows the five buttons as a table and turns a tap into a call on the owner. While a tutorial
 * step is due, one row stays enabled and the others ignore touches. Rebirth and sale also have
 * entry conditions, which are checked at the tap, so their buttons look open and a player who
 * falls short gets a notice.
 */
#include "Classes/cards/menu/CardMenuLayer.h"

#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/hub/tutorial/TutorialDue.h"
#include "engine/widgets/TableView.h"

namespace game {
namespace {

// In the order of Row, since a table index is cast straight to a Row. A new row needs an entry in
// both.
constexpr const char* kCaptions[] = {"L_kpbj", "L_kpsj", "L_kppy", "L_kpzs", "L_kpcs"};
constexpr int kButtonTag = 10;

constexpr int kSaleLevel = 10;
// Either of these opens rebirth.
constexpr int kRebirthStage = 61;
constexpr int kRebirthVipLevel = 6;

}  // namespace

void CardMenuLayer::init(CardMenuLayerDelegate* owner) {
    owner_ = weakOwner(owner);
    add(sprite("PUB-Bg3.png")).at(visible().centre()).scale(PointConversion::iPadScale());
    // Must precede the table, whose cells ask isEnabled for their picture.
    onlyRow_ = rowForTutorial();
    initTableView();
}

// The first step that applies wins, so the order of the tests is the order of precedence.
std::optional<CardMenuLayer::Row> CardMenuLayer::rowForTutorial() {
    using namespace tutorial;
    if (!done(kDeckAtLevel1) && hero().taskNum == 2) return Row::Edit;
    if (isDue(kDeckAtLevel3, 3) || isDue(kDeckAtLevel5, 5)) return Row::Edit;
    if (isDue(kCardUpgrade, 6)) return Row::Upgrade;
    if (isDue(kDeckAtLevel10, 10)) {
        // This makes the lookup more than a query: it also marks the upgrade step when the level
        // 10 deck step is due.
        mark(kCardUpgrade);
        return Row::Edit;
    }
    if (!done(kTraining) && hero().guide == 0 && done(kDeckAtLevel10) && done(kTower)) return Row::Training;
    return std::nullopt;
}

void CardMenuLayer::initTableView() {
    const Size cell = pictureSize("sec2-BN.png");
    TableView::Source rows{
        .cellSize = cell,
        .count = [] { return static_cast<int>(std::size(kCaptions)); },
        .fill = [this](Node& row, int index) { initBt(row, index); },
        .tapped =
            [this](Node&, int index) {
                // The table reports taps on disabled rows too, so they are turned away here.
                if (isEnabled(index)) buttonIsPressed(static_cast<Row>(index));
            },
        .highlighted =
            [this](Node& row, int index, bool pressed) {
                if (isEnabled(index)) row.childByTag(kButtonTag)->setColour(pressed ? colour::pressed : colour::white);
            },
    };
    TableView& table = *add(make<TableView>(Size(cell.width, visible().height()), std::move(rows)))
                            .at(visible().centre().x - cell.width / 2, visible().bottom());
    EdgeFade::on(table, EdgeFade::kOnHall);
}

void CardMenuLayer::initBt(Node& cell, int index) const {
    Sprite& picture =
        *cell.add(sprite(isEnabled(index) ? "sec2-BN.png" : "sec2-BN-off.png"), 0, kButtonTag).anchor(0, 0);
    addCaption(picture, boldLabel(text(kCaptions[index]), {26, 22}));
}

void CardMenuLayer::buttonIsPressed(Row row) {
    playButtonSound();
    if (!owner_) return;
    switch (row) {
        case Row::Edit: return owner_->addCardEdit();
        case Row::Upgrade: return owner_->addCardUp();
        case Row::Training: return owner_->addCardRoome();
        case Row::Rebirth:
            // Either condition is enough: taskNum 40 with VIP level 6 gets in, while taskNum 60
            // with VIP level 5 gets the notice.
            if (hero().taskNum >= kRebirthStage || hero().vipLevel >= kRebirthVipLevel) return owner_->addCardReborn();
            return GeneralMethod::showNotice(text("Msg_tgsjmrhkf_1"));
        case Row::Sale:
            if (hero().level >= kSaleLevel) return owner_->addCardSell();
            return GeneralMethod::showNotice(text("levelLimit10"));
    }
}

}  // namespace game
