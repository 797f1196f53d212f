/*
 * Passes web view calls on to functions that the host may or may not have supplied; a missing one
 * is logged and skipped. showWebView places the view and then hands its address to updateURL,
 * where the address is checked for both ways in.
 */
#include "Classes/foundation/app/WebViewBridge.h"

#include "Classes/foundation/app/PlatformOperation.h"

namespace game {

void WebViewBridge::showWebView(const std::string& address, float x, float y, float width, float height) {
    log("Showing the web view");
    log("3.CallStaticObjectMethod!");
    if (const auto& display = PlatformOperation::host().displayWebView) {
        log("4.Find displayWebView!");
        display(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height));
    } else {
        log("jni:displayWebView 函数不存在");
    }
    // Runs even without displayWebView, since the host supplies the two functions separately.
    updateURL(address);
    log("4.Find updateURL!");
}

void WebViewBridge::updateURL(const std::string& address) {
    const auto& update = PlatformOperation::host().updateURL;
    if (!update) return log("jni:updateURL 函数不存在");
    if (!isWebAddress(address)) return log("Not a web address: {}", address);
    update(address);
}

void WebViewBridge::removeWebView() {
    const auto& remove = PlatformOperation::host().removeWebView;
    if (!remove) return log("jni:removeWebView 函数不存在");
    remove();
}

}  // namespace game
