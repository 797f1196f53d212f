// Asks the version server whether this build may play, until it has an answer.
#pragma once

#include <string>

#include "Classes/foundation/ui/AlertBox.h"
#include "engine/net/HttpRequest.h"

namespace game {

class VersionCheckDelegate {
public:
    virtual ~VersionCheckDelegate() = default;
    /// The build may play, and the server list knows the download address.
    virtual void continueGameForVerfyVersion() {}
};

class VersionCheck : public Layer, public AlertBoxDelegate {
public:
    static Ptr<VersionCheck> create() { return make<VersionCheck>(); }

    /// Sends the first request.
    void VersionCheckInit(VersionCheckDelegate* delegate);

    void YesButtonSelected() override { dismiss(box_); }
    void NoButtonSelected() override;

private:
    void sendVerfyRequest();
    void getSenondVerfyRequest();
    void onHttpRequestCompleted(const HttpResponse& response);
    void accept(const Json& reply);
    void showBox(const char* messageKey, const char* buttonKey);

    Weak<VersionCheckDelegate> delegate_;
    bool answered_ = false;
    /// Empty unless a newer build exists.
    std::string newVersionAddress_;
    Weak<AlertBox> box_;
};

}  // namespace game
