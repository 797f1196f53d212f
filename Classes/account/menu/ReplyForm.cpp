/*
 * Sends the typed text to the service as a reply to the ticket in orderId_; an empty text, or one
 * above kMaxMessageBytes (bytes, not characters), is refused with a message.
 */
#include "Classes/account/menu/ReplyForm.h"

namespace game {

ReplyForm::ReplyForm(MainSceneMenuLayer& menu, std::string orderId) : MenuPage(menu), orderId_(std::move(orderId)) {
    field_ = &addTextField("M_bjhfnr", 344, 0.46f);
    addSendButton("M_fs", 20, [this] { replySend(); }).atFraction(0.5f, 0.1f);
}

void ReplyForm::replySend() {
    const std::string& content = field_->text();
    if (content.empty()) return tell("M_nrbnwk");
    if (content.size() > kMaxMessageBytes) return tell("M_hfnr");
    menu().service().reply(orderId_, content);
}

}  // namespace game
