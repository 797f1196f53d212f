/*
 * Shows the stages of a chapter as table rows and reports which one was tapped, and whether its
 * sweep button was meant. The look of a row follows from comparing its stage number with the easy
 * progress. Tags mark the parts of a cell that react, and both highlighting and tapping look them
 * up at the point where the touch began. The table works on its own copies of the stages and the
 * progress, so it does not follow later changes to either.
 */
#include "Classes/adventure/stages/StageTable.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {
namespace {

// Only parts that may be tapped carry a tag; touchedPart finds nothing on a locked row because its
// picture has none.
constexpr int kOpenStageTag = 1;
constexpr int kSweepTag = 2;
constexpr int kSweepLevel = 10;
constexpr int kRowHeight = 106;
/// A chapter scrolls when it has more rows than these after its first.
constexpr int kRowsAfterFirst = 3;

constexpr const char* kLockedBossPicture = "mapBOSSBN_lock.png";
constexpr const char* kSweepPicture = "mapBN-Cleanout.png";

// The pictures for the three states of a row, and where the name goes. The name's place and width
// are fractions of the row picture.
struct RowLook {
    const char* locked;
    const char* current;
    const char* cleared;
    Point name;
    float nameWidth;
};

constexpr RowLook kNormalRow{"Cng-FBN_lock.png", "Cng-FBN_on.png", "Cng-FBN_finsh.png", {0.37, 0.5}, 0.62f};
constexpr RowLook kBossRow{kLockedBossPicture, "mapBOSSBN_on.png", "mapBOSSBN.png", {0.42, 0.49}, 0.42f};

// One size for all rows: the boss picture plus room for the sweep button on its right, whether or
// not a row has one.
Size cellSize() {
    const Size row = pictureSize(kLockedBossPicture);
    return {row.width + pictureSize(kSweepPicture).width, row.height};
}

/// Wrapped between words, in a font small enough for the longest of them.
Ptr<Label> nameLabel(const std::string& name, float width) {
    // The size only shrinks, and each word is measured at the size reached so far. Starting from
    // 14 points with a width of 100, a word 140 wide brings it to 14 * 98 / 140 = 9.8. The 2
    // points are a margin against breaking inside a word.
    float points = FontSize(14).points;
    for (const std::string& word : split(name, ' ')) {
        const float needed = boldLabel(word, exactly(points))->width();
        if (needed > width - 2) points *= (width - 2) / needed;
    }
    return boxed(boldLabel(name, exactly(points)), {width, 0});
}

void addStars(Node& row, int stage, const Progress& progress) {
    constexpr std::pair<Difficulty, float> kStars[] = {
        {Difficulty::Easy, 0.68f}, {Difficulty::Normal, 0.78f}, {Difficulty::Hard, 0.88f}};
    for (const auto& [difficulty, x] : kStars) {
        row.add(sprite("mapBN-star-off.png")).atFraction(x, 0.377f);
        // No star lights up before the stage is won on easy, whatever the other tracks say.
        if (stage < progress.easy && progress.hasWon(stage, difficulty)) {
            row.add(sprite("mapBN-star.png")).atFraction(x, 0.377f);
        }
    }
}

void addSweepButton(Node& cell, const Node& row) {
    Sprite& sweep = *cell.add(sprite(kSweepPicture)).tag(kSweepTag);
    sweep.setPosition(row.width() + sweep.width() / 2, row.height() / 2);
    sweep.add(fitted(boldLabel(text("Msg_M_Lz"), {16, 14}, colour::darkYellow), 0.64f * sweep.width()))
        .atFraction(0.6f, 0.51f);
}

void tableCellAtIndex(Node& cell, const mapData& stage, const Progress& progress) {
    const RowLook& look = stage.isBoss() ? kBossRow : kNormalRow;
    // With easy progress at 5, stage 6 is locked, 5 is current and 4 is cleared.
    const bool locked = stage.number > progress.easy;
    const bool cleared = stage.number < progress.easy;
    // Centred on the boss picture's middle for both kinds of row, so that they line up.
    Sprite& row = *cell.add(sprite(locked    ? look.locked
                                   : cleared ? look.cleared
                                             : look.current))
                       .at(pictureSize(kLockedBossPicture).at(0.5f, 0.5f));
    row.add(nameLabel(stage.name, look.nameWidth * row.width())).atFraction(look.name.x, look.name.y);
    if (locked) return;

    row.setTag(kOpenStageTag);
    if (stage.isBoss()) addStars(row, stage.number, progress);
    if (cleared && hero().level >= kSweepLevel) addSweepButton(cell, row);
}

}  // namespace

// The row callbacks copy the `stages` parameter instead of using `stages_`, because the base class
// is constructed before the members and `stages_` does not exist yet at that point.
StageTable::StageTable(float height, const Chapter& stages, Progress progress, Chosen chosen)
    : TableView({cellSize().width, height},
                {.cellSize = cellSize(),
                 .count = [count = static_cast<int>(stages.size())] { return count; },
                 .fill = [stages, progress](Node& cell, int index) { tableCellAtIndex(cell, stages[index], progress); },
                 .tapped = [this](Node& cell, int index) { tableCellTouched(cell, index); },
                 .highlighted = [this](Node& cell, int, bool pressed) { tableCellHighlight(cell, pressed); }}),
      stages_(stages),
      chosen_(std::move(chosen)) {
    if (!stages_.empty()) initViewTableOffset(progress.easy);
    EdgeFade::on(*this, EdgeFade::kOnPanel);
}

// Picks the starting offset from the player's place in the chapter. It needs at least one stage,
// which the constructor checks.
void StageTable::initViewTableOffset(int easyProgress) {
    const int first = stages_.front().number;
    const int last = stages_.back().number;
    // A chapter of four consecutive stages or fewer keeps its default offset, and so does one that
    // does not contain the next easy stage.
    if (last - first <= kRowsAfterFirst || easyProgress < first || easyProgress > last) return;
    log("startLevelNumber:{}\nmissid1:{}\nendLevelNumber:{}", first, easyProgress, last);

    // In a chapter of stages 4 to 9, progress 9 gives an offset of 0, and 6 to 8 give -30.
    if (last - easyProgress <= kRowsAfterFirst) return setOffset({0, easyProgress == last ? 0.f : -30.f});
    // For stages 4 to 9 with progress at 4 this is (4 - 9 + 3) * 106 = -212, and the long frame
    // then starts at -188, the other at -164.
    const int y = (easyProgress - last + kRowsAfterFirst) * kRowHeight;
    log("offsetY:{}", y);
    if (easyProgress == first) setOffset(Point(0, y + (ConfigGeneralMethod::isFrameLong() ? 24 : 48)));
}

bool StageTable::touchBegan(const Touch& touch) {
    // Stored before the base class handles the touch, since the highlight and tap callbacks judge
    // by this point.
    touchStart_ = touch.location;
    return TableView::touchBegan(touch);
}

Node* StageTable::touchedPart(const Node& cell) const {
    for (const int tag : {kOpenStageTag, kSweepTag}) {
        if (Node* part = cell.childByTag(tag); part && part->contains(touchStart_)) return part;
    }
    return nullptr;
}

void StageTable::tableCellHighlight(Node& cell, bool pressed) {
    // All parts are reset first, so a release clears the tint without having to know which part
    // had it.
    for (const Ptr<Node>& part : cell.children()) part->setColour(colour::white);
    if (Node* part = touchedPart(cell); part && pressed) part->setColour(colour::pressed);
}

void StageTable::tableCellTouched(Node& cell, int index) {
    const Node* part = touchedPart(cell);
    // A touch that began beside both parts is ignored, without a sound.
    if (!part) return;
    playButtonSound();
    chosen_(stages_[index], part->tag() == kSweepTag);
}

}  // namespace game
