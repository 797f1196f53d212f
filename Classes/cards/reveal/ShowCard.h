// Reveals the cards of a draw.
#pragma once

#include <string>
#include <vector>

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/shop/share/WeiBoShareView.h"

namespace game {

class ShowCardDelegate {
public:
    virtual ~ShowCardDelegate() = default;
    virtual void removeShowCard() {}
    virtual void BuyAnotherOne() {}
};

class ShowCard : public Screen, public CardInfoDelegate, public WeiBoShareViewDeletage {
public:
    static Ptr<ShowCard> create() { return make<ShowCard>(); }
    ShowCard();

    /// The cards are in the profile already; `ids` are their instance ids. Five are shown at most.
    void initWithDelegate(ShowCardDelegate* owner, const std::vector<std::string>& ids);
    /// The owner's answer to BuyAnotherOne. When it cannot buy again, it removes the reveal instead.
    void shownewCard(const std::vector<std::string>& ids, bool explode);

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void removeCardInfoLayer() override;
    void RemoveWeiBoViewLayer() override;

private:
    void clearTable();
    void DrawCardAnimation();
    void addCardSpr();
    void changeCardToFront(std::size_t index);
    Ptr<Sprite> newSprite(const Card& card);
    void showCardInfoAddWeiBo();
    void addCardInfo(Card& card);
    void addMenuItem();
    Rect buttonArea(float side, float scale) const;
    float buttonScale() const;
    /// Lets the cards vanish, and then goes on with `next`.
    void CardsDisappear(void (ShowCard::*next)());
    void backFromShowCard();
    void buyAnotherCard();

    Weak<ShowCardDelegate> owner_;
    std::vector<std::string> ids_;
    /// The backs, and later the faces, in the order of the ids.
    std::vector<Ptr<Sprite>> cards_;
    std::optional<std::size_t> touched_;
    /// What the open popup offers to share when it is closed.
    std::optional<SHARETYPE> pendingShare_;
    Weak<Node> glow_;
    Weak<Node> buttons_;
    Weak<CardInfo> popup_;
    Weak<Node> sharePanel_;
};

}  // namespace game
