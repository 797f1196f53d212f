#include "tests/support/Legibility.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "tests/support/Sight.h"

namespace support {

using namespace engine;

namespace {

enum Rule : unsigned { Size = 1, Shrink = 2, Overlap = 4, Edge = 8 };

/// A label that the game's rules fix as it is, or a fault that is known and not yet mended. It is named by the key of a
/// text that it shows (perhaps with more around it), or else by what holds it: the class of a screen part, or a
/// picture ("*" for any text) beneath it.
struct Exception {
    std::string_view key;
    std::string_view holder;
    unsigned rules;
    std::string_view reason;
};

constexpr Exception kExceptions[] = {
    // Fixed by the game's rules.
    {.holder = "cards-*.png",
     .rules = Size | Overlap | Edge,
     .reason = "a card's face and small icon draw their numbers at the card sprites' own sizes, at the scale that each "
               "screen gives the card; the battle's figures fly over the cards and off the board"},
    {.holder = "Cback*.png",
     .rules = Size,
     .reason = "the information side keeps its own sizes, and the fight-together invitation shows it at a fixed 0.56"},
    {.holder = "GiftBoxLayer", .rules = Size, .reason = "a gift's date keeps the gift box's own size of 9"},
    {.holder = "TicketList", .rules = Size, .reason = "a ticket's date and time keep the ticket list's own size of 8"},
    {.key = "Msg_M_Lz",
     .rules = Size | Shrink,
     .reason =
         "the stage list is as wide as a stage and its sweep button together and as high as 1.2 panel widths, so on "
         "the long frame neither the panel nor the button can widen for the sweep caption's fixed 16"},
    {.key = "L_zdsbCards",
     .rules = Shrink,
     .reason =
         "the defeat title keeps its 36 and stands centred on the screen, where on the narrow frame the gem plate's "
         "corner leaves too little room for the German line"},
    {.key = "S_scsb",
     .rules = Overlap,
     .reason = "the first-purchase badge stands at the foot of the recharge tab with its caption at 26, the tab's own "
               "caption at 28 above it, and the tab cannot grow taller: the tutorial's hand taps a fixed point on the "
               "first draw below the tabs"},
    {.key = "s_cs",
     .rules = Shrink,
     .reason = "a message box's button is the one picture of the defeat footer, whose buttons stand 170 points apart"},
    {.holder = "MangerAccount",
     .rules = Shrink,
     .reason =
         "the account panel's buttons, with their German captions at 24, are the light button that the friend "
         "panel sets beside its blue ones, and those are the gift code's tabs, which stand 0.31 panel widths apart"},
};

constexpr std::string_view ruleName(Rule rule) {
    switch (rule) {
        case Size: return "too small";
        case Shrink: return "shrunk to fit";
        case Overlap: return "overlaps";
        case Edge: return "cut by the edge";
    }
    return "";
}

bool fits(std::string_view name, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    return name.size() + 1 >= pattern.size() && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

struct Seen {
    Label* label;
    /// Where its lines are drawn, in world points.
    Rect lines;
    /// Its place in the drawing order.
    std::size_t order;
};

/// The class of the nearest part of the game that holds the node.
std::string holderOf(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (std::string_view(typeid(*above).name()).find("engine") == std::string_view::npos) {
            return className(typeid(*above));
        }
    }
    return "the scene";
}

bool holds(const Node& node, std::string_view holder) {
    const bool byPicture = holder.ends_with(".png");
    for (const Node* above = &node; above; above = above->parent()) {
        if (byPicture ? fits(pictureOf(*above), holder) : className(typeid(*above)) == holder) return true;
    }
    return false;
}

bool excepted(const Label& label, Rule rule) {
    return std::ranges::any_of(kExceptions, [&](const Exception& exception) {
        if ((exception.rules & rule) == 0) return false;
        if (!exception.holder.empty()) return holds(label, exception.holder);
        if (exception.key.empty()) return false;
        const std::string words = game::YLocalizedStringGetter::share().getStringByKey(exception.key);
        return !words.empty() && label.text().find(words) != std::string::npos;
    });
}

std::optional<Rect> common(const Rect& one, const Rect& other) {
    const float left = std::max(one.left(), other.left());
    const float right = std::min(one.right(), other.right());
    const float bottom = std::max(one.bottom(), other.bottom());
    const float top = std::min(one.top(), other.top());
    if (right <= left || top <= bottom) return {};
    return Rect(left, bottom, right - left, top - bottom);
}

bool within(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.bottom() >= outer.bottom() - kSlack && inner.top() <= outer.top() + kSlack;
}

/// How strong a list's fade must be where the list cuts a label, from 0 to 255. The cut lies at the fade's outer
/// edge, where it is as strong as it has grown; at half its strength the cut still shows as a broken-off line. A fade
/// has grown this strong once the list lies a third of its depth beyond that edge.
constexpr int kStrongFade = 170;

/// Whether the list fades out strongly at every edge of it that cuts the lines, so that a reader sees that it scrolls
/// on.
bool fadesWhereItCuts(const Node& list, const Rect& lines) {
    const auto* fade = list.childByTag<game::EdgeFade>(game::EdgeFade::kTag);
    const Rect view = list.worldBounds();
    using Edge = game::EdgeFade::Edge;
    const std::pair<bool, Edge> cuts[] = {
        {lines.bottom() < view.bottom(), Edge::Bottom},
        {lines.top() > view.top(), Edge::Top},
        {lines.left() < view.left(), Edge::Left},
        {lines.right() > view.right(), Edge::Right},
    };
    return std::ranges::all_of(
        cuts, [&](const auto& cut) { return !cut.first || (fade && fade->strengthAt(cut.second) >= kStrongFade); });
}

/// What of the lines the lists above the label leave to be seen. Each list that cuts what an inner one left must fade
/// out where it cuts, or the cut reads as a break and the label is a fault.
struct Shown {
    /// None when the lists leave nothing of them in sight.
    std::optional<Rect> lines;
    bool fadedWhereCut = true;
};
Shown shownOf(const Label& label, const Rect& lines) {
    Shown shown{.lines = lines};
    for (const Node* above = label.parent(); above && shown.lines; above = above->parent()) {
        if (!above->clipsChildren() || within(*shown.lines, above->worldBounds())) continue;
        shown.fadedWhereCut = shown.fadedWhereCut && fadesWhereItCuts(*above, *shown.lines);
        shown.lines = common(*shown.lines, above->worldBounds());
    }
    return shown;
}

/// The picture of the nearest part that has one.
std::string_view backingOf(const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (!pictureOf(*above).empty()) return pictureOf(*above);
    }
    return "nothing";
}

std::string describe(const Seen& seen) {
    return format("\"{}\" in {} on {} at ({:.0f}, {:.0f})", seen.label->text(), holderOf(*seen.label),
                  backingOf(*seen.label), seen.lines.left(), seen.lines.bottom());
}

}  // namespace

std::vector<std::string> legibilityFaults(std::string_view shot) {
    const std::vector<Node*> inSight = nodesInSight();
    const Rect visible = director().visibleArea();
    // The long frame shows a point as a pixel; the narrow one, a sixth larger. Both read alike at equal pixels.
    const float pixelsPerPoint = director().hasView() ? director().frameSize().width / visible.width() : 1;

    std::vector<Seen> labels;
    for (std::size_t order = 0; order < inSight.size(); ++order) {
        auto* label = dynamic_cast<Label*>(inSight[order]);
        if (!label || label->text().empty()) continue;
        const Rect lines = label->toWorldTransform().apply(label->linesBounds());
        if (lines.width() > 0 && lines.height() > 0) labels.push_back({label, lines, order});
    }

    std::vector<std::string> faults;
    const auto fault = [&](Rule rule, const Seen& seen, const std::string& detail) {
        if (!excepted(*seen.label, rule))
            faults.push_back(format("{}: {} {}{}", shot, describe(seen), ruleName(rule), detail));
    };
    for (const Seen& seen : labels) {
        const Transform toWorld = seen.label->toWorldTransform();
        const float scale = std::hypot(toWorld.a, toWorld.b);
        const float drawn = seen.label->style().size * scale * pixelsPerPoint;
        if (drawn < kSmallestReadable - 0.05f) fault(Rule::Size, seen, format(" ({:.1f} points)", drawn));
        const float given = seen.label->givenSize();
        if (given > 0 && seen.label->style().size < given * (1 - kLargestShrink)) {
            fault(Rule::Shrink, seen, format(" ({:.0f} % of its size)", 100 * seen.label->style().size / given));
        }
        // A list's own edge may cut a label where it fades; the screen's edge may cut none of what the list shows.
        const Shown shown = shownOf(*seen.label, seen.lines);
        if (shown.lines && !within(*shown.lines, visible)) fault(Rule::Edge, seen, "");
        if (!shown.fadedWhereCut) fault(Rule::Edge, seen, " of a list that does not fade there");
    }
    for (auto one = labels.begin(); one != labels.end(); ++one) {
        for (auto other = one + 1; other != labels.end(); ++other) {
            // A shadow or a rim is the same text drawn twice.
            if (one->label->text() == other->label->text()) continue;
            const std::optional<Rect> shared = common(one->lines, other->lines);
            constexpr float kTouch = 2;
            if (!shared || shared->width() <= kTouch || shared->height() <= kTouch) continue;
            const bool covered =
                std::any_of(inSight.begin() + static_cast<std::ptrdiff_t>(one->order) + 1, inSight.end(),
                            [&](const Node* node) { return node != other->label && hides(*node, *shared); });
            if (covered) continue;
            if (excepted(*one->label, Rule::Overlap) || excepted(*other->label, Rule::Overlap)) continue;
            faults.push_back(format("{}: {} overlaps {}", shot, describe(*one), describe(*other)));
        }
    }
    return faults;
}

}  // namespace support
