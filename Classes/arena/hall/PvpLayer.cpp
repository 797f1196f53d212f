/*
 * Offers the modes as a column of buttons and clears the way into the arena. The ladder's button
 * only informs the owner. The arena's button checks the level and asks for the arena's state, and
 * the reply leads to a waiting time, to the arena itself or to the settling of a finished season.
 * After settling, the state is requested again, so the player gets in without another tap.
 */
#include "Classes/arena/hall/PvpLayer.h"

#include <algorithm>

#include "Classes/arena/common/PvpWidgets.h"
#include "Classes/arena/hall/PvPScene.h"
#include "Classes/arena/result/ArenaOverManager.h"
#include "Classes/arena/season/ArenaState.h"

namespace game {
namespace {

constexpr int kArenaLevel = 10;
constexpr int kSettleSeason = 3;  // The request type of "arenaOver_.php", and its answer:
constexpr int kSeasonSettled = 6;

}  // namespace

PvpLayer::PvpLayer(PvpLayerDeletage* owner) : Screen(2), owner_(weakOwner(owner)) {
    Menu& menu = addMenu(*this, 1);
    Point top = visible().at(0.5f, 1);
    const auto addMode = [&](const Asset& picture, const char* key, Callback tapped) {
        const auto item =
            twoPictureButton(picture, "sec2-BN-off.png", boldLabel(text(key), {26, 22}), std::move(tapped));
        // The buttons hang by their top edges. From 800, with a unit of 50 and buttons 100 high,
        // they start at 780, 660 and 540.
        top.y -= 0.4f * unit().height;
        menu.add(item).anchor(0.5f, 1).at(top);
        top.y -= item->height();
    };
    addMode("sec2-BN.png", "P_tianti", [this] { goRankLayer(); });
    addMode("sec2-BN.png", "P_jdc", [this] { goArenaLayer(); });
    addMode("sec2-BN-off.png", "P_jtz", {});
}

void PvpLayer::goRankLayer() {
    playButtonSound();
    if (owner_) owner_->addPVPTop();
}

void PvpLayer::goArenaLayer() {
    // Level 9 gets the message and no sound; level 10 goes on.
    if (hero().level < kArenaLevel) return tell(text("Msg_yxdjd"));
    playButtonSound();
    requestArenaState();
}

void PvpLayer::requestArenaState() {
    postArenaRequest(this, ArenaRequest::State, [this](const Reply& reply) { UpdateArenaInfoGetComplete(reply); });
}

void PvpLayer::UpdateArenaInfoGetComplete(const Reply& reply) {
    switch (arenaResult(reply)) {
        case ArenaResult::Closed: {
            // A nextTime of 150 gives 2 minutes. One of 30 would give 0, which is raised to 1.
            const int minutes = std::max(reply["nextTime"].toInt() / 60, 1);
            tell(format("{}:{}{}", text("P_jlxc"), minutes, text("P_fz")));
            break;
        }
        case ArenaResult::State:
            // gotoArenaLayer removes all children of the scene, this menu among them, so nothing
            // may use the menu's members afterwards.
            if (PvPScene* scene = PvPScene::sharePvPScene()) scene->gotoArenaLayer(takeArenaState(reply), true);
            break;
        case ArenaResult::SeasonOver:
            post(endpoint::kArenaOver, GenenalUpdate::getRequestData_AernaOver(kSettleSeason, 0),
                 &PvpLayer::UpdateArenaOverGetComplete, kOwnCodes);
            break;
        default: break;
    }
}

void PvpLayer::UpdateArenaOverGetComplete(const Reply& reply) {
    // Any other code ends the attempt here, without awards and without a new request.
    if (reply.code() != kSeasonSettled) return;
    ArenaOverManager::getAwardArray(reply.value());
    requestArenaState();
}

}  // namespace game
