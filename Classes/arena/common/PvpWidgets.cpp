/*
 * Supplies small building blocks for ranking tables: labels in a chain, tabs, row buttons and a
 * player request. A row button looks up through its parents for the scroll view only when it is
 * tapped, so it can be built before it is put into a table.
 */
#include "Classes/arena/common/PvpWidgets.h"

#include "engine/widgets/ScrollView.h"

namespace game {
namespace {

bool listWasDragged(const Node& item) {
    for (const Node* node = item.parent(); node; node = node->parent()) {
        // The nearest scroll view decides. An item outside any list counts as not dragged.
        if (const auto* list = dynamic_cast<const ScrollView*>(node)) return list->touchHasMoved();
    }
    return false;
}

}  // namespace

Placed<Label> addAfter(Node& previous, Ptr<Label> next, float gap) {
    return previous.parent()->add(next).anchor(0, 0.5f).at(previous.bounds().right() + gap, previous.y());
}

Ptr<MenuItem> rankingTab(const std::string& caption, Callback tapped) {
    return twoPictureButton("pvp-bn01.png", "pvp-bn01-off.png", boldLabel(caption, 14), [tapped = std::move(tapped)] {
        playButtonSound();
        tapped();
    });
}

void chooseTab(Menu& tabs, int tag) {
    for (const Ptr<Node>& child : tabs.children()) {
        if (auto* tab = dynamic_cast<MenuItem*>(child.get())) tab->setEnabled(tab->tag() != tag);
    }
}

Ptr<MenuItem> rowButton(const Asset& picture, Callback tapped) {
    auto item = silentButton(picture, {});
    // The item owns this callback, so it captures a plain pointer; a Ptr would make the item keep
    // itself alive.
    item->setCallback([self = item.get(), tapped = std::move(tapped)] {
        if (!listWasDragged(*self)) tapped();
    });
    return item;
}

void lookUpPlayer(Node& screen, const std::string& userId, std::function<void(const Json& record)> show) {
    const auto arrived = [&screen, show = std::move(show)](const Reply& reply) {
        if (screen.isRunning()) show(reply.value());
    };
    post(&screen, endpoint::kGetUserInfo, GenenalUpdate::getRequestData_GetUserInfo(userId), arrived, kOwnCodes);
}

}  // namespace game
