/*
 * Fetches the player's mails and shows them in a scrolling table. refreshMsgList() drops the old
 * table and mails and asks for the list anew; the reply fills mails_, and the table's callbacks
 * then read from it by index for as long as the table is shown. A tapped row ends in readfEvent(),
 * which hands the mail to the owner.
 */
#include "Classes/social/mail/EMailList.h"

#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/social/mail/MessageItem.h"
#include "engine/widgets/TableView.h"

namespace game {

void EMailList::init(EMailListLayerDeletage* owner) {
    owner_ = weakOwner(owner);
    refreshMsgList();
}

void EMailList::refreshMsgList() {
    // The table goes before the mails, because its callbacks index into mails_.
    dismiss(table_);
    mails_.clear();
    request(Request::List, {}, {}, [this](const Reply& reply) { UpdateHandleMessageComplete_List(reply); });
}

void EMailList::UpdateHandleMessageComplete_List(const Reply& reply) {
    // After a failed reply there is no table until a later refresh succeeds.
    if (!reply.succeeded()) return;
    for (const Json& entry : reply["Message"].items()) mails_.push_back(make<MessageData>(entry));
    showMessageList();
}

void EMailList::showMessageList() {
    constexpr int kPriority = -129;
    const TableView::Source rows{
        .cellSize = MessageItem::size(),
        .count = [this] { return static_cast<int>(mails_.size()); },
        .fill =
            [this](Node& cell, int index) {
                const MessageData& mail = *mails_[static_cast<std::size_t>(index)];
                // The tag lets `highlighted` find the row in its cell again. Despite its name,
                // colour::pressed is the tint of a row at rest; a touched row turns white.
                cell.add(MessageItem::getItem(mail)).centred().tag(index).colour(colour::pressed);
            },
        .tapped = [this](Node&, int index) { readfEvent(index); },
        .highlighted =
            [](Node& cell, int index, bool pressed) {
                if (Node* row = cell.childByTag(index)) row->setColour(pressed ? colour::white : colour::pressed);
            },
    };
    auto table = make<TableView>(Size(rows.cellSize.width, 0.8f * visible().size.height), rows);
    table->setTouchPriority(kPriority);
    dismiss(table_);
    table_ = add(table).at(2 * unit().width, 0.08f * unit().height).get();
    EdgeFade::on(*table, EdgeFade::kOnHall);
    // An empty mailbox shows a letter where the mail will be.
    dismiss(noneMark_);
    if (mails_.empty()) noneMark_ = add(sprite("mail-none.png")).at(table_->bounds().centre());
}

void EMailList::readfEvent(int index) {
    // A tap past the end is ignored: with three mails, index 3 fails the test.
    if (owner_ && index < std::ssize(mails_)) owner_->GoReadMail(mails_[static_cast<std::size_t>(index)]);
}

}  // namespace game
