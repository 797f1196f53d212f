/*
 * Turns a table of captions and delegate methods into a column of buttons, each of which calls its
 * method on the owner. A new entry needs only a row in the table and a method in the delegate, but
 * isOffered decides whether it can be pressed during a lesson.
 */
#include "Classes/cards/equipment/EquipmentMenuLayer.h"

#include "Classes/hub/tutorial/EquipmentLessons.h"

namespace game {
namespace {

using Owner = EquipmentMenuLayerDelegate;
using Choice = void (Owner::*)();

struct Entry {
    const char* captionKey;
    Choice choice;
};

constexpr Entry kEntries[] = {
    {"L_cdzb", &Owner::addWearEquipment},
    {"L_qhzb", &Owner::addEquipmentUp},
    {"L_zzzb", &Owner::addSynthesisequipment},
    {"L_zbcs", &Owner::addEquipmentSell},
};

/// During a lesson only the screen that it starts on can be opened.
bool isOffered(Choice choice) {
    // The upgrade lesson begins on the screen for wearing equipment, and it wins if both lessons
    // should apply.
    if (tutorial::teachesEquipmentUpgrade()) return choice == &Owner::addWearEquipment;
    if (tutorial::teachesEquipmentMaking()) return choice == &Owner::addSynthesisequipment;
    return true;
}

}  // namespace

void EquipmentMenuLayer::init(EquipmentMenuLayerDelegate* owner) {
    owner_ = weakOwner(owner);
    initUI();
}

void EquipmentMenuLayer::initUI() {
    add(sprite("PUB-Bg3.png")).at(visible().centre());

    Menu& menu = addMenu(*this, 1, 1);
    const float gap = (ConfigGeneralMethod::isFrameLong() ? 0.2f : 0.32f) * unit().height;
    float top = visible().top();
    for (const Entry& entry : kEntries) {
        // The method pointer is copied into the handler, which runs long after the loop variable
        // is gone.
        const auto choose = [this, choice = entry.choice] {
            playButtonSound();
            if (owner_) (owner_.get()->*choice)();
        };
        const auto item =
            twoPictureButton("sec2-BN.png", "sec2-BN-off.png", boldLabel(text(entry.captionKey), 26), choose);
        item->setEnabled(isOffered(entry.choice));
        // `top` is the lower edge of the button before. From 400, with a gap of 20 and buttons 60
        // high, the centres lie at 350 and 270.
        menu.add(item).at(visible().centre().x, top - gap - item->height() / 2);
        top -= gap + item->height();
    }
}

}  // namespace game
