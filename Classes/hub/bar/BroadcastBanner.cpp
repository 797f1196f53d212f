#include "Classes/hub/bar/BroadcastBanner.h"

#include <algorithm>

#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/CommaNumber.h"
#include "Classes/foundation/ui/Widgets.h"
#include "engine/actions/Actions.h"

namespace game {
namespace {

constexpr float kScrollSeconds = 12;

/// The strip's own area: the words run in at its right end and out at its left, and are seen only on it, not over the
/// head plate and the column beside it.
class Window : public Node {
public:
    bool clipsChildren() const override { return true; }
};

}  // namespace

void BroadcastBanner::poll() {
    if (!children().empty()) return;
    SocktChat& chat = SocktChat::share();
    const std::vector<ChatBody> broadcasts = chat.messages(ChatChannel::System);
    const auto next = std::ranges::find(broadcasts, false, &ChatBody::shown);
    if (next == broadcasts.end()) return;

    chat.setSystemBodyTrue(static_cast<int>(next - broadcasts.begin()));
    if (const auto segments = Json::parse(next->content); segments && segments->isObject()) show(*segments);
}

void BroadcastBanner::show(const Json& segments) {
    Node& banner = *add(sprite("post-bg.png"));
    auto window = make<Window>();
    window->setSize(banner.size());
    banner.add(window).anchor(0, 0).at(0, 0);
    const auto words =
        CommaNumber::getChildLabel(segments, 22 * factor(), {0, banner.height()}, Align::Left, VerticalAlign::Centre);
    const float y = banner.height() * 0.6f;
    window->add(words)
        .anchor(0, 0.5f)
        .at(banner.width() + 10, y)
        .run(act::sequence(act::moveTo(kScrollSeconds, {-words->width(), y}), act::delay(1),
                           act::call([this] { removeSystemPost(); })));
}

}  // namespace game
