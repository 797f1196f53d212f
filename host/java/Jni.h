// The basics of calling Java: the thread's environment, exceptions, texts in both directions, local references.
#pragma once

#include <jni.h>

#include <string>

namespace host::jni {

void setMachine(JavaVM* machine);
/// Attaches the calling thread when it is not yet attached.
JNIEnv& environment();

/// Logs and clears a pending Java exception; true when there was one.
bool clearException(const char* during);

/// Java's own "UTF" functions mangle characters beyond 16 bits, so texts travel as UTF-16.
jstring toJava(const std::string& text);
/// Null gives an empty text.
std::string toUtf8(jstring text);

/// Releases the Java references that were made while it lived.
class LocalFrame {
public:
    LocalFrame();
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    bool pushed_;
};

}  // namespace host::jni
