// The cards' sprites on the board: dealt, drawn, played, buried and sent back. It only reads the battle.
#pragma once

#include <map>

#include "Classes/battle/rules/Side.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

class Battle;

/// Once a quick battle has begun it makes no more sprites; from the request on, those it makes are hidden.
class BoardCards {
public:
    BoardCards(const Battle& battle, Node& board) : battle_(battle), board_(board) {}

    // The opening hands fly in.
    void showMy_Card();
    void showEnemy_Card();
    /// The card was drawn.
    void addCardHand(SideId side, Card& card);
    /// Closes the gaps in both hands.
    void showCardMove();
    /// Ends a hand card's flight, and lays it over the others.
    void lift(Card& card);
    /// Puts a hand card back where it lay.
    void putBack(Card& card, Point home);

    /// Lands the card that stands last on its field.
    void cardAppearanceAn(SideId side, Card& card, Callback landed);
    /// Closes the gaps in both fields.
    void MoveAtkCard();
    void wakeCards();

    void moveToCemetery(SideId side, Card& card);
    /// Takes an expelled card off the field.
    void quzhuRemoveCardSpr(Card& card, Callback gone);
    /// The card is back in the hand, from the field or the graveyard.
    void quzhu(SideId side, Card& card);

    /// Frames the hand cards that the player can afford, and returns whether there are any.
    bool markPlayable(bool offered);
    static void unmark(Card& card);

    void hideCards();
    /// The opponent's cards outlive the battle, and must not keep its sprites.
    void releaseSprites();
    /// Of the frames that a card resting on the field shows.
    static void loadSheets();

private:
    Point handSlot(SideId side, int index) const;
    Point fieldSlot(SideId side, int index) const;
    Sprite& show(Card& card, Ptr<Sprite> picture, int z, int tag = Node::kNoTag);
    Sprite& showInHand(SideId side, Card& card, int z, int number);
    void layHand(SideId side, const Card* except = nullptr);
    static void sleepAtion(Sprite& card);

    const Battle& battle_;
    Node& board_;
    bool hidden_ = false;
    std::map<const Card*, Weak<Node>> graves_;
};

}  // namespace game
