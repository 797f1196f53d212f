// Plays at random, and the same way for the same seed. What it does goes into the game's log.
#pragma once

#include <map>

#include "engine/core/Random.h"
#include "tests/support/Player.h"

namespace support {

class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

    /// Throws Stuck when the screen stays the same whatever is tried.
    void play(int events);
    /// Only taps things in sight, and so stays near where it starts.
    void touch(int taps);
    int eventsPlayed() const { return eventsPlayed_; }

private:
    void act();
    void watchForDeadEnd();

    void tapButton();
    void tapRow();
    void tapThing();
    void tapAnywhere();
    void drag();
    void carry();
    void type();
    void back();
    void leaveAndReturn();
    void leaveInMidTouch();
    void wait();
    void stayAway();
    void slowDown();
    void restart();

    void tap(engine::Point point);
    void moveFinger(engine::Point from, engine::Point by, engine::Point to);
    /// The centre of a match, most often one that lies on top or has seldom been chosen. Anywhere without a match.
    engine::Point choose(const Query& query);
    engine::Point anywhere();
    bool chance(int percent) { return random_.between(1, 100) <= percent; }
    template <class Items>
    const auto& pick(const Items& items) {
        return items[random_.between(0, static_cast<int>(std::size(items)) - 1)];
    }

    Player& player_;
    engine::Random random_;
    std::map<std::string, int> timesChosen_;
    int eventsPlayed_ = 0;
    /// For how many more events replies are held back.
    int slowEvents_ = 0;
    std::string outline_;
    int unchangedEvents_ = 0;
};

}  // namespace support
