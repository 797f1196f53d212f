#include "Classes/shop/offers/GemExchangeGoldLayer.h"

#include "Classes/foundation/ui/Flourishes.h"

namespace game {
namespace {

constexpr int kTouchPriority = -131;
constexpr int kVeilOpacity = 150;
constexpr const char* kSheet = "Exchange_Animation.plist";
constexpr float kFrameSeconds = 0.08f;
constexpr int kEffectZ = 10;

struct Multiplier {
    int times;
    const char* frames;
};
constexpr Multiplier kMultipliers[] = {
    {2, "exchx2_{}.png"}, {3, "exchx3_{}.png"}, {5, "exchx5_{}.png"}, {10, "exchxT_{}.png"}};

Ptr<MenuItem> mainButton(const char* captionKey, Callback tapped) {
    // The button is light, as in a message box.
    return button(packaged("Login-BN01.png"), boldLabel(text(captionKey), exactly(18), colour::ink), std::move(tapped));
}

}  // namespace

Ptr<GemExchangeGoldLayer> GemExchangeGoldLayer::create() {
    auto popup = make<GemExchangeGoldLayer>();
    loadSheet(kSheet);
    popup->SendData(RequestType::State);
    return popup;
}

void GemExchangeGoldLayer::onCleanup() { unloadSheet(kSheet); }

void GemExchangeGoldLayer::SendData(RequestType type) {
    post(endpoint::kGoldHand, GenenalUpdate::getRequestData_goldHandOperate(std::to_string(static_cast<int>(type))),
         [this, type](const Reply& reply) { UpdateGoldExchangeComplete(type, reply); }, {.refreshAwards = true});
}

void GemExchangeGoldLayer::UpdateGoldExchangeComplete(RequestType type, const Reply& reply) {
    if (!reply.succeeded()) {
        return tell(reply.unknownCodeMessage(), [this] {
            if (!panel_) removeFromParent();
        });
    }
    if (type == RequestType::State) {
        initTouch();
        return initUI(reply);
    }
    hero().gold = reply["currentGold"].toInt();
    hero().gems = reply["currentGems"].toInt();
    initUI(reply);
    addAnimation(reply["useGetGold"].toString());
    if (reply["isCrit"].toInt() == 1) showCritAnimation(reply["critNum"].toInt());
    if (owner_) owner_->RefreshGemAndGold();
}

void GemExchangeGoldLayer::initTouch() {
    listenForTouches(kTouchPriority);
    add(veil(kVeilOpacity));
}

void GemExchangeGoldLayer::initUI(const Reply& offer) {
    dismiss(panel_);
    const Point centre = visible().centre();
    panel_ = add(sprite("COINchange-bg1.png"), 1).at(centre.x, 1.18f * centre.y);
    Node& panel = *panel_;
    const auto addBoxed = [&panel](Ptr<Label> content, float widthShare, Align align) {
        return panel.add(boxed(std::move(content), {widthShare * panel.width(), 0}, align), 2);
    };
    panel.add(boldLabel(text("goldHand_1"), exactly(30), colour::darkYellow)).atFraction(0.48f, 0.8f);
    const int exchangesLeft = offer["remainTimes"].toInt();
    addExchangesLeft(exchangesLeft);

    Menu& menu = addMenu(panel, 1, kTouchPriority - 1);
    if (exchangesLeft > 0) {
        panel.add(sprite("COINchange-cg01.png")).atFraction(0.46f, 0.36f);
        addBoxed(boldLabel(offer["needSpend"].toString(), exactly(22), colour::purple), 0.118f, Align::Centre)
            .atFraction(0.3f, 0.36f);
        addBoxed(boldLabel(offer["shouldGetGold"].toString(), exactly(22), colour::darkYellow), 0.218f, Align::Centre)
            .atFraction(0.68f, 0.36f);
        menu.add(mainButton("goldHand_5", [this, price = offer["needSpend"].toInt()] { sendBtn(price); }))
            .atFraction(0.48f, 0.16f);
    } else {
        addBoxed(boldLabel(text("goldHand_6"), exactly(18), colour::darkYellow), 0.78f, Align::Left)
            .atFraction(0.49f, 0.33f);
        menu.add(mainButton("Msg_cktq", [this] { addVIpLayer(); })).atFraction(0.48f, 0.158f);
    }
    menu.add(button("main-HUO-closeBN.png", [this] { backBtn(); })).atFraction(0.925f, 0.9f);
}

void GemExchangeGoldLayer::addExchangesLeft(int count) {
    const auto unitWord = boldLabel(text(russianCount(count) == RussianCount::Few ? "goldHand_7" : "goldHand_8"),
                                    exactly(30), colour::brown);
    Point next = panel_->size().at(0.1f, 0.59f);
    for (const auto& part : {boldLabel(text("goldHand_2"), exactly(24), colour::brown),
                             boldLabel(std::to_string(count), exactly(30), colour::darkYellow)}) {
        next.x += panel_->add(part).anchor(0, 0.5f).at(next)->width();
    }
    panel_->add(unitWord).at(next.x + 0.6f * unitWord->width(), next.y);
}

void GemExchangeGoldLayer::addAnimation(const std::string& goldGained) {
    constexpr float kGap = 20;
    const Point centre = visible().centre();
    resultBox_ = add(sprite("COINchange-bg2.png"), 2).at(centre.x, 0.3f * centre.y).scale(2).run(act::scaleTo(0.1f, 1));
    Node& box = *resultBox_;
    box.add(sprite("victory-light.png"), -1).centred().run(act::forever(act::rotateBy(5, 360)));
    const Label& gained = *box.add(boldLabel(goldGained, exactly(34)), 1).centred();
    const Point aside{gained.width() / 2 + kGap, 0};
    box.add(boldLabel(text("goldHand_3"), exactly(24)), 1).anchor(1, 0.5f).at(gained.position() - aside);
    box.add(boldLabel(text("goldHand_4"), exactly(24)), 1).anchor(0, 0.5f).at(gained.position() + aside);
}

void GemExchangeGoldLayer::showCritAnimation(int multiplier) {
    panel_->add(playOnce({kSheet, "exch_{}.png", 18, kFrameSeconds}), kEffectZ).centred();
    for (const Multiplier& known : kMultipliers) {
        if (known.times != multiplier) continue;
        panel_->add(playOnce({kSheet, known.frames, 13, kFrameSeconds}), kEffectZ).centred();
    }
}

void GemExchangeGoldLayer::sendBtn(int price) {
    if (hero().gems < price) {
        const auto goShop = [this] {
            removeFromParent();
            if (owner_) owner_->GoShop();
        };
        return ask({.message = text("s_TipsGem"), .yes = goShop});
    }
    dismiss(resultBox_);
    SendData(RequestType::Exchange);
}

void GemExchangeGoldLayer::addVIpLayer() {
    backBtn();
    if (owner_) owner_->GoVIPLayer();
}

void GemExchangeGoldLayer::backBtn() {
    if (owner_) owner_->refresh_award();
    removeFromParent();
}

}  // namespace game
