#include "Classes/shop/share/WeiBoShareView.h"

#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "Classes/shop/common/LanguageLists.h"
#include "engine/core/Settings.h"

namespace game {
namespace {

// A list has a text for each share type, and then a second text for the early types and one for the others.
constexpr int kEarlySecondText = 8;
constexpr int kLateSecondText = 9;

constexpr std::string_view kDefaultShortLink = "brakenhold.example/get";
constexpr Colour kHeadingColour{93, 7, 7};
constexpr Colour kTextColour{29, 29, 29};
constexpr Colour kLinkColour{11, 22, 162};

struct NetworkButton {
    SocialNetwork network;
    const char* picture;
    /// Offered in simplified Chinese, and the others in every other language.
    bool mainland;
};

constexpr NetworkButton kNetworkButtons[] = {
    {SocialNetwork::Sina, "Stext-bn1.png", true},        {SocialNetwork::TencentWeiBo, "Stext-bn2.png", true},
    {SocialNetwork::WeiXin, "Stext-bn3.png", true},      {SocialNetwork::Facebook, "Stext-bn1-EN.png", false},
    {SocialNetwork::Twitter, "Stext-bn2-EN.png", false},
};

bool isNewCard(SHARETYPE type) { return type == SHARETYPE::FourStarCard || type == SHARETYPE::FiveStarCard; }
bool showsDownloadLink() { return language() != Language::TraditionalChinese && language() != Language::English; }

}  // namespace

bool WeiBoShareView::initWeiBoShareView(WeiBoShareViewDeletage* owner, SHARETYPE type, const sharepram& parameters) {
    // The last owner may have left the panel as it was.
    removeFromParent();
    removeAllChildren();
    owner_ = weakOwner(owner);
    type_ = type;
    picturePath_ = parameters.picturePath;
    if (!prepareTexts(parameters)) return false;
    initUI();
    return true;
}

bool WeiBoShareView::prepareTexts(const sharepram& parameters) {
    const Json list = kTextLists.load();
    shareText_ = list[static_cast<int>(type_)].asString();
    log("{}", shareText_);
    if (type_ == SHARETYPE::EquipmentLevel) {
        if (!fillPlaceholder(shareText_, "level", std::to_string(parameters.equipmentLevel))) {
            log("请传入装备等级参数!");
            return false;
        }
    } else if (type_ == SHARETYPE::HeroLevel) {
        if (!fillPlaceholder(shareText_, "level", std::to_string(parameters.heroLevel))) {
            log("请传入英雄等级参数!");
            return false;
        }
        awardHint_ = isMilestone(parameters.heroLevel);
    } else {
        awardHint_ = isNewCard(type_);
    }
    fillPlaceholder(shareText_, "Name", text("Msg_GameName"));

    ServerList& servers = ServerList::share();
    servers.getServerInfo(servers.chosenIndex);
    secondText_ = list[type_ <= SHARETYPE::FiveStarCard ? kEarlySecondText : kLateSecondText].asString();
    fillPlaceholder(secondText_, "invitation", hero().invitationCode);
    fillPlaceholder(secondText_, "server", servers.name);
    downloadCaption_ = showsDownloadLink() ? text("Msg_xzdz") + ":" : "";
    return true;
}

void WeiBoShareView::initUI() {
    listenForTouches(Popup::kPriority);
    Sprite& panel = *add(veil(200))->add(sprite("d2-imgbg.png")).at(visible().centre());
    panel.add(sprite("text-bg.png")).atFraction(0.62f, 0.54f);
    panel.add(sprite("userinfo-man.png")).atFraction(0.175f, 0.49f);
    addTexts(panel);
    addButtons(panel);
}

void WeiBoShareView::addButtons(Node& panel) {
    Menu& menu = addMenu(panel, 0, Popup::kPriority - 1);
    Point place = panel.size().at(0.566f, 0.145f);
    for (const NetworkButton& each : kNetworkButtons) {
        if (each.mainland != (language() == Language::SimplifiedChinese)) continue;
        const auto item = silentButton(each.picture, [this, network = each.network] { shareWeiBo(network); });
        menu.add(item).at(place);
        place.x += item->width() + 0.1f * unit().width;
    }
    menu.add(button("main-HUO-closeBN.png", [this] { goBack(); })).atFraction(0.94f, 0.884f);
}

void WeiBoShareView::addTexts(Node& panel) {
    const Size box{0.51f * panel.width(), 0};
    const auto addLine = [&panel](const Ptr<Label>& line, float y) { panel.add(line).atFraction(0.639f, y); };
    panel.add(boldLabel(text("Msg_yqjr"), 19, kHeadingColour)).anchor(0, 0.5f).atFraction(0.347f, 0.81f);
    panel.add(boldLabel(text("Msg_fxz"), 20, kHeadingColour)).anchor(0, 0.5f).atFraction(0.4f, 0.295f);
    addLine(boxed(boldLabel(shareText_, 14, kTextColour), box, Align::Left), 0.672f);
    addLine(boxed(boldLabel(secondText_, 14, kTextColour), box, Align::Left), 0.54f);
    if (showsDownloadLink()) {
        const Label& caption =
            *panel.add(boldLabel(downloadCaption_, 14, kTextColour)).anchor(0, 0.5f).atFraction(0.38f, 0.4f);
        panel.add(boldLabel(settings().getString(kShortLinkSetting, kDefaultShortLink), 14, kLinkColour))
            .anchor(0, 0.5f)
            .at(caption.x() + caption.width(), caption.y());
    } else {
        addLine(boxed(boldLabel(text("Msg_lscs"), 12, kLinkColour), box), 0.465f);
    }
    if (awardHint_) addLine(boldLabel(text("Msg_xzfx"), 12, kTextColour), 0.35f);
}

void WeiBoShareView::goBack() {
    stopListening();
    if (owner_) owner_->RemoveWeiBoViewLayer();
}

// Posting

std::string WeiBoShareView::message() const {
    if (network_ == SocialNetwork::WeiXin && !picturePath_.empty() && isNewCard(type_)) {
        return "我玩#" + text("Msg_GameName") +
               (type_ == SHARETYPE::FourStarCard ? "#,得到了一张强力四星卡牌,快来一起冒险吧!"
                                                 : "#,得到了一张无敌五星卡牌,快来一起冒险吧!");
    }
    const std::string tag = network_ == SocialNetwork::TencentWeiBo ? "@velmora" : text("Msg_lscs");
    const bool abroad = network_ == SocialNetwork::Facebook || network_ == SocialNetwork::Twitter;
    if (abroad && type_ != SHARETYPE::Invitation) return shareText_ + tag + downloadCaption_;
    return format("{} {} {} {} {}", shareText_, secondText_, tag, downloadCaption_,
                  abroad ? "" : ServerList::getShareDownloadUrl());
}

void WeiBoShareView::shareWeiBo(SocialNetwork network) {
    network_ = network;
    const std::string post = message();
    log("{}", post);
    if (post.empty()) return log("请先调用initWeiBoShareView!");
    CutomWaitingView::CreateWaitingAction();
    if (!PlatformOperation::share(network, post, picturePath_)) return CallBackFail();
    schedule(&WeiBoShareView::update);
}

void WeiBoShareView::update() {
    using host::ShareStatus;
    // A host that cannot say how it went would otherwise leave the waiting view up for ever.
    const ShareStatus status = PlatformOperation::getShareStatus().value_or(ShareStatus::Failed);
    if (status == ShareStatus::Running) return;
    unschedule(&WeiBoShareView::update);
    if (status == ShareStatus::Shared) return CallBackSuccessed();
    if (status == ShareStatus::Cancelled) return CallBackCancel();
    CallBackFail();
}

void WeiBoShareView::CallBackSuccessed() {
    removewaitView();
    if (!addUpdata()) return closeWithNotice("Msg_fxcg");
    post(endpoint::kShareAward, GenenalUpdate::getRequestData_DeviceID(), &WeiBoShareView::UpdateShareAwardComplete);
}

void WeiBoShareView::CallBackFail() {
    removewaitView();
    if (network_ == SocialNetwork::WeiXin) return GeneralMethod::showNotice(text("Msg_anzkfd"));
    closeWithNotice("Msg_fxsb");
}

void WeiBoShareView::CallBackCancel() {
    removewaitView();
    GeneralMethod::showNotice(text("Msg_qxfx"));
}

bool WeiBoShareView::addUpdata() {
    if (type_ == SHARETYPE::EquipmentLevel) return std::exchange(hero().shareAward, false);
    return isNewCard(type_) || (type_ == SHARETYPE::HeroLevel && isMilestone(hero().level));
}

void WeiBoShareView::UpdateShareAwardComplete(const Reply& reply) {
    if (reply.succeeded()) closeWithNotice("Msg_fxcg");
}

void WeiBoShareView::removewaitView() {
    stopListening();
    CutomWaitingView::DeleteWaitingAction();
}

void WeiBoShareView::closeWithNotice(std::string_view key) {
    GeneralMethod::showNotice(text(key));
    if (owner_) owner_->RemoveWeiBoViewLayer();
}

}  // namespace game
