/*
 * Posts a rebirth and sorts the reply by its code: new stats go to the open rebirth screen, a
 * refusal becomes a message, and a lost login leads back to the login scene.
 */
#include "Classes/cards/rebirth/CardRebronReqMana.h"

#include "Classes/cards/rebirth/CardReborn.h"
#include "Classes/hub/home/MainScene.h"

namespace game::CardRebronReqMana {
namespace {

// This endpoint has codes of its own.
constexpr int kTooLittleGold = 1;
constexpr int kNotLoggedIn = -1;
constexpr int kSessionEnded = -2;
constexpr int kWrongCards = -3;

// Shows a box on the main scene while that scene is running, and otherwise falls back to a general
// notice.
void showRefusal(const char* messageKey) {
    MainScene* home = MainScene::shareMainScene();
    if (!home || !home->isRunning()) return GeneralMethod::showNotice(text(messageKey));
    home->add(GeneralMethod::createAlterBox(text(messageKey)), GeneralMethod::kNoticeZ);
}

void UpdateCardRebornComplete(const Reply& reply) {
    switch (reply.code()) {
        case result::kSuccess:
            // "cardNewCost" is not needed: the cost follows from the catalogue and the rebirth count.
            if (CardReborn* screen = CardReborn::shareCardReborn()) {
                screen->updateCardsAfterRebornSuccess(reply["rebornTimes"].toInt(), reply["cardHp"].toInt(),
                                                      reply["cardAtk"].toInt());
            }
            break;
        case kTooLittleGold: showRefusal("B_jbbz"); break;
        case kWrongCards: showRefusal("Msg_hqxxsb"); break;
        case kNotLoggedIn:
        case kSessionEnded: GeneralMethod::backLoginScene(); break;
        // Other codes pass here without a message.
        default: break;
    }
}

}  // namespace

void requestStartReborn(std::string_view cardId, std::string_view materialId) {
    ReplyRules rules = kOwnCodes;
    rules.refreshAwards = true;
    // The handler holds no screen. It looks up the live one when the reply arrives, since the
    // player may have closed it by then.
    post(nullptr, endpoint::kCardReborn, GenenalUpdate::getRequestData_CardReborn(cardId, materialId),
         UpdateCardRebornComplete, rules);
}

}  // namespace game::CardRebronReqMana
