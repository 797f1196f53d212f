// The six type tabs and, below them, the player's equipment of the chosen type in two columns.
#pragma once

#include <vector>

#include "Classes/foundation/model/Items.h"
#include "Classes/foundation/ui/Widgets.h"
#include "engine/widgets/ScrollView.h"

namespace game {

class EquipmentShelf : public Layer {
public:
    struct Measures {
        float thirdTabX;
        float tabGap;
        float columnGap;
    };

    /// Starts on the helms.
    explicit EquipmentShelf(const Measures& measures);

    /// The top-left corner of the first tab, where the screens hang their panel.
    Point corner() const { return tabs_->childByTag(kFirstType)->bounds().at(0, 1); }
    ScrollView& list() const { return *list_; }
    int type() const { return type_; }
    /// Null when no tile shows under the world point.
    Equipment* pieceAt(Point world) const;
    /// Null while another type is listed.
    Node* tileOf(const Equipment& piece) const;

    /// Chooses the type's tab and lists its pieces anew, from the top.
    void showType(int type);
    /// Told before a pressed tab changes the list: another finger may be carrying one of its tiles.
    void onTabPressed(Callback pressed) { tabPressed_ = std::move(pressed); }
    void updateScrolView() { showType(type_); }

private:
    static constexpr int kFirstType = 1;

    void init_ZB_Btn(const Measures& measures);
    void ZB_BtnEvent(int type);

    Weak<Menu> tabs_;
    Weak<ScrollView> list_;
    std::vector<Ptr<Equipment>> listed_;
    Callback tabPressed_;
    float columnGap_;
    int type_ = kFirstType;
};

}  // namespace game
