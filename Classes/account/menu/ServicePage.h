// The first page of the customer-service tab: write a complaint, or see the tickets.
#pragma once

#include "Classes/account/menu/MenuPage.h"

namespace game {

class ServicePage : public MenuPage {
public:
    ServicePage(MainSceneMenuLayer& menu, bool hasAnswers);
};

}  // namespace game
