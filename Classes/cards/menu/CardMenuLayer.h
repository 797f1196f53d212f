// The column of five buttons that lead to the screens on which cards are managed.
#pragma once

#include <optional>

#include "Classes/foundation/ui/Screen.h"

namespace game {

class CardMenuLayerDelegate {
public:
    virtual ~CardMenuLayerDelegate() = default;
    virtual void removeCardMeunLayer() {}
    virtual void addCardUp() {}
    virtual void addCardEdit() {}
    virtual void addCardSell() {}
    virtual void addCardRoome() {}
    virtual void addCardReborn() {}
};

class CardMenuLayer : public Screen {
public:
    static Ptr<CardMenuLayer> create() { return make<CardMenuLayer>(); }

    void init(CardMenuLayerDelegate* owner);

private:
    enum class Row { Edit, Upgrade, Training, Rebirth, Sale };

    static std::optional<Row> rowForTutorial();
    void initTableView();
    void initBt(Node& cell, int index) const;
    bool isEnabled(int index) const { return !onlyRow_ || *onlyRow_ == static_cast<Row>(index); }
    void buttonIsPressed(Row row);

    Weak<CardMenuLayerDelegate> owner_;
    /// The row that the tutorial teaches; the others are then disabled.
    std::optional<Row> onlyRow_;
};

}  // namespace game
