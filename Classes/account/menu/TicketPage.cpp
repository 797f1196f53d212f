/*
 * Builds a ticket's page: the header, the scrolling conversation, two rating buttons and the reply
 * button. The conversation is read while the page is built and not kept, unlike the ticket. A
 * rating goes out after the player has confirmed it; the reply button opens a ReplyForm for the
 * same order id.
 */
#include "Classes/account/menu/TicketPage.h"

#include "Classes/account/menu/ReplyForm.h"

namespace game {

TicketPage::TicketPage(MainSceneMenuLayer& menu, SystemMailData ticket,
                       const std::vector<ComplaintRecordData>& conversation)
    : MenuPage(menu), ticket_(std::move(ticket)) {
    addHeader();
    addConversation(conversation);
    addRatingButton("M_my", 0.21f, Rating::Satisfied);
    addRatingButton("M_bmy", 0.49f, Rating::NotSatisfied);
    // The callback carries its own copy of the order id and so does not reach into this page.
    const auto reply = twoPictureButton("levelup-BN.png", "levelup-BN-off.png",
                                        [&menu, orderId = ticket_.orderId] { menu.show<ReplyForm>(orderId); });
    addCaption(*reply, boldLabel(text("M_hf"), 20, colour::ink));
    buttons().add(reply).atFraction(0.78f, 0.07f);
}

void TicketPage::addHeader() {
    add(fitted(boldLabel(ticket_.title, 20, colour::black), 0.85f * width())).atFraction(0.5f, 0.79f);
    add(sprite("main-menuB-LINE.png")).atFraction(0.5f, 0.74f);
    add(boldLabel(text("M_pj"), 16, kCaptionColour)).anchor(0, 0.5f).at(40, 0.15f * height());
    add(boldLabel(text("M_gdh") + ticket_.orderId, 12, kCaptionColour)).anchor(1, 0.5f).atFraction(0.85f, 0.18f);
}

void TicketPage::addConversation(const std::vector<ComplaintRecordData>& conversation) {
    const auto layer = make<Node>();
    const float layerWidth = 0.85f * width();
    float top = 0;
    // Puts a label's lower edge at top and raises top by its height. With heights 20, 50 and 25,
    // the time lies at 0, the content at 20, the sender at 70, and the next message starts at 95.
    const auto stack = [&](const Ptr<Label>& label, float x) {
        layer->add(label).anchor(0, 0).at(x, top);
        top += label->height();
    };
    // From the bottom up, so the newest message comes first.
    for (auto message = conversation.rbegin(); message != conversation.rend(); ++message) {
        stack(boldLabel(message->sendTime, 14, colour::black), layerWidth / 2);
        stack(boxed(boldLabel(message->content, 20, colour::black), {messageWidth(), 0}, Align::Left), 0);
        stack(message->fromStaff ? boldLabel(text("M_yxkf"), 20, colour::pureRed)
                                 : boldLabel(text("M_ns"), 20, colour::black),
              0);
    }
    // The height is known only after the last label, and is set before the scroll view takes the
    // layer.
    layer->setSize({layerWidth, top});

    ScrollView& view = addScrollView(layer, 0.2f, 0.51f);
    // Zero gives the slide a fixed start.
    view.setOffset({0, 0});
    view.slideTo({0, view.minOffset().y});
}

void TicketPage::addRatingButton(const char* captionKey, float x, Rating rating) {
    const auto rate = [&service = menu().service(), orderId = ticket_.orderId, rating] {
        service.rate(orderId, rating);
    };
    const auto item =
        silentButton("login-BN-MAN1.png", [this, rate] { menu().ask({.message = text("Msg_GMEnd"), .yes = rate}); });
    // Centred at 0.7 and at most 0.52 of the width, the caption ends by 0.96.
    item->add(fitted(boldLabel(text(captionKey), {18, 10}), 0.52f * item->width()), 1).atFraction(0.7f, 0.5f);
    buttons().add(item).atFraction(x, 0.07f);
}

}  // namespace game
