/*
 * Shows a cell for each ticket and opens the tapped one. The cells are tagged from 2000 upwards in
 * the order of tickets_, so tag 2003 leads back to tickets_[3]. That order must not change once
 * the grid is filled. A touch counts as a tap if it ends on a cell and neither the view nor the
 * finger has moved too far.
 */
#include "Classes/account/menu/TicketList.h"

#include "Classes/foundation/ui/Grid.h"

namespace game {
namespace {

constexpr const char* kCellPicture = "menu-msgbg.png";
constexpr int kFirstCellTag = 2000;
/// A finger that ends further above or below its start has dragged.
constexpr int kTapTolerance = 4;
constexpr Colour kYellow{255, 255, 0};

/// Null for a state that the game does not know.
const char* stateKey(const SystemMailData& ticket) {
    switch (ticket.state) {
        case SystemMailData::Waiting: return "M_ddhf";
        case SystemMailData::Answered: return "M_yjhf";
        default: return nullptr;
    }
}

Ptr<Node> cellOf(const SystemMailData& ticket) {
    const auto cell = sprite(kCellPicture);
    const Size line{164 * factor(), 20 * factor()};
    cell->add(boxed(boldLabel(FormartTime(ticket.sendTime, true), 8), line)).atFraction(0.9f, 0.6f);
    cell->add(boxed(boldLabel(FormartTime(ticket.sendTime, false), 8, kYellow), line)).atFraction(0.9f, 0.33f);
    cell->add(boxed(boldLabel(ticket.title, 14), {line.width, 0})).atFraction(0.53f, 0.5f);
    if (const char* key = stateKey(ticket)) cell->add(boldLabel(text(key), 12, kYellow)).atFraction(0.12f, 0.5f);
    return cell;
}

}  // namespace

TicketList::TicketList(MainSceneMenuLayer& menu, std::vector<SystemMailData> tickets)
    : MenuPage(menu), tickets_(std::move(tickets)) {
    std::vector<Ptr<Node>> cells;
    for (const SystemMailData& ticket : tickets_) {
        cells.push_back(cellOf(ticket));
        // A ticket in an unknown state still gets its cell, without a state caption, and the
        // player is told.
        if (!stateKey(ticket)) tell("s_Tips3");
    }
    view_ = &addScrollView(make<Node>(), 0.03f, 0.8f);
    fillGrid(*view_, {.cell = pictureSize(kCellPicture), .gap = {0, 0.1f * unit().height}, .firstTag = kFirstCellTag},
             cells);
}

bool TicketList::touchBegan(const Touch& touch) { return itemAt(*view_, touch.location) != nullptr; }

void TicketList::touchEnded(const Touch& touch) {
    const Node* cell = itemAt(*view_, touch.location);
    // Both heights are cut to whole numbers first: from 100.9 to 105.1 counts as 5 and is a drag,
    // though the finger moved 4.2.
    const int travel = std::abs(static_cast<int>(touch.location.y) - static_cast<int>(touch.start.y));
    if (!cell || view_->touchHasMoved() || travel > kTapTolerance) return;
    menu().service().read(tickets_[cell->tag() - kFirstCellTag]);
}

}  // namespace game
