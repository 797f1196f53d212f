// The chests at the end of an arena run, and what they reveal.
#include <algorithm>

#include "Classes/arena/common/PvpWidgets.h"
#include "Classes/arena/result/ArenaGameOver.h"
#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/ui/Flourishes.h"

namespace game {
namespace {

constexpr int kFullRun = 6;

/// For one or two wins, three or four, five or six. The row is `stretch` times its usual width and `shift` points off.
struct ChestRow {
    int toOpen;
    int shown;
    float stretch;
    float shift;
};
// rewardType picks the row with (winTimes - 1) / 2: 1 and 2 wins give index 0, 3 and 4 give 1, 5
// and 6 give 2. Four wins therefore mean two chests to open out of five shown.
constexpr ChestRow kChestRows[] = {{1, 4, 1, 0}, {2, 5, 1, 0}, {3, 6, 1.1f, -10}};

constexpr SheetEffect kOpening{.sheet = "openChest.plist",
                               .pattern = "openChest{}.png",
                               .last = 18,
                               .secondsPerFrame = 0.1f,
                               .after = act::AfterAnimation::KeepLastFrame};

void showTaking(Label& figure, int amount) {
    figure.setText(std::to_string(amount));
    // The number swells to twice its size and shrinks back, 0.4 seconds in all, to draw the eye to
    // the change.
    figure.run(act::sequence(act::scaleTo(0.2f, 2), act::scaleTo(0.2f, 1)));
}

}  // namespace

// Lays out the end of a run. quitType calls it only with at least one win, which keeps the index
// into kChestRows from going below zero.
void ArenaGameOver::rewardType() {
    grade_->setPosition(visible().at(0.5f, 0.3f));
    // The grade has just been moved to where the score stands, so after a full run the score makes
    // room to the left.
    if (result_.winTimes >= kFullRun) score_->setX(visible().at(0.2f, 0).x);

    // Seven wins would give index 3, past the end of the three rows. Above six, no chests are
    // made, chestsToOpen_ stays 0 and the constructor leaves the way out open.
    if (result_.winTimes <= kFullRun) {
        const ChestRow& row = kChestRows[(result_.winTimes - 1) / 2];
        chestsToOpen_ = row.toOpen;
        for (int i = 0; i < row.shown; ++i) {
            // Each chest sits in the middle of an equal share of the row. Four chests stand at
            // 0.21, 0.41, 0.61 and 0.81 of the visible width. Six stretched ones run from about
            // 0.18 to 0.92, before the shift of 10 points to the left.
            const float x = 0.11f + 0.8f * row.stretch * (static_cast<float>(i) + 0.5f) / static_cast<float>(row.shown);
            chests_.emplace_back(add(sprite("Spvp-box.png")).at(visible().at(x, 0.7f) + Point(row.shift, 0)));
        }
    }
    // The notice prints chestsToOpen_, so it has to come after the row has been chosen.
    addChestNotice();
    addTakingsBar();
}

void ArenaGameOver::addChestNotice() {
    constexpr float kGap = 5;
    const auto words = [](const char* key) { return label(text(key), 19, colour::yellow); };
    // Russian uses another form of the noun after 2 and 3 than after 1, and three to six wins give
    // two or three chests.
    const bool russianPlural = language() == Language::Russian && result_.winTimes >= 3;

    Sprite& panel = *add(sprite("boss-msgBG.png")).at(visible().at(0.5f, 0.9f));
    // The sentence is built from three labels, each placed after the one before, so that the
    // number in the middle can be larger than the words.
    Label& choose = *panel.add(words("P_qxz")).atFraction(0.4f, 0.5f);
    Label& count = *addAfter(choose, label(std::to_string(chestsToOpen_), 36, colour::yellow), kGap);
    addAfter(count, words(russianPlural ? "P_qxz_x_2_3" : "P_qxz_x"), kGap);
    panel.add(words(result_.winTimes >= kFullRun ? "P_gx6s" : "P_yhtc"))
        .anchor(0.5f, 0)
        .at(panel.width() / 2, panel.height() + 0.01f * visible().height());
}

void ArenaGameOver::addTakingsBar() {
    Sprite& bar = *add(sprite("boss-msgBG.png")).at(visible().at(0.5f, 0.52f));
    const auto addFigure = [&bar](int amount, float after) -> Label* {
        return bar.add(boldLabel(std::to_string(amount), 21), 2)
            .anchor(0, 0.5f)
            .at(after + 0.08f * bar.width(), bar.height() / 2);
    };
    bar.add(sprite("victory-expicon.png")).atFraction(0.2f, 0.5f);
    const Rect coins = bar.add(sprite("store-coins.png")).atFraction(0.5f, 0.5f)->bounds();
    const Rect gem = bar.add(sprite("store-gem.png")).atFraction(0.8f, 0.5f)->bounds();
    // After exactly six wins the guaranteed gold is there from the start. Otherwise the figure
    // begins at 0, and showReward brings mustGetGold in together with a gold award.
    goldLabel_ = addFigure(result_.winTimes == kFullRun ? result_.mustGetGold : 0, coins.right());
    gemLabel_ = addFigure(0, gem.at(0.7f, 0).x);
}

void ArenaGameOver::touchChests(Point location) {
    // The search runs from the last chest to the first, so where two overlap, the one added later,
    // which is drawn on top, is taken.
    const auto touched = std::find_if(chests_.rbegin(), chests_.rend(),
                                      [location](const Weak<Node>& chest) { return chest->contains(location); });
    if (touched == chests_.rend()) return;
    // The chests left over stay on screen after the last permitted one. Touching one gives only a
    // message.
    if (chestsToOpen_ == 0) return tell(text("P_bxbxw"));

    // The node is fetched before the erase, which invalidates `touched`. The list holds chests
    // weakly, so erasing the entry does not destroy the chest. It does keep the same chest from
    // being opened twice.
    Node& chest = **touched;
    // A reverse iterator's base() points one element further on, so stepping once first gives the
    // forward iterator to the chest that was touched.
    chests_.erase(std::next(touched).base());
    openChest(chest);
}

void ArenaGameOver::openChest(Node& chest) {
    grade_->setVisible(false);
    score_->setVisible(false);
    playSound("openChest.wav");
    // The animation takes its place from the chest, so it must be added before the chest is
    // removed.
    add(playOnce(kOpening)).at(chest.position() + chest.size().at(-0.09f, 0.08f));
    chest.removeFromParent();
    // Awards come out in the order of the list, whichever chest is touched. If the list runs out,
    // the chest opens without showing anything and still counts towards the button.
    if (!awards_.empty()) {
        showReward(awards_.front());
        awards_.pop_front();
    }
    if (--chestsToOpen_ == 0) ok_->setEnabled(true);
}

void ArenaGameOver::showReward(const ArenaReward& award) {
    using Type = ArenaReward::Type;
    const std::string id = std::to_string(award.awardId);
    switch (award.awardType) {
        // The figure shows the guaranteed gold plus the award: 300 and 50 would read 350. Nothing
        // is added to the player's purse here.
        case Type::Gold: return showTaking(*goldLabel_, result_.mustGetGold + award.awardNum);
        case Type::Gems: return showTaking(*gemLabel_, award.awardNum);
        case Type::Material:
            return addGoods(GeneralMethod::getMaterialSprite(*make<MaterialData>("", id, award.awardNum)));
        case Type::Drawing: return addGoods(GeneralMethod::getDrawingSprite(*make<DrawingData>(id)));
        case Type::TrainingItem:
            log("开出培养液！");
            return addGoods(GeneralMethod::getGroomSprite(award.awardId, award.awardNum));
        case Type::Card:
            // The details are opened for the card in the player's own collection. If it is not
            // found there, nothing is shown.
            if (Card* card = hero().findCard(id)) CardInfo::open(*this, *card, 10);
            return;
    }
}

// The new item enters from beyond the right edge and the others move up for it. All are spread
// evenly: one stands at 1/2 of the visible width, two at 1/3 and 2/3, three at quarters.
void ArenaGameOver::addGoods(Ptr<Sprite> item) {
    goods_.emplace_back(add(item).at(windowSize().width + 200, 0.32f * windowSize().height));
    const float pitch = 1.0f / static_cast<float>(goods_.size() + 1);
    float x = 0;
    for (const Weak<Node>& each : goods_) {
        x += pitch;
        // An earlier move may still be running when chests are opened quickly. It is stopped so
        // that it does not pull the item towards its old place.
        each->stopAllActions();
        each->run(act::moveTo(0.1f, visible().at(x, 0.32f)));
    }
}

}  // namespace game
