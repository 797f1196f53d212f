/*
 * Fills a Host with functions that call Java methods through JNI. makeJavaHost() pairs each
 * function with a receiver and a method name, and connect() derives the Java signature from the
 * function's C++ type, looks the method up once and wraps it. Each wrapper turns its arguments
 * into Java values, calls, and turns the result back. A method that is not found leaves its
 * function as it was.
 */
#include "host/java/JavaHost.h"

#include "Classes/foundation/app/PlatformString.h"
#include "host/java/JavaMethod.h"
#include "host/java/Jni.h"

namespace host {
namespace {

using Receiver = JavaMethod::Receiver;
using Kind = Receiver::Kind;

constexpr const char* kActivity = game::PlatformString::getPackNameStr();
constexpr const char* kUtilities = "com/QuillfenCard/engine/AndroidCode";
constexpr const char* kEngineActivity = "com/QuillfenCard/engine/EngineActivity";
constexpr const char* kWebView = "com/QuillfenCard/Brakenhold/MyWebView";

// The general case is a string, so that text types need no entry of their own. A new type that is
// not text needs its code here and, as a parameter, an overload of argument().
template <class T>
constexpr const char* kTypeCode = "Ljava/lang/String;";
template <>
constexpr const char* kTypeCode<void> = "V";
template <>
constexpr const char* kTypeCode<bool> = "Z";
template <>
constexpr const char* kTypeCode<int> = "I";
template <>
constexpr const char* kTypeCode<float> = "F";

// Each overload fills the union member that matches its type code, since Java reads the value by
// the signature alone.
jvalue argument(int number) { return {.i = number}; }
jvalue argument(float number) { return {.f = number}; }
jvalue argument(const std::string& text) { return {.l = jni::toJava(text)}; }

/// The Java signature follows from the function's own: "(Ljava/lang/String;I)Z" for bool(Text, int).
template <class Result, class... Args>
std::optional<JavaMethod> findFor(const std::function<Result(Args...)>&, const Receiver& receiver, const char* name) {
    // The fold starts from a std::string, so that + joins texts. A function that takes and returns
    // nothing gives "()V". The function itself is passed only for its type to be deduced.
    return JavaMethod::find(receiver, name, (std::string("(") + ... + kTypeCode<Args>)+")" + kTypeCode<Result>);
}

template <class Result, class... Args>
void connect(std::function<Result(Args...)>& function, const Receiver& receiver, const char* name) {
    const std::optional<JavaMethod> found = findFor(function, receiver, name);
    if (!found) return;
    // The method is copied into the wrapper, which lives on after found is gone.
    function = [method = *found](Args... args) -> Result {
        // Comes first so that it is destroyed last: the strings made for the arguments, and the
        // one returned, are used while the frame is open.
        const jni::LocalFrame frame;
        // The extra element keeps the array from being empty when there are no arguments, which
        // C++ does not allow. Java takes only as many as the signature names.
        const jvalue arguments[] = {argument(args)..., jvalue{}};
        [[maybe_unused]] const jvalue result = method.call(arguments);
        if constexpr (std::is_same_v<Result, std::string>) {
            return jni::toUtf8(static_cast<jstring>(result.l));
        } else if constexpr (std::is_same_v<Result, bool>) {
            return result.z != JNI_FALSE;
        } else if constexpr (std::is_same_v<Result, int>) {
            return result.i;
        }
    };
}

/// The Java host expects null, not an empty text, for no picture.
void connectShare(Host::Share& function, const Receiver& receiver, const char* name) {
    const std::optional<JavaMethod> found = findFor(function, receiver, name);
    if (!found) return;
    function = [method = *found](Host::Text message, Host::Text picture) {
        const jni::LocalFrame frame;
        // connect() would turn an empty picture into an empty Java string, which is why sharing
        // has a wrapper of its own.
        const jvalue arguments[] = {argument(message), picture.empty() ? jvalue{.l = nullptr} : argument(picture)};
        method.call(arguments);
    };
}

}  // namespace

Host makeJavaHost() {
    // Java looks up static and instance methods differently, so the receiver has to suit how the
    // method is declared, not just its class. That is why one class appears here under several
    // kinds.
    const Receiver utilities{kUtilities, Kind::Static};
    const Receiver newUtilities{kUtilities, Kind::NewObject};
    const Receiver activity{kActivity, Kind::Static};
    const Receiver newActivity{kActivity, Kind::NewObject};
    const Receiver sharedActivity{kActivity, Kind::Provided, "shareClass"};
    const Receiver webView{kWebView, Kind::Provided, "getJavaActivity"};

    Host host;
    connect(host.getAndroidDeviceId, newUtilities, "getAndroidDeviceId");
    connect(host.getCountryLanguage, newUtilities, "getCountryLanguage");
    connect(host.checkStringlength, utilities, "checkStringlength");
    connect(host.createDirIfNotExist, utilities, "createDirIfNotExist");
    connect(host.openUrl, {kEngineActivity, Kind::Static}, "openUrl");
    connect(host.showNativeDialog, newActivity, "showNativeDialog");

    // The names have to match the Java side letter for letter, so an odd spelling stays. Changing
    // a function's type in Host changes the signature looked up here as well, and a mismatch in
    // either leaves the function unconnected.
    connect(host.sellPrudect, sharedActivity, "sellPrudect");
    connect(host.getPurchaseStatus, activity, "getPurchaseStatus");
    connect(host.getPurchase, newActivity, "getPurchase");
    connect(host.getSignature, newActivity, "getSignature");
    connect(host.googlePlayDispose, activity, "googlePlayDispose");
    connect(host.postPayNum, sharedActivity, "postPayNum");

    connect(host.getRecordingStatus, activity, "getRecordingStatus");
    connect(host.isPaused, activity, "isPaused");
    connect(host.getEnabled, activity, "getEnabled");
    connect(host.startRecording, sharedActivity, "startRecording");
    connect(host.stopRecording, sharedActivity, "stopRecording");
    connect(host.pauseRecording, sharedActivity, "pauseRecording");
    connect(host.resumeRecording, sharedActivity, "resumeRecording");

    connectShare(host.shareTencentWeiBo, activity, "shareTencentWeiBo");
    connectShare(host.shareSina, activity, "shareSina");
    connectShare(host.shareWX, activity, "shareWX");
    connectShare(host.shareFacebook, activity, "shareFacebook");
    connectShare(host.shareTwitter, activity, "shareTwitter");
    connect(host.getStatus, activity, "getStatus");

    connect(host.displayWebView, webView, "displayWebView");
    connect(host.updateURL, webView, "updateURL");
    connect(host.removeWebView, webView, "removeWebView");
    return host;
}

}  // namespace host
