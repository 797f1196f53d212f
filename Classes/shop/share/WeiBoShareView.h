// The panel that posts a prepared message to a social network.
#pragma once

#include <string>

#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/shop/common/LanguageLists.h"

namespace game {

enum class SHARETYPE {
    Invitation = 0,
    FourStarCard = 2,
    FiveStarCard = 3,
    EquipmentLevel = 5,
    CardUpgrade = 6,
    HeroLevel = 7,
};

struct sharepram {
    int equipmentLevel = 0;
    int heroLevel = 0;
    std::string picturePath{};  ///< Empty for none.
};

class WeiBoShareViewDeletage {
public:
    virtual ~WeiBoShareViewDeletage() = default;
    virtual void RemoveWeiBoViewLayer() {}
};

/// One panel serves all screens in turn. Its owner adds it as a child, and removes it when asked to.
class WeiBoShareView : public Screen, public Singleton<WeiBoShareView> {
public:
    /// The setting that holds the short address which the panel shows.
    static constexpr std::string_view kShortLinkSetting = "ShortDownloadLink";
    /// What is posted: a text for each share type, and then the second texts.
    static constexpr LanguageLists kTextLists{"WeiBoTextList_f.plist", "WeiBoTextList_t_f.plist",
                                              "WeiBoTextList_e_f.plist", "WeiBoTextList_De_f.plist",
                                              "WeiBoTextList_Ru_f.plist"};

    static Ptr<WeiBoShareView> WeiBoViewShare() { return &share(); }
    /// The hero's levels whose share earns an award, and which the result screen offers to share: 10, 20 ... 80.
    static bool isMilestone(int heroLevel) { return heroLevel >= 10 && heroLevel <= 80 && heroLevel % 10 == 0; }

    /// Before initWeiBoShareView: says that sharing earns an award. Most share types decide this themselves.
    void setAwardHint(bool shown) { awardHint_ = shown; }
    /// False, with nothing built, when the text has no place for the level. The caller then adds the panel.
    bool initWeiBoShareView(WeiBoShareViewDeletage* owner, SHARETYPE type, const sharepram& parameters = {});

    bool touchBegan(const Touch&) override { return true; }

private:
    bool prepareTexts(const sharepram& parameters);
    void initUI();
    void addButtons(Node& panel);
    void addTexts(Node& panel);
    void goBack();

    std::string message() const;
    void shareWeiBo(SocialNetwork network);
    void update();
    void CallBackSuccessed();
    void CallBackFail();
    void CallBackCancel();
    /// Whether the share that has just succeeded earns an award. An equipment's is used up by asking.
    bool addUpdata();
    void UpdateShareAwardComplete(const Reply& reply);
    void removewaitView();
    void closeWithNotice(std::string_view key);

    Weak<WeiBoShareViewDeletage> owner_;
    SHARETYPE type_ = SHARETYPE::Invitation;
    SocialNetwork network_ = SocialNetwork::Facebook;
    std::string shareText_;
    std::string secondText_;
    std::string downloadCaption_;
    std::string picturePath_;
    bool awardHint_ = false;
};

}  // namespace game
