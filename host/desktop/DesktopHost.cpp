/*
 * Fills the function table that the game calls with desktop substitutes, most of which show a
 * panel on the overlay. Purchases and shares do not return their outcome: a call sets a status, a
 * button in the dialog changes it later, and the game polls it. The web view is a panel that
 * offers to open the address in a browser. The stored functions point back to this object, so it
 * must stay in place while they can be called.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "Classes/foundation/app/EntryPoints.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "host/common/Device.h"
#include "host/desktop/HostTexts.h"

namespace host {
namespace {

using engine::director;
using engine::Rect;
using engine::Size;
using Tone = Panel::Tone;

constexpr Size kQuestionSize{530, 230};
constexpr Size kNoticeSize{580, 330};
// Neither kRecorderStarting nor kRecorderRecording, which is what makes it mean idle.
constexpr int kRecorderIdle = 1;

/// The window system hands an address to the desktop's opener and reports success whether or not one is installed.
bool hasBrowserOpener() {
    const char* path = std::getenv("PATH");
    for (std::string_view folders = path ? path : ""; !folders.empty();) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::string folder(folders.substr(0, end));
        // Skips the colon as well, except after the last folder, where there is none and cutting
        // one more would pass the end. "/usr/bin:/bin" loses 9 characters, then 4, and the loop
        // ends.
        folders.remove_prefix(std::min(end + 1, folders.size()));
        if (!folder.empty() && access((folder + "/xdg-open").c_str(), X_OK) == 0) return true;
    }
    return false;
}

Panel centredPanel(Size size) {
    return {director().renderer(), {director().visibleArea().centre() - size.centre(), size}};
}

// The number pairs of the three texts do not overlap: 0.3 to 0.52, 0.54 to 0.78 and 0.8 to 0.94.
void fillNotice(Panel& panel, Host::Text title, Host::Text notice, Host::Text detail) {
    panel.addText(title, Tone::Title, 0.8f, 0.94f);
    panel.addText(notice, Tone::Body, 0.54f, 0.78f);
    panel.addText(detail, Tone::Quiet, 0.3f, 0.52f);
}

}  // namespace

DesktopHost::DesktopHost(Overlay& overlay, const std::string& deviceId, const std::string& country)
    : overlay_(overlay) {
    getAndroidDeviceId = [info = deviceInfo(deviceId, country)] { return info; };
    getCountryLanguage = [country] { return country; };
    checkStringlength = isTooLong;
    createDirIfNotExist = [](Text path) { engine::files::createDirectories(path); };
    openUrl = std::bind_front(&DesktopHost::openInBrowser, this);
    showNativeDialog = std::bind_front(&DesktopHost::askToExit, this);

    // Recording is reported as unavailable, and the functions that start, stop, pause and resume
    // it stay empty.
    getEnabled = isPaused = [] { return 0; };
    getRecordingStatus = [] { return kRecorderIdle; };

    offerStore();
    offerSharing();
    offerWebView();
}

void DesktopHost::offerStore() {
    sellPrudect = [this](Text productId, Text payload, Text) { askToBuy(productId, payload); };
    getPurchaseStatus = [this] { return static_cast<int>(purchaseStatus_); };
    getPurchase = [this] { return receipt_.purchase; };
    getSignature = [this] { return receipt_.signature; };
    // Puts the status back to Pending but leaves the receipt readable until the next purchase
    // begins.
    googlePlayDispose = [this] { purchaseStatus_ = PurchaseStatus::Pending; };
}

void DesktopHost::offerSharing() {
    // Every network gets the same function, which drops the picture's path and shares the text
    // alone.
    const Share share = [this](Text message, Text) { shareByClipboard(message); };
    shareTencentWeiBo = shareSina = shareWX = shareFacebook = shareTwitter = share;
    getStatus = [this] { return static_cast<int>(shareStatus_); };
}

void DesktopHost::offerWebView() {
    displayWebView = [this](int x, int y, int width, int height) {
        // The frame counts y from the top, so the lower left corner is at y + height. For x 100, y
        // 50, width 300 and height 200, the corners converted are (100, 250) and (400, 50).
        const engine::Point corner = director().toWorld(engine::Point(x, y + height));
        const engine::Point span = director().toWorld(engine::Point(x + width, y)) - corner;
        // Keeps the panel at least one unit wide and high, even for an empty view.
        webArea_ = Rect(corner, {std::max(span.x, 1.f), std::max(span.y, 1.f)});
        // Forgets the address of an earlier view, so the panel stays blank until updateURL names
        // one.
        webAddress_.clear();
        showWebPanel();
    };
    updateURL = [this](Text address) {
        webAddress_ = address;
        showWebPanel();
    };
    removeWebView = [this] {
        // Without an area, a late updateURL stores its address but shows nothing.
        webArea_.reset();
        overlay_.setWebPanel(std::nullopt);
    };
}

void DesktopHost::askToExit(Text message, Text confirm, Text cancel) {
    Panel panel = centredPanel(kQuestionSize);
    panel.addText(message, Tone::Body, 0.42f, 0.92f);
    // Cancel carries no action of its own.
    panel.addButtons({{confirm, game::exitGame}, {cancel}});
    overlay_.showDialog(std::move(panel));
}

void DesktopHost::askToBuy(Text productId, Text payload) {
    // Cleared before the dialog appears, so that polling cannot pick up the outcome of an earlier
    // purchase.
    purchaseStatus_ = PurchaseStatus::Pending;
    receipt_ = {};
    // Captures copies of both strings, because the button is pressed after this call has returned
    // and the references may be gone.
    const auto buy = [this, productId, payload] {
        receipt_ = makeTestReceipt(productId, payload);
        // Goes straight to Consumed, with no Paid stage in between.
        purchaseStatus_ = PurchaseStatus::Consumed;
    };
    const auto cancel = [this] { purchaseStatus_ = PurchaseStatus::Failed; };
    showNotice(hostText(HostText::StoreTitle), hostText(HostText::StoreNotice), productId,
               {{hostText(HostText::Buy), buy}, {hostText(HostText::Cancel), cancel}});
}

void DesktopHost::shareByClipboard(Text message) {
    if (SDL_SetClipboardText(message.c_str()) != 0) {
        shareStatus_ = ShareStatus::Failed;
        return;
    }
    // Stays Running until the player presses Ok. A clipboard failure above is reported at once,
    // without a dialog.
    shareStatus_ = ShareStatus::Running;
    showNotice(hostText(HostText::ShareTitle), hostText(HostText::ShareNotice), message,
               {{hostText(HostText::Ok), [this] { shareStatus_ = ShareStatus::Shared; }}});
}

void DesktopHost::showWebPanel() {
    if (!webArea_) return;
    Panel panel(director().renderer(), *webArea_);
    if (!webAddress_.empty()) {
        fillNotice(panel, hostText(HostText::WebTitle), hostText(HostText::WebNotice), webAddress_);
        // Reads the address when pressed, not when the panel is built.
        panel.addButtons({{hostText(HostText::OpenBrowser), [this] { openInBrowser(webAddress_); }}});
    }
    overlay_.setWebPanel(std::move(panel));
}

void DesktopHost::openInBrowser(Text address) {
    // The search comes first because SDL's success alone does not prove that an opener exists. If
    // either fails, the address goes to the clipboard and a notice shows it.
    if (hasBrowserOpener() && SDL_OpenURL(address.c_str()) == 0) return;
    SDL_SetClipboardText(address.c_str());
    showNotice(hostText(HostText::WebTitle), hostText(HostText::NoBrowser), address, {{hostText(HostText::Ok)}});
}

void DesktopHost::showNotice(Text title, Text notice, Text detail, std::vector<Panel::Button> buttons) {
    Panel panel = centredPanel(kNoticeSize);
    fillNotice(panel, title, notice, detail);
    panel.addButtons(std::move(buttons));
    overlay_.showDialog(std::move(panel));
}

}  // namespace host
