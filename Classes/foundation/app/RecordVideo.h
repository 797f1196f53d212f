// The battle's record button: a toggle for the host's screen recorder, with a mark that blinks while it records.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/scene/Layer.h"

namespace engine {
class Toggle;
}

namespace game {

class RecordVideo : public Layer {
public:
    /// The one layer, made anew once the last has gone with its scene. Whoever takes it adds it to a scene.
    static Ptr<RecordVideo> shareRecordVideo();

    RecordVideo();

    void setButtonEnable(bool enabled);

private:
    void buttonIsPressed();
    void startRecording();
    void stopRecording();
    void pollRecorder();

    Weak<Toggle> toggle_;
    Weak<Node> mark_;
    bool ready_ = true;
};

}  // namespace game
