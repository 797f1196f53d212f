// What the campaign's tests share: a player at some point of the road, and the way to its screens.
#pragma once

#include "Classes/adventure/stages/Campaign.h"
#include "Classes/adventure/story/DialogueNpc.h"
#include "Classes/battle/scene/GameScene.h"
#include "engine/core/PropertyList.h"
#include "tests/hub/HubTest.h"

namespace game {

class CampaignTest : public HubTest {
protected:
    /// Logs in with this progress and opens the map-set menu.
    void startAtMenu(std::array<int, 3> progress) {
        arrange([=](realm::Player& me) { me.nextStage = progress; });
        startAtHome();
        settings().setInt(tutorial::kDeckNoticeLevel, deckNoticeLevel);
        tapRow("map-02");
    }
    void startAtMap(std::array<int, 3> progress) {
        startAtMenu(progress);
        player.tapText(progress[0] > 60 ? "L_xlzz" : "L_bozz");
    }
    void makeVip(int level) {
        arrange([=](realm::Player& me) { me.vipPoints = realm::vipBenefitsAt(level).points; });
    }

    /// Where the tutorial points.
    void openFirstChapter() { player.tap({220, 420}); }
    support::Query stage(int number) {
        for (const Chapter& chapter : loadChapters(hero().mapSet)) {
            for (const mapData& each : chapter) {
                if (each.number == number)
                    return player.scrollTo(player.label(each.name), player.ofClass("StageTable"));
            }
        }
        throw support::Stuck("no such stage");
    }
    /// Where the first map set's chapter captions stand, in the game's language.
    std::vector<Rect> chapterCaptions() {
        const Json layouts = loadPropertyList("MapBtn_1.plist")["Map_1"];
        std::vector<Rect> bounds;
        for (int chapter = 1; chapter <= layouts.size(); ++chapter) {
            bounds.push_back(player.label(localName(layouts[format("bigBtn_{}", chapter)]))->worldBounds());
        }
        return bounds;
    }
    void tapSweep(int number) { player.tap(player.text("Msg_M_Lz").near(stage(number))); }
    void chooseDifficulty(std::string_view key) {
        player.wait(0.5);
        player.tapText(key);
    }

    void tapDialogue() { player.tap({568, 90}); }
    /// Lets the line be typed out.
    void completeLine() {
        player.wait(0.3);
        tapDialogue();
        player.wait(0.3);
    }
    void readDialogue() {
        player.until(
            [this] {
                if (player.sees<DialogueNpc>()) tapDialogue();
                return !player.sees<DialogueNpc>();
            },
            "the dialogue's end");
    }

    int deckNoticeLevel = realm::kMaxPlayerLevel;
};

}  // namespace game
