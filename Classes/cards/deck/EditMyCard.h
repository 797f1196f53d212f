// The deck editor. It changes the profile's deck and bag as the player drags, and tells the server when it is left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/foundation/ui/CardDrag.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class EditMyCardDelegate {
public:
    virtual ~EditMyCardDelegate() = default;
    virtual void removeEditMyCardLayer() {}
    /// A card was added during the tutorial of level 1, 3 or 5.
    virtual void CardEide_addHelp(int /*level*/) {}
};

class EditMyCard : public Screen {
public:
    static Ptr<EditMyCard> create() { return make<EditMyCard>(); }
    EditMyCard();

    void initEditMyCardWithDelegate(EditMyCardDelegate* owner);
    /// Saves the deck if it changed, and then tells the owner. An editor that is removed without this saves by itself.
    void saveCardOrder();
    /// The result of the filter.
    void showSelectedFreeCard(const CardList& cards, const std::vector<int>& stars);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { drag_.move(touch.location); }
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { drag_.cancel(); }

protected:
    void onCleanup() override;

private:
    enum class Zone { None, Free, Fight };

    /// What the free row shows in place of the bag.
    struct Filter {
        CardList cards;
        std::vector<int> stars;
    };

    void initMyFightCard();
    void initMyFreeCard();
    void showVacantSlots();
    void showFreeCard();
    void initMyCardInfo();
    CardList shownFreeCards() const;
    void showChange();

    Zone zoneAt(Point world) const;
    void addToDeck(const Card& dragged);
    void swapIntoDeck(const Card& dragged, Point world);
    void takeOutOfDeck(const Card& dragged);
    bool affords(int extraCost);

    void startTutorial();
    void advanceTutorial();

    bool hasUnsavedOrder() const;
    void UpdateCardQueueComplete(const Reply& reply);

    Weak<EditMyCardDelegate> owner_;
    CardDrag drag_;
    Sprite* panel_ = nullptr;
    Sprite* totals_ = nullptr;
    CardRow* fightRow_ = nullptr;
    CardRow* freeRow_ = nullptr;
    Node* vacantSlots_ = nullptr;
    Weak<Node> tutorial_;
    std::optional<Filter> filter_;
    /// The instance ids of the deck as the server knows it.
    std::vector<std::string> savedOrder_;
    Zone source_ = Zone::None;
};

}  // namespace game
