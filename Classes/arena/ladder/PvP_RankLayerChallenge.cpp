// Challenging an opponent on the ladder, and buying what stands in the way.
#include <algorithm>

#include "Classes/arena/ladder/PvP_RankLayer.h"
#include "Classes/battle/scene/StartBattle.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"

namespace game {
namespace {

// The answers of "downfightcard.php"
constexpr int kRanksChanged = 5;
// These answers are told apart only in UpdateHandlePvPCard. kTooFewGems below is also 5, but it
// belongs to another request, so the two sets must not be mixed.
constexpr int kWonWithoutBattle = 6;
constexpr int kNoRevenge = 7;
constexpr int kNotNow = 9;
// The answer of "buyPVP.php"
constexpr int kTooFewGems = 5;

constexpr int kPriceStep = 2;
constexpr int kHighestChallengePrice = 10;

void goPvP_gamelayer(const std::string& revenge) {
    // The static is set before the battle starts, so that the new battle can already find it.
    GameScene::_revenge = revenge;
    startBattle(BattleMode::Ladder);
}

}  // namespace

// Starts a challenge, or asks for the purchase that it needs first. The missing challenge is
// checked before the cooldown. Only the cooldown question carries the rival along, so only that
// purchase continues into the fight through UpdateBuyPVP.
void PvP_RankLayer::TzBtn(const Json& rival) {
    if (!quietChallenge_) playButtonSound();
    if (challengesLeft_ == 0) return Warning(Purchase::Challenge);
    if (cooldownSeconds_ != 0) return Warning(Purchase::Cooldown, rival);

    const std::string revenge = rival["revenge"].toString();
    // Preloading starts before the request, so both run at the same time. The battle opens through
    // this callback once the gate has also been told, by dataReady, that the opponent has arrived.
    gate_.preload(*this, [revenge] { goPvP_gamelayer(revenge); });
    enemy().id = rival["id"].toString();
    // Retrying is turned off because UpdateHandlePvPCard answers a server failure itself, with a
    // notice.
    post(endpoint::kDownFightCard,
         GenenalUpdate::getRequestData_PvPCard(enemy().id, rival["rank"].toString(), standing_["rank"].toString(),
                                               revenge),
         &PvP_RankLayer::UpdateHandlePvPCard, {.retryOnServerFailure = false});
}

void PvP_RankLayer::UpdateHandlePvPCard(const Reply& reply) {
    if (!isRunning()) return;
    switch (reply.code()) {
        case result::kSuccess:
            enemy().fillFromPlayerReply(reply.value());
            CutomWaitingView::CreateWaitingAction();  // Until the preloader is done too.
            gate_.dataReady();
            break;
        case result::kServerFailed: GeneralMethod::showNotice(reply.unknownCodeMessage()); break;
        case kNoRevenge: GeneralMethod::showNotice(text("P_fhTips")); break;
        case kNotNow: GeneralMethod::showNotice(text("P_fhTips2")); break;
        // The list on screen is out of date in this case, so it is fetched again after the notice.
        case kRanksChanged:
            GeneralMethod::showNotice(text("P_fhTips1"));
            TopBtn();
            break;
        case kWonWithoutBattle: winWithoutBattle(reply); break;
        default: break;
    }
}

// The reply holds the amounts won, which are added to what the player has. This differs from
// UpdateBuyPVP, where the reply holds the new total of gems.
void PvP_RankLayer::winWithoutBattle(const Reply& reply) {
    winBox_ = add(AlertBox::create(), 10);
    winBox_->showPVPwin(this, reply["gold"].toString(), reply["gems"].toString());
    hero().winGold(reply["gold"].toInt());
    hero().winGems(reply["gems"].toInt());
    if (bar_) bar_->refreshGems();
}

// The standing is fetched only when the box closes, so the list behind it does not change while
// the player reads the result.
void PvP_RankLayer::backFromAlertBox() {
    dismiss(winBox_);
    TopBtn();
}

// Purchases

int PvP_RankLayer::priceOf(Purchase purchase) const {
    // Each started minute costs one step: 45 seconds cost 2 gems, and 150 seconds cost 2 * (2 + 1)
    // = 6. The price has no upper limit here.
    if (purchase == Purchase::Cooldown) return kPriceStep * (cooldownSeconds_ / 60 + 1);
    // Each challenge already bought adds a step: the first costs 2, the second 4, the fifth 10.
    // The sixth would come to 12 and is held at 10.
    return std::min(kPriceStep * (challengesBought_ + 1), kHighestChallengePrice);
}

// The price in the question is that of the moment it is asked. The cooldown ticks on while the box
// is open, and buy works the price out again on "yes".
void PvP_RankLayer::Warning(Purchase purchase, const std::optional<Json>& rival) {
    const bool challenge = purchase == Purchase::Challenge;
    ask({.message = format("{}{}{}", text(challenge ? "P_buyTips" : "P_buyTips2"), priceOf(purchase),
                           text(challenge ? "P_buyTips1" : "P_buyTips3")),
         .yes = [this, purchase, rival] { buy(purchase, rival); }});
}

void PvP_RankLayer::buy(Purchase purchase, const std::optional<Json>& rival) {
    // A player with too few gems is offered the shop and nothing is sent to the server.
    if (hero().gems < priceOf(purchase)) {
        const auto goShop = [this] {
            if (owner_) owner_->PVPGoShop();
        };
        return ask({.message = text("P_buyTips4"), .yes = goShop});
    }
    // The server prices a challenge itself, and is always sent the first step.
    const int gems = purchase == Purchase::Challenge ? kPriceStep : priceOf(purchase);
    post(endpoint::kBuyPvp, GenenalUpdate::getRequestData_BuyPvP(static_cast<int>(purchase), gems),
         [this, rival](const Reply& reply) { UpdateBuyPVP(reply, rival); });
}

void PvP_RankLayer::UpdateBuyPVP(const Reply& reply, const std::optional<Json>& rival) {
    if (reply.code() == kTooFewGems) GeneralMethod::showNotice(text("Meg_bscz"));
    if (!reply.succeeded()) return;

    // The gems belong to the player and not to this screen, so they are updated even if the ladder
    // has been left. Everything after the next check touches the screen.
    hero().gems = reply["gems"].toInt();
    if (!isRunning()) return;
    setCooldown(reply["second"].toInt());
    setChallengesLeft(reply["times"].toInt());
    challengesBought_ = reply["buytimes"].toInt();
    if (bar_) bar_->refreshGems();
    // This comes last because TzBtn checks the challenges and the cooldown that were just set. If
    // the reply still had seconds left, TzBtn would ask again instead of fighting.
    if (rival) {
        quietChallenge_ = true;
        TzBtn(*rival);
    }
}

}  // namespace game
