/*
 * Keeps track of one waiting view through a file-wide weak pointer, which the static functions
 * share. Creating a view records it there, and deleting or cleaning it up lets go of it. The count
 * of live views serves the log only.
 */
#include "Classes/foundation/ui/CutomWaitingView.h"

#include "Classes/foundation/ui/Widgets.h"

namespace game {
namespace {

constexpr int kPriority = -140;
constexpr int kZ = 1000;
constexpr int kPictures = 15;

Weak<CutomWaitingView> current;
int liveViews = 0;

}  // namespace

// A view that create() has returned but nobody has placed yet does not count as shown.
bool CutomWaitingView::isShown() { return current && current->parent(); }

void CutomWaitingView::CreateWaitingAction() {
    Scene* scene = director().nextScene();
    // With no scene to hold it, no view is made.
    if (isShown() || !scene) return;
    log("Add wait");
    scene->add(create(), kZ);
}

void CutomWaitingView::DeleteWaitingAction() {
    if (!current) return;
    log("Remove wait");
    dismiss(current);
}

Ptr<CutomWaitingView> CutomWaitingView::create() {
    // The earlier view has to go first: once current is overwritten, DeleteWaitingAction could no
    // longer reach it.
    DeleteWaitingAction();
    auto view = make<CutomWaitingView>();
    current = view;
    return view;
}

CutomWaitingView::CutomWaitingView() {
    ++liveViews;
    std::vector<SpriteFrame> pictures;
    for (int i = 1; i <= kPictures; ++i) {
        pictures.push_back(director().textures().picture(downloadPath(format("loading_{:04}.png", i))));
    }
    // 15 pictures of 0.05 seconds each make a round of 0.75 seconds.
    add(make<Sprite>(pictures.front()), 1).centred().run(act::forever(act::animate(pictures, 0.05f)));
    listenForTouches(kPriority);
}

CutomWaitingView::~CutomWaitingView() { log("~CutomWaitingView(): objectNum = {}", --liveViews); }

void CutomWaitingView::onCleanup() {
    // The test keeps an older view's cleanup from clearing the pointer to its successor.
    if (current == this) current = nullptr;
}

}  // namespace game
