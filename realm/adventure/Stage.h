// A campaign stage on one of its difficulties, as "tables/stages.json" describes it.
#pragma once

#include "realm/core/Reply.h"
#include "realm/model/Reward.h"

namespace realm {

class Catalogue;
class Player;

class Stage {
public:
    /// The difficulty is 1 to 3, and only every third stage has more than the first. Anything else is refused.
    Stage(const Catalogue& catalogue, int number, int difficulty);

    int number() const { return number_; }
    bool isBoss() const { return number_ % kBossInterval == 0; }
    /// Of one won fight.
    int stamina() const;
    bool isOpenTo(const Player& player) const;
    bool isWonBy(const Player& player) const;

    /// The members of downloadtask.php.
    Reply opponent() const;
    /// Takes the stamina of so many wins, moves the player's progress on, and pays for them.
    Granted win(Player& player, int times, int codeWhenTired) const;

private:
    static constexpr int kBossInterval = 3;

    int scaled(const char* member, const char* percentMember) const;
    Reward firstReward() const;
    Reward repeatedReward(int times) const;
    void addFinds(Reward& reward, Player& player, int times, bool first) const;

    const Catalogue& catalogue_;
    int number_;
    int track_;  // The difficulty, from 0.
    const engine::Json& row_;
    const engine::Json& chapter_;
    const engine::Json& difficulty_;
};

}  // namespace realm
