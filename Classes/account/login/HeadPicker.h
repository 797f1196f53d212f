// The row of six portraits from which a new player picks one. A drag of the row never picks.
#pragma once

#include <string>

#include "Classes/foundation/ui/Widgets.h"

namespace game {

class HeadPicker : public Sprite {
public:
    HeadPicker();

    /// Shows that gender's portraits, with the first one picked.
    void showHeads(bool male);
    std::string pickedPicture() const;

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void headBtnEvent(int head);

    Weak<Node> row_;
    Weak<Sprite> frame_;
    int picked_ = 0;
    int touched_ = 0;
};

}  // namespace game
