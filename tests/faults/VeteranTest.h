// A player who owns something for every screen, and the ways from the home screen into each scene.
#pragma once

#include "Classes/adventure/story/DialogueNpc.h"
#include "realm/adventure/Tower.h"
#include "tests/faults/WayOut.h"
#include "tests/social/friends/FriendsTest.h"

namespace game {

class VeteranTest : public FriendsTest {
protected:
    // Catalogue ids.
    static constexpr int kLeader = 40;
    static constexpr int kSpare = 9;
    static constexpr int kRipe = 19;
    static constexpr int kHelm = 1;
    static constexpr int kSword = 4;
    static constexpr int kLongestBattle = 600;

    /// With gold and gems to spare, the friend Ann, her gifts, and a request from Bran.
    void beVeteran() {
        hold({{kLeader, 4}, {76, 6}, 114, 20, 2, 3}, {kSpare, {kRipe, 10}, {kRipe, 10}, 54, 1, kExperienceCard});
        arrange([](realm::Player& me) {
            me.nextStage = {61, 21, 12};
            me.vipPoints = realm::vipBenefitsAt(5).points;
            me.setBalance(realm::Currency::Gold, 5'000'000);
            me.setBalance(realm::Currency::Gems, 20'000);
            me.setBalance(realm::Currency::Stone, 500);
            me.equipment.clear();
            me.drawings.clear();
            me.addEquipment(kHelm);
            me.addEquipment(kSword);
            me.addDrawing(kHelm);
            for (int kind = 1; kind <= 4; ++kind) me.addMaterial({kind, 20});
            for (int kind = 1; kind <= 3; ++kind) me.addTrainingItem({kind, 20});
            for (int floor = 1; floor <= 6; ++floor) realm::finishFloor(me, floor);
            me.report(realm::Event::StageWon, {.amount = 5});
        });
        const realm::Id ann = befriend({.name = "Ann", .points = 310, .lends = 41, .occasion = 12});
        receive(ann, {realm::GiftType::Gift, realm::GiftType::Blessing});
        beAskedBy("Bran");
    }

    /// On the client alone, and until the next login.
    static void makeBattlesShort() {
        for (const Ptr<Card>& card : hero().deck) card->setStats(500'000, 500'000);
    }

    /// A row of the frame bar, and then the button with this caption.
    void go(std::string_view rowArt, std::string_view captionKey = {}) {
        tapRow(rowArt);
        if (!captionKey.empty()) player.tapText(captionKey);
        player.wait(0.4);
    }
    void tapIcon(std::string_view picture) {
        player.tapPicture(picture);
        player.wait(0.4);
    }

    void openStageList() {
        go("map-02", "L_bozz");
        if (player.seesText("Msg_kcjs")) player.tapText("L_qx");
        tapIcon("chapter-1.png");
    }
    void enterStage() {
        openStageList();
        player.tap(player.scrollTo(player.label(loadChapters(hero().mapSet).front().back().name),
                                   player.ofClass("StageTable")));
        player.wait(0.5);
        player.tapText("L_ptms");
    }
    void challengeRival() {
        go("pub-04", "P_tianti");
        player.tap(player.picture("pvp-Fbn.png").nth(0));
    }
    void enterArenaFight() {
        go("pub-04", "P_jdc");
        tapRow("PVP-23");
        player.tapText("P_mrmf");
    }
    /// Lets the battle play itself, until `isOver`.
    void finishBattle(const std::function<bool()>& isOver) {
        for (int second = 0; !isOver(); ++second) {
            if (second == kLongestBattle) throw support::Stuck("the battle does not end");
            support::hurryBattle(player);
            player.skip(1);
        }
    }
};

}  // namespace game
