// What was won: rows of cards, drawings and other goods that slide in, under the box of experience, gold and gems.
#include <algorithm>
#include <map>

#include "Classes/battle/result/GameOver.h"
#include "Classes/foundation/ui/CardSprites.h"

namespace game {
namespace {

constexpr float kGap = 10;
constexpr int kItemsInFirstRow = 4;
// As on a material's tile, which stands beside these. The counts of cards and drawings, which stand beside their
// pictures, take the tiles' blue too, so that every count on the screen reads alike.
constexpr Colour kNameYellow{242, 222, 26};
constexpr Colour kCountBlue{24, 116, 230};

// The target is the node's final place, so the caller puts the node at its starting point first,
// and the delay staggers a row piece by piece.
Action slideIn(float delay, float seconds, Point target) {
    return act::sequence(act::delay(delay), act::moveTo(seconds, target));
}

/// The centre of a row of this height: under the row above if there is one, else at a fraction of the screen.
float rowHeight(std::optional<float> ceiling, float height, float otherwise) {
    // A ceiling is the lower edge of the row above, and the result is a centre, hence half the
    // height. With a ceiling of 400 and a row 100 high, the centre is 400 - 10 - 50 = 340.
    return ceiling ? *ceiling - kGap - height / 2 : otherwise * visible().top();
}

/// For goods that have no record of their own. It looks like a material's tile.
Ptr<Sprite> plainTile(const Asset& picture, const char* nameKey, int count) {
    auto tile = sprite("stuff-textBG.png");
    tile->add(sprite(picture), 3).atFraction(0.5f, 0.71f);
    tile->add(fitted(boldLabel(text(nameKey), 12, kNameYellow), 0.92f * tile->width())).atFraction(0.5f, 0.35f);
    tile->add(boldLabel(format("X {}", count), 14, kCountBlue)).atFraction(0.5f, 0.18f);
    return tile;
}

// Six fades of 0.1 s, to 0, 50 and so on up to 250: the number first vanishes, then comes back in
// steps.
Action flicker() {
    std::vector<Action> steps;
    for (int opacity = 0; opacity <= 250; opacity += 50) steps.push_back(act::fadeTo(0.1f, opacity));
    return act::sequence(std::move(steps));
}

void addGain(Node& box, const Asset& icon, float iconX, float numberX, int amount) {
    const Sprite& picture = *box.add(sprite(icon)).atFraction(iconX, 0.5f);
    const auto number = boldLabel(std::to_string(amount), 21);
    // A long number moves up to its icon to stay inside the box.
    const float inside = std::min(numberX * box.width(), box.width() - kGap - number->width());
    // The icon's edge wins over the box's. In a box 400 wide, a number 30 wide meant for 0.95 is
    // drawn back from 380 to 360, but if the icon ends at 365 it starts there.
    const Point left{std::max(inside, picture.bounds().right()), box.height() / 2};
    box.add(number, 2)
        .at(left + Point(number->width(), 0))
        .run(act::sequence(act::moveTo(0.3f, left + Point(number->width() / 2, 0)), flicker()));
}

}  // namespace

// The order matters. Each row needs the lower edge of the one above, and an empty row returns
// nothing, so that the next one hangs from the row before it or falls back to its own fraction of
// the screen.
void GameOver::showGoods() {
    const std::optional<float> belowCards = showCardSpr();
    const std::optional<float> belowDrawings = showtuzhi(belowCards);
    showTiles(belowDrawings ? belowDrawings : belowCards);
    showInsert();
    if (!rewards_.hasGoods() && !isTower) {
        addEmblem(true);
    } else {
        // This measures what has been added so far, so it has to follow the rows. They may still
        // be sliding in, but they start at their final height and move only sideways, so their
        // lower edges are already right.
        fillRoomBelow("victory-icon.png", true);
    }
    DataLoad("L_hdzlp");
}

std::optional<float> GameOver::showCardSpr() {
    // Copies of a card merge into one picture with a count. The ids are compared as text in
    // descending order, so "9" comes before "10".
    std::map<std::string, int, std::greater<>> copies;
    for (const NewCard& card : rewards_.cards) ++copies[card.listId];

    std::optional<float> bottom;
    for (const auto& [listId, count] : copies) {
        // A card whose id is not in the bag is skipped. It leaves no gap, because places are
        // counted from the cards shown and not from those won.
        const auto held = std::ranges::find(hero().bag, listId, &Card::list_id);
        if (held == hero().bag.end()) continue;
        Card& card = **held;

        const auto face = getFrontSprite(card);
        shownCards_.push_back({face, make<Card>(listId)});
        const int number = static_cast<int>(shownCards_.size());
        // The number is taken after the card was added, so it starts at 1. With a centre at 512
        // and faces 100 wide, the first two cards stand at 409.6 and 529.6.
        const Point target{1.2 * face->width() * (number - 1) + 0.8 * visible().centre().x, 0.58 * visible().top()};
        add(face, 2).at(1024 * number + 182, target.y).run(slideIn(0.1f * number, 0.1f, target));
        bottom = face->bounds().bottom();
        if (count > 1) {
            face->add(boldLabel(format("X{}", count), 16, kCountBlue), 99).atFraction(1.07f, 0.05f);
            log("卡牌名字：{}===={}", listId, count);
        }
        // Cards are tried in the order shown, and none asks for a share while one is pending.
        // Anything above four stars counts as a five-star card.
        if (card.star >= 4 && !sharePending_) {
            addCardInfo(card, card.star == 4 ? SHARETYPE::FourStarCard : SHARETYPE::FiveStarCard);
        }
    }
    return bottom;
}

std::optional<float> GameOver::showtuzhi(std::optional<float> ceiling) {
    std::optional<float> bottom;
    for (int index = 0; const NewTuzi& drawing : rewards_.drawings) {
        const auto tile = GeneralMethod::getDrawingSprite(DrawingData(drawing.listId));
        const auto count = boldLabel(format("X{}", drawing.count), 16, kCountBlue);
        tile->add(count).anchor(0, 0.5f).at(tile->width() + 2, kGap);
        log("返回个数{}", drawing.count);
        // The step includes the count, which hangs outside the tile's right edge. A tile of 80
        // with a count of 20 gives 80 + 10 + 20 = 110 for each place.
        const Point target{0.86 * visible().centre().x + (tile->width() + kGap + count->width()) * index,
                           rowHeight(ceiling, tile->height(), 0.68f)};
        add(tile, 2).at(1126 + tile->width(), target.y).run(slideIn(0.1f + 0.3f * index, 0.2f, target));
        bottom = tile->bounds().bottom();
        ++index;
    }
    return bottom;
}

/// The stone, the materials and the gifts share one row.
void GameOver::showTiles(std::optional<float> ceiling) {
    // The plain background's width sets the step for the materials too, so that all three kinds
    // keep one rhythm.
    const Size size = pictureSize("stuff-textBG.png");
    Point target{0.76 * visible().centre().x, rowHeight(ceiling, size.height, 0.61f)};
    // Each call moves the shared target one place to the right, so the order of the calls below is
    // the order on the screen.
    const auto place = [&](const Ptr<Sprite>& tile, float delay) {
        add(tile, 3).at(target + Point(1124, 0)).run(slideIn(delay, 0.1f, target));
        target.x += size.width + kGap;
    };

    if (rewards_.stones > 0) place(plainTile("sone.png", "Msg_dzs", rewards_.stones), 0.1f);
    for (int index = 0; const NewCail& won : rewards_.materials) {
        // A material without an entry in the profile takes no place, and since the index advances
        // only with a shown tile, no delay either: the shown ones start at 0.1, 0.4, 0.7 s.
        if (!hero().findMaterial(won.listId)) continue;
        place(GeneralMethod::getMaterialSprite(MaterialData(won.id, won.listId, won.count)), 0.1f + 0.3f * index++);
    }
    if (rewards_.gifts > 0) place(plainTile("friends-gifticon.png", "Msg_lb", rewards_.gifts), 0.1f);
}

void GameOver::showInsert() {
    const Point centre = visible().centre();
    for (int index = 0; const NewGroom& item : rewards_.trainingItems) {
        const auto tile = GeneralMethod::getGroomSprite(item.kind, item.count);
        const bool firstRow = index < kItemsInFirstRow;
        const float start = rewards_.trainingItems.size() == 1 ? centre.x - tile->width() / 2 : 0.7f * centre.x;
        // Row heights are fractions of the centre's height, so 1.3 lies above the middle and 0.8
        // or 0.9 below it. The fifth item, index 4, starts again at column 0, and all later ones
        // stay in that second row.
        const float row = firstRow ? 1.3f : ConfigGeneralMethod::isFrameLong() ? 0.8f : 0.9f;
        const int column = firstRow ? index : index - kItemsInFirstRow;
        add(tile, 1).at(start + 1.2f * column * tile->width(), row * centre.y);
        ++index;
    }
}

// The label is shrunk to fit but not placed; the caller has to give it a position.
Placed<Label> GameOver::addTitle(const char* key) {
    return add(fitted(boldLabel(text(key), {36, 26}, colour::darkYellow), 0.54f * visible().width()), 2);
}

// DataLoad and addEmblem both ask this, so that the centred summary and its wreath come together.
// The marks must be set before either runs.
bool GameOver::isSummaryAlone() const { return !rewards_.hasGoods() && !isPvP && !isTower && !isWorldBoss_; }

void GameOver::DataLoad(const char* titleKey) {
    const Point centre = visible().centre();
    const float height = visible().height();
    const bool alone = isSummaryAlone();
    const float x = alone ? centre.x : 0.93f * centre.x;
    addTitle(titleKey).at(x, (alone ? 0.587f : 0.888f) * height);

    Sprite& box = *add(sprite("boss-msgBG.png"), 1).at(x, alone ? centre.y : 0.805f * height);
    addGain(box, "victory-expicon.png", 0.15f, 0.22f, rewards_.experience);
    // Gold that came with a new level is left out here. Of 1500 gold with 500 for the level, the
    // box shows 1000.
    addGain(box, "store-coins.png", 0.5f, 0.57f, rewards_.gold - (rewards_.levelUp ? rewards_.levelUp->gold : 0));
    addGain(box, "store-gem.png", 0.87f, 0.95f, rewards_.gems);
}

void GameOver::addEmblem(bool won) {
    const Point centre = visible().centre();
    // The wreath replaces the emblem whatever `won` says.
    if (isSummaryAlone()) return addCrest();
    // The emblem fills the room under the summary.
    const Point place{0.93f * centre.x, 0.8f * centre.y};
    if (won) add(sprite("victory-light.png"), 1).at(place).scale(1.035f).run(act::forever(act::rotateBy(20, 360)));
    add(sprite(won ? "victory-icon.png" : "lost-icon.png"), 1).at(place).scale(1.15f);
}

float GameOver::lowestShown() const {
    // Starting from the top means that a screen with nothing to measure counts as all room.
    float lowest = visible().top();
    for (const Ptr<Node>& child : children()) {
        const Rect bounds = child->bounds();
        // The background and the layers cover the whole screen.
        if (!child->isVisible() || (bounds.contains(visible().at(0, 0)) && bounds.contains(visible().at(1, 1)))) {
            continue;
        }
        lowest = std::min(lowest, bounds.bottom());
    }
    return lowest;
}

void GameOver::fillRoomBelow(const char* emblem, bool won) {
    constexpr float kLargest = 1.15f;
    constexpr float kShare = 0.85f;
    const float room = lowestShown() - visible().bottom();
    // Too little room leaves the screen without an emblem. That includes negative room, when
    // something reaches below the visible edge.
    if (room < 0.35f * visible().height()) return;
    const Point place{0.93f * visible().centre().x, visible().bottom() + room / 2};
    // The emblem takes 85% of the room but is capped at 1.15. With 300 of room and a picture 250
    // high, the scale is 0.85 * 300 / 250 = 1.02.
    const float scale = std::min(kLargest, kShare * room / pictureSize(emblem).height);
    if (won)
        add(sprite("victory-light.png"), 1).at(place).scale(0.9f * scale).run(act::forever(act::rotateBy(20, 360)));
    add(sprite(emblem), 1).at(place).scale(scale);
}

/// Alone, the title and the summary stand in the middle of the screen, inside a wreath whose cup stands above them.
void GameOver::addCrest() {
    constexpr float kCupHeight = 0.8f;
    Sprite& crest = *add(sprite("victory-crest.png"), 1).at(visible().centre());
    // As a child with a negative order the light turns behind the wreath, and its place is a
    // fraction of the wreath's size, so it stays at the cup.
    crest.add(sprite("victory-light.png"), -1)
        .atFraction(0.5f, kCupHeight)
        .scale(0.55f)
        .run(act::forever(act::rotateBy(20, 360)));
}

}  // namespace game
