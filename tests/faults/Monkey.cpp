/*
 * Drives the game with random gestures, weighted by a table and drawn from one seeded generator.
 * Each event performs one deed, counts down a spell of late replies, restarts a game that has
 * ended and then checks whether the screen still changes. Most gestures get their target from a
 * shared chooser, which remembers by look what was chosen before and leans towards the neglected.
 * Since all draws come from one sequence, adding, removing or reordering a draw changes what a
 * given seed plays.
 */
#include "tests/faults/Monkey.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "tests/faults/WayOut.h"

namespace support {

using namespace engine;

namespace {

constexpr int kEventsBeforeSuspicion = 250;
constexpr int kTopmost = 8;

constexpr const char* kWords[] = {"Ann",
                                  "Tester",
                                  "secret1\n",
                                  "ann@example.org\n",
                                  "welcome1",
                                  "0",
                                  "-1",
                                  "\n",
                                  "\b\b\b",
                                  " ",
                                  "99999999999999\n",
                                  "%s{}&a=\"'",
                                  "谢谢",
                                  "Спасибо\n",
                                  "a very long line of words that goes on and on until it fits into no input at all"};

// Joins the pictures and texts of a node and its descendants, parent first. Nodes that look alike
// share a name, and so a count in timesChosen_, which still holds after a screen is built anew.
std::string nameOf(const Node& node) {
    std::string name(pictureOf(node));
    if (const std::string* text = textOf(node)) name += *text;
    for (const Ptr<Node>& child : node.children()) name += nameOf(*child);
    return name;
}

}  // namespace

void Monkey::play(int events) {
    for (int event = 0; event < events; ++event) {
        ++eventsPlayed_;
        act();
        // The event that starts the spell is counted too: with slowEvents_ at 3, replies are held
        // through the next two events and released at the end of the second.
        if (slowEvents_ > 0 && --slowEvents_ == 0) player_.releaseReplies();
        if (director().hasEnded()) restart();
        if (chance(10)) director().buildDrawList();
        // A screen that waits for a held reply may rightly stay the same, so it is not judged
        // during a slow spell.
        if (slowEvents_ == 0) watchForDeadEnd();
    }
    player_.releaseReplies();
}

void Monkey::touch(int taps) {
    for (int i = 0; i < taps; ++i) chance(50) ? tapButton() : tapThing();
}

void Monkey::act() {
    // The weights add up to 1000, so each roll finds a deed. A roll of 400 less 340 leaves 60, and
    // less 170 falls below zero: tapRow. A new deed must take its share from the others.
    static constexpr struct {
        int perThousand;
        void (Monkey::*deed)();
    } kDeeds[] = {{340, &Monkey::tapButton},     {170, &Monkey::tapRow},  {120, &Monkey::tapThing},
                  {40, &Monkey::tapAnywhere},    {40, &Monkey::drag},     {120, &Monkey::carry},
                  {15, &Monkey::back},           {110, &Monkey::wait},    {15, &Monkey::leaveAndReturn},
                  {5, &Monkey::leaveInMidTouch}, {22, &Monkey::slowDown}, {2, &Monkey::stayAway},
                  {1, &Monkey::restart}};

    if (director().keyboard().focused() && chance(60)) return type();
    int roll = random_.between(1, 1000);
    for (const auto& [perThousand, deed] : kDeeds) {
        if ((roll -= perThousand) <= 0) return (this->*deed)();
    }
}

void Monkey::watchForDeadEnd() {
    if (std::string outline = screenOutline(); outline != outline_) {
        // A changed outline starts the count again; the 250th unchanged event in a row makes the
        // monkey try everything.
        outline_ = std::move(outline);
        unchangedEvents_ = 0;
    } else if (++unchangedEvents_ == kEventsBeforeSuspicion) {
        log("monkey: tries everything");
        changeTheScreen(player_);
        unchangedEvents_ = 0;
    }
}

void Monkey::tapButton() { tap(choose(player_.the<MenuItem>())); }

void Monkey::tapRow() { tap(choose(listRows())); }

void Monkey::tapThing() { tap(choose(player_.picture("*"))); }

void Monkey::tapAnywhere() { tap(anywhere()); }

void Monkey::drag() {
    const Point from = choose(player_.picture("*"));
    moveFinger(from, from, anywhere());
}

// Things are lifted across the direction in which their list scrolls.
void Monkey::carry() {
    // {0, 24} stands twice and so is picked half the time.
    static const Point kLifts[] = {{0, 24}, {0, 24}, {0, -24}, {-48, 0}};
    const Point from = choose(player_.picture(pick(std::array{"cards-*", "cards-*", "item-textBG.png"})));
    const Point to = choose(player_.picture(pick(std::array{"*", "*BG.png", "*bg.png", "cards-*", "equip-*"})));
    moveFinger(from, from + pick(kLifts), to);
}

void Monkey::type() {
    const char* words = pick(kWords);
    log("monkey: types {}", Json(words).dump());
    player_.type(words);
}

void Monkey::back() {
    log("monkey: back key");
    player_.back();
}

void Monkey::leaveAndReturn() {
    log("monkey: background");
    player_.background();
    // The clock moves while the game is in the background, so the game meets the jump on its
    // return.
    player_.setClock(player_.now() + random_.between(0, 90));
    player_.foreground();
}

void Monkey::leaveInMidTouch() {
    log("monkey: touch cancelled");
    player_.press(choose(player_.picture("*")));
    player_.moveTo(anywhere());
    director().touches().cancelled();
    leaveAndReturn();
}

void Monkey::wait() {
    const double seconds = chance(15) ? 3 : 0.4;
    log("monkey: waits {} s", seconds);
    player_.skip(seconds);
}

void Monkey::stayAway() {
    constexpr int kTwoDays = 2 * 24 * 60 * 60;
    log("monkey: stays away");
    player_.background();
    player_.setClock(player_.now() + random_.between(0, kTwoDays));
    player_.foreground();
}

void Monkey::slowDown() {
    slowEvents_ = random_.between(3, 8);
    log("monkey: replies are late for {} events", slowEvents_);
    player_.holdReplies();
}

void Monkey::restart() {
    log("monkey: restarts");
    // A spell ends with the restart, or the new start would wait for replies that are still held.
    slowEvents_ = 0;
    player_.releaseReplies();
    player_.restart();
}

void Monkey::tap(Point point) {
    log("monkey: taps {:.0f} {:.0f}", point.x, point.y);
    player_.tap(point);
}

void Monkey::moveFinger(Point from, Point by, Point to) {
    log("monkey: drags {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
    player_.press(from);
    player_.moveTo(by);
    director().touches().moved(to);
    player_.moveTo(to);
    player_.release();
}

Point Monkey::choose(const Query& query) {
    std::vector<Node*> nodes = backToFront(query);
    if (nodes.empty()) return anywhere();
    // The topmost nodes come last, so the front of the list is dropped: of 30 matches the first 22
    // go and 8 stay.
    if (chance(40) && std::ssize(nodes) > kTopmost) nodes.erase(nodes.begin(), nodes.end() - kTopmost);

    const Node* node = pick(nodes);
    const Node* rival = pick(nodes);
    // Of two random picks the one chosen less often wins, and a tie keeps the first. A name not
    // met before counts as 0.
    if (timesChosen_[nameOf(*rival)] < timesChosen_[nameOf(*node)]) node = rival;
    const std::string name = nameOf(*node);
    ++timesChosen_[name];
    log("monkey: chooses {:.100}", name);
    return Spot(node).point();
}

Point Monkey::anywhere() {
    // Drawn in a statement of its own: the order in which arguments are evaluated is not fixed,
    // and two draws in one call could swap x and y between compilers.
    const float x = static_cast<float>(random_.fraction());
    return director().visibleArea().at(x, static_cast<float>(random_.fraction()));
}

}  // namespace support
