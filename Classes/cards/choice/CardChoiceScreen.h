// What upgrading and selling share: a strip of cards, a tray into which the player drags those to give up, and a
// button that chooses them all.
#pragma once

#include <optional>

#include "Classes/foundation/ui/CardDrag.h"
#include "Classes/foundation/ui/Grid.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class CardChoiceScreen : public Screen {
public:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { drag_.cancel(); }

protected:
    /// Lengths are fractions of the tray's picture.
    struct TrayStyle {
        const char* picture;
        int columns;
        Rect view;
        float gap;
    };

    CardChoiceScreen();

    // The parts, for the screen to place.
    Placed<Sprite> addScrollView(float gap);
    Placed<Sprite> addConsumeBG(const TrayStyle& style);
    Placed<MenuItem> addChoseAllBtn(Menu& menu, const Asset& disabled = {});

    /// What the strip is filled from when no filter applies.
    virtual CardList unfilteredCards() const = 0;
    /// Whether the strip shows a card of its list. Select-all takes exactly those.
    virtual bool isOnOffer(const Card& card) const;
    /// The text key of the question to ask before this card is given up, or null.
    virtual const char* warningFor(const Card& card) const;
    /// The chosen cards have changed.
    virtual void choiceChanged() = 0;
    /// These two say what becomes of a card dragged out of the strip, and of one dragged out of the tray.
    virtual void dropFromStrip(Card& card, Point world) = 0;
    virtual void unchoose(Card& card);
    virtual void addConsumeCard(Card& card);

    CardList stripList() const { return filtered_ ? *filtered_ : unfilteredCards(); }
    void setFilterResult(const CardList& cards);
    void dropFilter() { filtered_.reset(); }
    /// Fills the strip and scrolls to its start.
    void showCard();
    void showConsumeCard();
    /// Adds the card to the tray, at once or after its warning.
    void offerForTray(Card& card);
    void confirmForTray(Card& card, const char* messageKey, const char* yesKey);
    void setSelectAllOn(bool on);
    bool isChosen(const Card& card) const;
    std::vector<std::string> chosenIds() const;

    CardDrag drag_;
    CardRow* strip_ = nullptr;
    Sprite* tray_ = nullptr;
    ScrollView* trayView_ = nullptr;
    MenuItem* selectAll_ = nullptr;
    /// In the order in which they were chosen.
    CardList chosen_;

private:
    enum class Source { Strip, Tray, Elsewhere };

    CardList cardsOnOffer() const;
    void selectAll_MenuEvent();
    void pickAllFreeCards();

    std::optional<CardList> filtered_;
    CardList selectAllPicks_;
    Grid grid_;
    Source source_ = Source::Elsewhere;
    bool selectAllOn_ = false;
};

}  // namespace game
