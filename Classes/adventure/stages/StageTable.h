// The scrolling rows of a chapter's stages: locked, current or cleared, with stars and sweep buttons.
#pragma once

#include <functional>

#include "Classes/adventure/stages/Campaign.h"
#include "engine/widgets/TableView.h"

namespace game {

class StageTable : public TableView {
public:
    /// `sweep` is true when the row's sweep button was tapped.
    using Chosen = std::function<void(const mapData& stage, bool sweep)>;

    StageTable(float height, const Chapter& stages, Progress progress, Chosen chosen);

    bool touchBegan(const Touch& touch) override;

private:
    void initViewTableOffset(int easyProgress);
    /// The open stage's picture or the sweep button on which the touch began; null for anything else.
    Node* touchedPart(const Node& cell) const;
    void tableCellHighlight(Node& cell, bool pressed);
    void tableCellTouched(Node& cell, int index);

    Chapter stages_;
    Chosen chosen_;
    Point touchStart_;
};

}  // namespace game
