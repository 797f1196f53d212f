/*
 * Shows a toggle that starts and stops the host's recorder, on a layer shared by its users. A
 * press runs `startRecording` or `stopRecording`; a start also schedules `pollRecorder`, which
 * follows the recorder's status until it is neither starting nor recording. `ready_` links the
 * two: it is cleared by a start and set again when the polling sees that end, so one recording is
 * not started on top of another.
 */
#include "Classes/foundation/app/RecordVideo.h"

#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/ui/GeneralMethod.h"

namespace game {
namespace {

/// The toggle's item while no recording is asked for.
constexpr int kIdleItem = 0;

// Weak, so the layer lives only as long as someone else holds it, and the next request after that
// builds a new one.
Weak<RecordVideo> shared;

Ptr<MenuItem> toggleItem(const Asset& normal, const Asset& pressed) {
    return make<MenuItem>(sprite(normal), sprite(pressed), nullptr, nullptr);
}

}  // namespace

Ptr<RecordVideo> RecordVideo::shareRecordVideo() {
    // The strong local keeps a new layer alive until it is returned, as the weak reference alone
    // would not.
    Ptr<RecordVideo> layer = shared ? Ptr<RecordVideo>(shared) : make<RecordVideo>();
    shared = layer;
    return layer;
}

RecordVideo::RecordVideo() {
    // The order matters: the first item is `kIdleItem` and offers the start, the second offers the
    // stop.
    const std::vector items{toggleItem("startRecording.png", "stopRecording.png"),
                            toggleItem("stopRecording.png", "startRecording.png")};
    Menu& menu = addMenu(*this);
    toggle_ = menu.add(make<Toggle>(items, [this] { buttonIsPressed(); }))
                  .anchor(1, 0)
                  .at(menu.toLocal(GeneralMethod::getRightBottom()));
    mark_ = toggle_->add(sprite("recordingBlink.png"), -1)
                .anchor(0, 0)
                .visible(false)
                .run(act::forever(act::sequence(act::fadeTo(0.3f, 255), act::delay(0.02f), act::fadeTo(0.3f, 60))));
}

void RecordVideo::setButtonEnable(bool enabled) { toggle_->setEnabled(enabled); }

void RecordVideo::buttonIsPressed() {
    // The toggle has moved on before this runs, so the idle item now showing means that the player
    // has just pressed stop.
    if (toggle_->index() == kIdleItem) {
        stopRecording();
    } else {
        startRecording();
    }
}

void RecordVideo::startRecording() {
    const auto& canRecord = PlatformOperation::host().getEnabled;
    // Only an answer of 0 refuses; a host without the method is taken as able to record.
    if (canRecord && canRecord() == 0) {
        GeneralMethod::showNotice(text("Msg_xttd"));
        // The toggle has already turned to its stop picture, and nothing is being recorded.
        toggle_->setIndex(kIdleItem);
        setButtonEnable(false);
        return;
    }
    mark_->setVisible(true);
    if (!ready_) return;
    ready_ = false;
    schedule(&RecordVideo::pollRecorder);
    PlatformOperation::startRecording();
}

void RecordVideo::stopRecording() {
    mark_->setVisible(false);
    PlatformOperation::stopRecording();
    setButtonEnable(false);
}

void RecordVideo::pollRecorder() {
    const auto& askStatus = PlatformOperation::host().getRecordingStatus;
    if (!askStatus) return unschedule(&RecordVideo::pollRecorder);

    // While the recorder is still starting, neither branch applies and the polling simply goes on.
    const int status = askStatus();
    if (status == host::kRecorderRecording) {
        setButtonEnable(true);
    } else if (status != host::kRecorderStarting) {
        ready_ = true;
        unschedule(&RecordVideo::pollRecorder);
    }
}

}  // namespace game
