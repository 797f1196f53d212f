/*
 * Builds the album screen and turns its pages. addImage clears the page layer, fills it again for
 * one page and slides it in, and turnAllowed_ stays false until the slide has ended. A released
 * touch either turns the page or goes to showCardAt, which finds the catalogue entry through the
 * tag that addImage gave the face. interfaceTemp has to create the page layer and the current
 * marker before its first addImage, which uses both.
 */
#include "Classes/cards/album/FigureKam.h"

#include <algorithm>
#include <cmath>

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/hub/home/MainScene.h"
#include "Classes/shop/store/ShopLayer.h"

namespace game {
namespace {

constexpr int kTouchPriority = 4;
constexpr int kColumns = 4;
constexpr int kPerPage = 8;
constexpr float kCardScale = 0.56f;
constexpr float kSwipeDistance = 10;
constexpr float kSlideSeconds = 0.3f;
constexpr int kDetailZ = 3;
constexpr int kBarZ = 10;
/// A face's tag is this plus its place in the album.
constexpr int kFirstFaceTag = 20000;

const std::vector<std::string>& album() { return CardProfile::share().albumOrder(); }

// Entries 0 to 3 of a page take row 2, the one with the larger y, and entries 4 to 7 take row 1.
// Entry 13, for example, has 13 % 8 = 5 and 13 % 4 = 1, so it goes to row 1, column 1, with
// columns counted from 0.
Point placeOnPage(int entry) {
    const Size cell = pictureSize("cardsBG-on.png");
    const Size area = visible().size;
    const Point centre = visible().centre();
    const int row = entry % kPerPage < kColumns ? 2 : 1;
    const float pitch = cell.width + 0.04f * area.width;
    // On a narrow frame the last column would reach under the frame bar.
    const float leftmost = visible().right() - pictureSize("R-BNBG.png").width - (kColumns - 0.5f) * pitch;
    return {std::trunc(std::min(centre.x - 0.33f * area.width, leftmost)) + entry % kColumns * pitch,
            row * (cell.height + 0.08f * area.height) - (centre.y - 0.45f * area.height)};
}

Point markerPlace(int page) {
    const Size chatButton = pictureSize("main-BN-talk.png");
    const float left = std::trunc(visible().left() + chatButton.width + 0.5f * unit().width);
    return {left + std::trunc(page * 0.3f * unit().width), 0.5f * chatButton.height};
}

}  // namespace

Ptr<FigureKam> FigureKam::create() {
    auto screen = make<FigureKam>();
    screen->interfaceTemp();
    return screen;
}

void FigureKam::interfaceTemp() {
    listenForTouches(kTouchPriority);
    addBar(SceneType::CardMenu, kBarZ);
    add(sprite("PUB-Bg3.png")).at(visible().centre()).scale(PointConversion::iPadScale());
    // Rounds up, so 17 cards make (17 + 7) / 8 = 3 pages. An empty album makes none, and the
    // current marker is then hidden.
    pageCount_ = (static_cast<int>(album().size()) + kPerPage - 1) / kPerPage;
    pageLayer_ = add(make<Layer>(), 1);
    NextPageAnimation();
    addImage(0, From::Right);
}

SceneFrameViewLayer* FigureKam::addBar(SceneType screen, int z) {
    const auto bar = SceneFrameViewLayer::create();
    bar->initView(this, screen);
    return add(bar, z);
}

void FigureKam::NextPageAnimation() {
    for (int page = 0; page < pageCount_; ++page) add(sprite("handbook_nPage.png"), 2).at(markerPlace(page));
    currentMarker_ = add(sprite("handbook_oPage.png"), 3).visible(pageCount_ > 0);
}

void FigureKam::addImage(int page, From side) {
    page_ = page;
    currentMarker_->setPosition(markerPlace(page));
    pageLayer_->removeAllChildren();

    const int end = std::min((page + 1) * kPerPage, static_cast<int>(album().size()));
    for (int entry = page * kPerPage; entry < end; ++entry) {
        const std::string& listId = album()[entry];
        if (hero().hasCollected(listId)) {
            // The tag carries the entry, 20013 for entry 13. A card back is given none, so a tap
            // on it opens nothing.
            const auto face = getFrontSprite(*make<Card>(listId), CostBadge::Shown, Face::Large, kCardScale);
            pageLayer_->add(face, 1, kFirstFaceTag + entry).at(placeOnPage(entry));
        } else {
            Sprite& back = *pageLayer_->add(sprite("Cback01.png")).at(placeOnPage(entry)).scale(kCardScale);
            back.add(sprite("handbook_crest.png")).centred();
        }
    }

    turnAllowed_ = false;
    // From is -1 or 1, so the page starts 1.3 visible widths to the side that it comes from and is
    // out of sight before it moves.
    pageLayer_->setPosition(static_cast<int>(side) * 1.3f * visible().width(), 0);
    pageLayer_->run(act::sequence(act::moveTo(kSlideSeconds, {0, -20}), act::call([this] { turnAllowed_ = true; })));
}

// Touches

bool FigureKam::touchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    return true;
}

void FigureKam::touchEnded(const Touch& touch) {
    // Positive when the finger moved left: from x 200 to 170 gives 30, which asks for the next
    // page. A move of 10 or less counts as a tap, and so does any release during a slide. A swipe
    // past either end of the album does nothing.
    const float leftwards = touchStart_.x - touch.location.x;
    if (!turnAllowed_ || std::abs(leftwards) <= kSwipeDistance) {
        showCardAt(touch.location);
    } else if (leftwards < 0) {
        if (page_ > 0) addImage(page_ - 1, From::Left);
    } else if (page_ + 1 < pageCount_) {
        addImage(page_ + 1, From::Right);
    }
}

void FigureKam::showCardAt(Point world) {
    for (const Ptr<Node>& entry : pageLayer_->children()) {
        if (entry->tag() < kFirstFaceTag || !entry->contains(world)) continue;
        return CardInfo::open(*this, *make<Card>(album()[entry->tag() - kFirstFaceTag]), kDetailZ);
    }
}

// The frame bar

void FigureKam::BackLayer(SceneType top) {
    if (top != SceneType::Home) return;
    playButtonSound();
    purgeTextures();
    director().replaceScene(MainScene::scene());
}

void FigureKam::GoShopLayer() {
    stopListening();
    removeAllChildren();
    // The bar comes before the shop because the shop is handed it on the last line. Its z of 11
    // puts it over the shop's 10.
    SceneFrameViewLayer* bar = addBar(SceneType::Shop, kBarZ + 1);
    const auto shop = ShopLayer::create();
    add(shop, kBarZ);
    shop->initWithFirstAction(Shop_Action::Recharge, bar);
}

}  // namespace game
