// One award of the centre's list: its title, progress and rewards, and its claim button or stamp.
#pragma once

#include <functional>
#include <string>

#include "Classes/foundation/ui/Widgets.h"

namespace game {

class AwardRow : public Sprite {
public:
    static constexpr const char* kPicture = "bonus-bnbg.png";
    static constexpr float kScale = 0.9f;
    static constexpr int kNoCard = 0;

    /// Login awards have no progress to show, and centre their button where the stamp will be.
    enum class ButtonPlace { Corner, UnderStamp };

    AwardRow();

    /// Fills the row from the server's entry and the award dictionary. Gives the catalogue id of its card, or kNoCard.
    int show_award_info(const Json& entry, const Json& dictionary, const std::function<void(int listId)>& cardTapped);
    void addClaimButton(ButtonPlace place, bool enabled, Callback tapped);
    void removeClaimButton() { dismiss(claimMenu_); }
    /// Stamps the row as claimed.
    void mark_cell();

private:
    void showTitle(const Json& entry, const Json& dictionary);
    void showProgress(const Json& entry);
    /// Gives the icon that stands for the whole award.
    std::string_view showRewards(const Json& entry);
    void show_award_num(const Asset& picture, const std::string& amount, Colour tint, int slot);

    Weak<Menu> claimMenu_;
};

}  // namespace game
