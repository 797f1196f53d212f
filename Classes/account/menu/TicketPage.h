// One ticket's conversation, with the buttons that rate and answer it.
#pragma once

#include "Classes/account/menu/MenuPage.h"

namespace game {

class TicketPage : public MenuPage {
public:
    TicketPage(MainSceneMenuLayer& menu, SystemMailData ticket, const std::vector<ComplaintRecordData>& conversation);

private:
    void addHeader();
    void addConversation(const std::vector<ComplaintRecordData>& conversation);
    void addRatingButton(const char* captionKey, float x, Rating rating);

    SystemMailData ticket_;
};

}  // namespace game
