// Somebody who has never seen the game. He does what the pointing hand shows, and without one the obvious thing.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/Player.h"

namespace journey {

/// He changes nothing but by touches, and knows of the game only what it shows, his level and his progress.
class Newcomer {
public:
    /// One thing that he is about to do.
    struct Move {
        int level;
        /// The screen that he is on, such as "deck", and what he does there: "tap" and "drag" follow the hand.
        std::string screen;
        std::string action;

        bool followsHand() const { return action == "tap" || action == "drag"; }
        /// "3-deck-add"
        std::string name() const;
    };

    explicit Newcomer(support::Player& player) : player_(player) {}

    /// Is told of each move, while the screen still asks for it.
    std::function<void(const Move&)> beforeMove;

    /// Throws support::Stuck when a move changes nothing again and again, or the goal does not come.
    void playUntil(const std::function<bool()>& goal, std::string_view what);
    void tapRow(std::string_view art);
    /// Goes back from wherever he is, closing what is in the way.
    void goHome();

    /// With nothing on top that asks for a tap.
    bool isOn(std::string_view screen);
    /// The names of his moves so far.
    const std::vector<std::string>& moves() const { return moves_; }

private:
    void look();
    bool shows(std::string_view classOrPicture) const { return inSight_.contains(classOrPicture); }
    std::string screen() const;
    support::Query claimButton() const;
    void announce(std::string action);

    bool closePopup();
    bool followGuide();
    void goOn();
    void listen();
    void readStory();
    void fight();
    void chooseStage();
    void addCardToDeck();
    void goBack();

    support::Player& player_;
    std::set<std::string, std::less<>> inSight_;
    std::vector<std::string> moves_;
    std::string lastHeard_;
    bool cardAdded_ = false;
};

/// The tower and the training have been taught.
bool hasFinishedTutorial();

}  // namespace journey
