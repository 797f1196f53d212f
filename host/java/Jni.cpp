/*
 * Keeps the one JavaVM pointer of the process and builds the other JNI helpers on it. setMachine()
 * has to run first, since environment() uses the pointer unchecked and the rest go through
 * environment(). Texts are converted between UTF-8 and Java's UTF-16 by way of whole code points.
 */
#include "host/java/Jni.h"

#include <vector>

#include "engine/core/Log.h"

namespace host::jni {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr jchar kHighSurrogates = 0xD800;
constexpr jchar kLowSurrogates = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr jchar kSurrogateMask = (1 << kSurrogateBits) - 1;
constexpr char32_t kReplacement = 0xFFFD;
constexpr int kReferencesPerCall = 8;

JavaVM* javaMachine = nullptr;

// Clears the low ten bits and compares the rest: 0xD83D becomes 0xD800, a high surrogate.
bool isAmong(jchar unit, jchar surrogates) { return (unit & ~kSurrogateMask) == surrogates; }

}  // namespace

void setMachine(JavaVM* machine) { javaMachine = machine; }

JNIEnv& environment() {
    void* env = nullptr;
    if (javaMachine->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) javaMachine->AttachCurrentThreadAsDaemon(&env, nullptr);
    return *static_cast<JNIEnv*>(env);
}

bool clearException(const char* during) {
    JNIEnv& env = environment();
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    engine::log("The Java host failed at {}", during);
    return true;
}

jstring toJava(const std::string& text) {
    std::vector<jchar> units;
    // The extra unit gives data() real storage to point at even when the text is empty.
    units.reserve(text.size() + 1);
    for (const char32_t character : engine::decodeUtf8(text)) {
        if (character < kFirstSupplementary) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D, and the low ten,
            // 0x200, give 0xDE00. The low half needs no subtraction, as 0x10000 has no bits there.
            units.push_back(kHighSurrogates + ((character - kFirstSupplementary) >> kSurrogateBits));
            units.push_back(kLowSurrogates + (character & kSurrogateMask));
        }
    }
    return environment().NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string toUtf8(jstring text) {
    if (!text) return {};
    JNIEnv& env = environment();
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::u32string characters;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const jchar unit = units[index];
        const bool isHigh = isAmong(unit, kHighSurrogates);
        if (isHigh && index + 1 < units.size() && isAmong(units[index + 1], kLowSurrogates)) {
            const char32_t low = units[++index] & kSurrogateMask;
            characters +=
                static_cast<char32_t>(kFirstSupplementary + ((unit & kSurrogateMask) << kSurrogateBits) + low);
        } else {
            // A surrogate without its partner is no character and becomes U+FFFD.
            characters += isHigh || isAmong(unit, kLowSurrogates) ? kReplacement : unit;
        }
    }
    return engine::encodeUtf8(characters);
}

LocalFrame::LocalFrame() : pushed_(environment().PushLocalFrame(kReferencesPerCall) == JNI_OK) {
    clearException("reserving references");
}

LocalFrame::~LocalFrame() {
    // Popping after a failed push would release a frame that belongs to the caller.
    if (pushed_) environment().PopLocalFrame(nullptr);
}

}  // namespace host::jni
