/*
 * Offers two choices that call the menu's service, one for a new complaint and one for the
 * tickets; with hasAnswers set, the second carries a small picture at its corner.
 */
#include "Classes/account/menu/ServicePage.h"

namespace game {

ServicePage::ServicePage(MainSceneMenuLayer& menu, bool hasAnswers) : MenuPage(menu) {
    addChoice("M_wjss", 20, [&menu] { menu.service().playerComplaint(); }).atFraction(0.5f, 0.76f);
    MenuItem& tickets = *addChoice("M_sshf", 20, [&menu] { menu.service().systemMail(); }).atFraction(0.5f, 0.6f);
    if (hasAnswers) tickets.add(sprite("menu-answered.png"), 2).atFraction(0.98f, 0.9f).scale(1.2f);
    addEmblemUnderChoices("menu-service-crest.png");
}

}  // namespace game
