/*
 * Plays the game by touches, one decision per pass, until a goal holds. In each pass playUntil()
 * takes a look, closes a popup if one is on top, else obeys the guide, else makes the screen's own
 * next move. These steps judge by inSight_, a snapshot that goes stale with waits and touches
 * until look() renews it. What he does passes through announce(), which feeds both beforeMove and
 * the list of moves by which playUntil() notices that he is stuck.
 */
#include "tests/journey/Newcomer.h"

#include <algorithm>
#include <span>

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/ui/Layout.h"
#include "Classes/foundation/ui/MessageBox.h"
#include "Classes/hub/HubCodes.h"
#include "engine/core/Text.h"
#include "tests/support/PointingHand.h"

namespace journey {

using namespace game;
using support::Stuck;

namespace {

constexpr int kTowerLevel = 10;
constexpr int kMostMoves = 500;
constexpr int kMostRepeats = 8;
// Bounds three things: passes without a move in playUntil(), taps in readStory() and seconds in
// fight().
constexpr int kMostWaits = 600;
constexpr int kMovesReported = 12;

constexpr const char* kBubble = "NF-Gtextbg.png";
constexpr const char* kCloseButton = "main-HUO-closeBN.png";

/// Of several in sight, the first lies on top.
constexpr std::pair<std::string_view, std::string_view> kScreens[] = {
    {"CardInfo", "card"},
    {"WeiBoShareView", "share"},
    {"VipAcvityLayer", "news"},
    {"LevelUpPanel", "level"},
    {"EqInfoLayer", "material"},
    {"ShowCard", "reveal"},
    {"DialogueNpc", "story"},
    {"StageTable", "stages"},
    {"GameOver", "result"},
    {"GameLayer", "battle"},
    {"ShopLayer", "shop"},
    {"NewAwardLayer", "awards"},
    {"EditMyCard", "deck"},
    {"CardUpdate", "upgrade"},
    {"CardsCultureNewLayer", "training"},
    {"CardMenuLayer", "cards"},
    {"userInfo", "wear"},
    {"EquipmentUpLayer", "forge"},
    {"EquipmentLayer", "making"},
    {"EquipmentMenuLayer", "equipment"},
    {"ChallengeLayer", "tower"},
    {"MapLayer", "map"},
    {"MapMenuLayer", "world"},
    {"MainLayer", "home"},
    {"LoginScene", "login"},
};

/// No hand leads there: he has read that it opens at this level.
bool wantsTower() { return hero().level >= kTowerLevel && !hasFinishedTutorial(); }

}  // namespace

bool hasFinishedTutorial() { return hero().guide == 1 && tutorial::done(tutorial::kTraining); }

std::string Newcomer::Move::name() const { return format("{}-{}-{}", level, screen, action); }

// Looking

void Newcomer::look() {
    inSight_.clear();
    for (const Node* node : support::nodesInSight()) {
        // A node with a picture is entered under the picture's name alone, so shows() finds only
        // nodes without one by their class.
        const std::string_view picture = support::pictureOf(*node);
        inSight_.insert(picture.empty() ? support::className(typeid(*node)) : std::string(picture));
    }
}

std::string Newcomer::screen() const {
    if (MessageBox::shown()) return "box";
    // The order of kScreens decides: with DialogueNpc and GameLayer both in sight the answer is
    // "story", not "battle". The message box is asked about live, the rest comes from the
    // snapshot.
    for (const auto& [className, name] : kScreens) {
        if (shows(className)) return std::string(name);
    }
    return "other";
}

// Renews the snapshot, so a caller can go straight on to shows() or closePopup().
bool Newcomer::isOn(std::string_view name) {
    look();
    return screen() == name;
}

void Newcomer::announce(std::string action) {
    // The prologue's battle lends him a level.
    const Move move{hero().taskNum <= 1 ? 1 : hero().level, screen(), std::move(action)};
    moves_.push_back(move.name());
    log("Newcomer: {}", move.name());
    if (beforeMove) beforeMove(move);
}

// Deciding

void Newcomer::playUntil(const std::function<bool()>& goal, std::string_view what) {
    // moves_ outlives the call, so the limit on moves is counted from here.
    const std::size_t first = moves_.size();
    for (int waits = 0; !goal();) {
        const std::size_t before = moves_.size();
        look();
        if (!closePopup() && !followGuide()) goOn();
        player_.wait(0.5);

        // A pass that announced nothing counts as a wait, and a single move sets the count back to
        // 0. He gives up at the 601st idle pass in a row.
        waits = moves_.size() == before ? waits + 1 : 0;
        // Clamped, because a span of 3 moves has no last 8. With fewer than 8 moves the count
        // below cannot reach 8, so a short list is not taken for repeating.
        const auto last = [this](int count) { return std::span(moves_).last(std::min<int>(count, moves_.size())); };
        // The names carry level and screen, so the same action counts as repeated only while both
        // stay the same.
        const bool repeating = !moves_.empty() && std::ranges::count(last(kMostRepeats), moves_.back()) == kMostRepeats;
        if (repeating || waits > kMostWaits || moves_.size() - first > kMostMoves) {
            const auto latest = last(kMovesReported);
            throw Stuck(format("the newcomer does not reach {}; his last moves: {}", what,
                               join(std::vector(latest.begin(), latest.end()), " ")));
        }
    }
}

// Returns true when it dealt with a popup, which ends the pass. It relies on the caller's look().
bool Newcomer::closePopup() {
    const std::string top = screen();
    if (top == "box") {
        announce("confirm");
        player_.tapText("L_define");
    } else if (top == "share" || top == "news") {
        announce("close");
        player_.tap(player_.picture(kCloseButton));
    } else if (top == "card" || top == "material") {
        announce("close");
        player_.tap(visible().at(0.02f, 0.95f));
    } else if (top == "level" || top == "reveal") {
        const support::Query popup = player_.ofClass(top == "level" ? "LevelUpPanel" : "ShowCard");
        const support::Query back = player_.text("L_back").in(popup);
        // The move is announced only once the button is there and has had time to settle, so
        // beforeMove is not told while the popup is still arriving.
        player_.until(back);
        player_.wait(2);
        announce("close");
        player_.tap(back);
        // Otherwise the next look could find the same popup and close it again.
        player_.untilGone(popup);
    } else {
        return false;
    }
    return true;
}

// True means that the guide has the turn, even if nothing was touched: a bubble without a hand, or
// a hand that went away while it was watched, keeps goOn() from being asked.
bool Newcomer::followGuide() {
    if (shows(kBubble)) listen();
    // In battle a hand can show while the opponent is still at play.
    if (screen() == "battle" && support::seesHand(player_)) player_.wait(6);
    if (!support::seesHand(player_)) return shows(kBubble);

    const support::Gesture gesture = support::watchHand(player_);
    look();
    // What he did last may have had its effect only now.
    if (closePopup() || !support::seesHand(player_)) return true;
    announce(gesture.isTap() ? "tap" : "drag");
    support::imitate(player_, gesture);
    return true;
}

void Newcomer::goOn() {
    const std::string top = screen();
    // Allows one card for each visit to the deck: the flag falls when goOn() meets another screen.
    if (top != "deck") cardAdded_ = false;

    if (top == "login") {
        announce("start");
        player_.tapText("L_starGame");
    } else if (top == "home") {
        announce("map");
        tapRow("map-02");
    } else if (top == "world") {
        announce("enter");
        player_.tapText(wantsTower() ? "L_mst" : "L_bozz");
    } else if (top == "map" && !wantsTower()) {
        announce("chapter");
        player_.tap(player_.ofClass("MenuItem").with(player_.picture("mapBN-on-light2.png")));
    } else if (top == "stages") {
        chooseStage();
    } else if (top == "story") {
        readStory();
    } else if (top == "battle") {
        fight();
    } else if (top == "awards" && player_.sees(claimButton())) {
        announce("claim");
        player_.tap(claimButton());
    } else if (top == "deck" && !cardAdded_) {
        addCardToDeck();
    } else if (shows("SceneFrameViewLayer")) {
        // Also reached from the map when he wants the tower, from awards with nothing to claim and
        // from a deck that has had its card.
        goBack();
    }
}

// Doing

void Newcomer::listen() {
    const support::Query bubble = player_.picture(kBubble);
    std::string words;
    // The typing is over when a few more characters' time adds none.
    while (player_.sees(bubble)) {
        std::string typed = bubble.text();
        // For nothing but blanks find_last_not_of() returns npos, and npos + 1 is 0, so the whole
        // text is erased.
        typed.erase(typed.find_last_not_of(' ') + 1);
        // exchange() stores the new text and returns the old one: after reading "He", "Hello" and
        // "Hello" the loop ends at the third.
        if (std::exchange(words, typed) == typed) break;
        player_.wait(0.2);
    }
    // A bubble that stays with the same words is announced once. Later passes then count as waits
    // and not as repeats.
    if (player_.sees(bubble) && std::exchange(lastHeard_, words) != words) announce("listen");
}

void Newcomer::readStory() {
    player_.wait(1.5);
    announce("read");
    // However many taps the story takes, they are one announced move, so a long story does not
    // look like repeating.
    for (int taps = 0; taps < kMostWaits && player_.sees(player_.ofClass("DialogueNpc")); ++taps) {
        player_.tap(visible().at(0.5f, 0.15f));
        player_.wait(0.1);
    }
}

// Takes the first of two buttons that is in sight and enabled; with neither, no move is announced
// and the pass counts as a wait. While he watches, isOn() renews the snapshot that shows() reads,
// so it has to come first in the condition.
void Newcomer::fight() {
    for (const char* key : {"L_szsj", "L_zdzd"}) {
        const support::Query button = player_.text(key);
        if (!player_.sees(button) || !button.enabled()) continue;
        announce("auto");
        player_.tap(button);
        // A guide may still have something to say, so he keeps half an eye on the board.
        for (int seconds = 0; seconds < kMostWaits && isOn("battle") && !shows("HelpLayer"); ++seconds) player_.skip(1);
        return;
    }
}

void Newcomer::chooseStage() {
    // With the table closed, later passes go back from the map and choose L_mst on the world
    // screen.
    if (wantsTower()) {
        announce("close");
        return player_.tapPicture(kCloseButton);
    }
    announce("stage");
    player_.tap(player_.scrollTo(player_.picture("*BN_on.png").in(player_.ofClass("StageTable"))));
    player_.wait(0.5);
    if (player_.seesPicture("selectH-easy-on.png")) player_.tapPicture("selectH-easy-on.png");
}

// Disabled items do not match, so when nothing can be claimed goOn() passes on to goBack(). The
// cast rests on the<MenuItem>() choosing the nodes.
support::Query Newcomer::claimButton() const {
    return player_.the<MenuItem>().with(player_.text("F_lq")).where([](Node& item) {
        return static_cast<MenuItem&>(item).isEnabled();
    });
}

void Newcomer::addCardToDeck() {
    announce("add");
    player_.drag(visible().at(0.1f, 0.2f), visible().at(0.4f, 0.6f));
    cardAdded_ = true;
}

void Newcomer::goBack() {
    // An animation may still be playing, after which the guide goes on.
    player_.wait(3);
    look();
    // Whatever the wait brought up goes first, so a call can end without a step back.
    if (closePopup() || followGuide()) return;
    announce("back");
    tapRow("back-14");
}

// For "map-02" the picture is "MBN-map-02.png". The row is looked for in the column of
// SceneFrameViewLayer, which has to be there.
void Newcomer::tapRow(std::string_view art) {
    const support::Query column = player_.ofClass("TableView").in(player_.ofClass("SceneFrameViewLayer"));
    player_.tap(player_.scrollTo(player_.picture(format("MBN-{}.png", art)), column));
    player_.wait(0.4);
}

// A round closes one popup or calls goBack(), which may spend it on the guide instead. If 8 rounds
// do not bring him home, it throws.
void Newcomer::goHome() {
    for (int moves = 0; !isOn("home"); ++moves) {
        if (moves == kMostRepeats) throw Stuck("the newcomer finds no way home");
        if (!closePopup()) goBack();
        player_.wait(0.5);
    }
}

}  // namespace journey
