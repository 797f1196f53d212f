// The training screen: liquids raise a card's attack and life.
#pragma once

#include "Classes/cards/filter/FilterMode.h"
#include "Classes/cards/strip/CardStripScreen.h"
#include "Classes/cards/training/Liquid.h"
#include "Classes/hub/HubCodes.h"

namespace game {

class LiquidPanel;

class CardsCultureDeletage {
public:
    virtual ~CardsCultureDeletage() = default;
    virtual void PeiYang_Bakc_Help(TutorialStep /*step*/) {}
};

class CardsCultureNewLayer : public CardStripScreen {
public:
    static Ptr<CardsCultureNewLayer> create();
    /// The live one, or null.
    static CardsCultureNewLayer* shareCardsCulture() { return live_; }

    CardsCultureNewLayer();

    void setOwner(CardsCultureDeletage* owner) { owner_ = weakOwner(owner); }
    /// The frame bar's train button.
    void updateBtnSelected();
    FilterMode getCardsType() const { return shownList_; }
    /// The result of the filter.
    void setCardSelectType(const CardList& cards);

    void cardTouchEnd(Point world) override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void onCleanup() override;

private:
    /// Liquids of one kind and their picture. Those in the slot have already been taken off the held count.
    struct Dose {
        Liquid liquid;
        int count = 0;
        Weak<Sprite> picture;

        void clear();
    };

    void addTabsAndStrip(Menu& menu);
    MenuItem* addTab(Menu& menu, FilterMode list, const char* captionKey);
    void addPanels();
    void addCaptions(Menu& menu);

    void showList(FilterMode list);
    bool pickLiquid(Point world);
    void dropLiquid(Point world);
    void updateDisplayBySpendGroom();
    /// Gives the liquids in the slot back.
    void removeAllCailiaoSpr();
    /// Empties the slot for good.
    void clearLiquidSlot();

    void UpdateCardGroomComplete(const Reply& reply);
    void handleResultData(const Reply& reply);
    void announceGain(Liquid liquid);

    static bool isGuided();
    void reportStep(TutorialStep step);

    inline static Weak<CardsCultureNewLayer> live_;
    Weak<CardsCultureDeletage> owner_;

    MenuItem* deckTab_ = nullptr;
    MenuItem* bagTab_ = nullptr;
    Sprite* preview_ = nullptr;
    Sprite* waiting_ = nullptr;  // the preview's faint marks while no gain is shown
    Sprite* cardSlot_ = nullptr;
    Sprite* liquidSlot_ = nullptr;
    LiquidPanel* liquids_ = nullptr;
    Label* attackGain_ = nullptr;
    Label* lifeGain_ = nullptr;
    Label* chance_ = nullptr;

    /// What the strip shows.
    CardList cards_;
    FilterMode shownList_ = FilterMode::Deck;
    /// The list that the trainee came from.
    FilterMode sourceList_ = FilterMode::Deck;
    ShownCard trainee_;
    Dose carried_;
    Dose placed_;
    bool pressingTrainee_ = false;
    Point lastPoint_;
};

}  // namespace game
