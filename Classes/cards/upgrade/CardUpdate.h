// The screen on which cards are fed to a target card to raise its level.
// CardUpdate.cpp builds it and handles the choice; CardUpdateRequest.cpp sends it and shows the outcome.
#pragma once

#include <vector>

#include "Classes/cards/choice/CardChoiceScreen.h"
#include "Classes/cards/filter/FilterMode.h"
#include "Classes/hub/HubCodes.h"
#include "Classes/shop/share/WeiBoShareView.h"

namespace game {

class AmountPlate;
class TargetPanel;

class CardUpdateDelegate {
public:
    virtual ~CardUpdateDelegate() = default;
    virtual void CardUp_Help_back(TutorialStep /*step*/) {}
};

class CardUpdate : public CardChoiceScreen, public WeiBoShareViewDeletage {
public:
    static Ptr<CardUpdate> create() { return make<CardUpdate>(); }

    void setOwner(CardUpdateDelegate* owner) { owner_ = weakOwner(owner); }
    void initCardUpdateLayerWithDelegate();
    /// The frame bar's upgrade button.
    void upGrade_Event();
    FilterMode getShowCardType() const { return tab_ == Tab::Deck ? FilterMode::Deck : FilterMode::GivenCards; }
    CardList getFreeCardsAndExpCards() const;
    /// The result of the filter.
    void showSelectedCard(const CardList& cards, const std::vector<int>& stars);

    bool touchBegan(const Touch& touch) override;
    void RemoveWeiBoViewLayer() override;

private:
    enum class Tab { Deck, Bag };
    enum class TutorialStage { Start, TargetChosen, ChoosingMaterials };

    /// A number on the target's face on its way up.
    struct Count {
        int shown = 0;
        int step = 0;
    };

    void addChoseMenu();
    MenuItem* addTab(Menu& menu, Tab tab, const char* captionKey);
    void addSelectedBG();
    void showTab(Tab tab);

    CardList unfilteredCards() const override;
    bool isOnOffer(const Card& card) const override;
    const char* warningFor(const Card& card) const override;
    void choiceChanged() override;
    void dropFromStrip(Card& card, Point world) override;
    void unchoose(Card& card) override;
    void addConsumeCard(Card& card) override;

    void dropOnTargetPanel(Card& card);
    void addUpgradeCard();
    void refreshSelectAll();
    /// Says why, and sends the dragged card back.
    void refuse(const char* messageKey);
    static bool isGuided();
    void reportStep(TutorialStep step);

    void UpdateCardUpgradeComplete(const Reply& reply);
    void handleResultData(const Reply& reply);
    void cardUpAnimation(bool levelUp);
    void cardSwallowAnimation();
    void scrollShowCardAtkAndHp();
    void addWeiBoView();

    Weak<CardUpdateDelegate> owner_;
    MenuItem* deckTab_ = nullptr;
    MenuItem* bagTab_ = nullptr;
    AmountPlate* gold_ = nullptr;
    AmountPlate* cost_ = nullptr;
    TargetPanel* panel_ = nullptr;
    Weak<Node> sharePanel_;
    Ptr<Card> target_;
    Tab tab_ = Tab::Deck;
    TutorialStage tutorialStage_ = TutorialStage::Start;
    int materialsAdded_ = 0;
    bool animating_ = false;
    Count attack_;
    Count life_;
};

}  // namespace game
