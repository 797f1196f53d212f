/*
 * Looks up a Java method through JNI once and calls it later by the ids it kept. find() returns a
 * complete object or nothing, so call() needs no further lookups. call() goes straight to the
 * class for a static method; otherwise object() allocates or fetches a receiver afresh for that
 * call. The result letter, cut from the signature, decides which JNI call function runs.
 */
#include "host/java/JavaMethod.h"

#include "engine/core/Log.h"
#include "host/java/Jni.h"

namespace host {

using Kind = JavaMethod::Receiver::Kind;

std::optional<JavaMethod> JavaMethod::find(const Receiver& receiver, const char* name, std::string signature) {
    // Frees the local reference to `owner` on every return path; the class outlives the frame only
    // through the global reference taken below.
    const jni::LocalFrame frame;
    JNIEnv& env = jni::environment();
    jclass owner = env.FindClass(receiver.className.c_str());
    if (jni::clearException(name)) return std::nullopt;

    JavaMethod found;
    found.method_ = receiver.kind == Kind::Static ? env.GetStaticMethodID(owner, name, signature.c_str())
                                                  : env.GetMethodID(owner, name, signature.c_str());
    // Cleared before the provider lookup, because JNI forbids most calls while an exception is
    // pending.
    if (jni::clearException(name)) return std::nullopt;
    if (receiver.kind == Kind::Provided) {
        found.provider_ = env.GetStaticMethodID(owner, receiver.provider, "()Ljava/lang/Object;");
        if (jni::clearException(receiver.provider)) return std::nullopt;
    }
    found.name_ = name;
    found.kind_ = receiver.kind;
    found.class_ = static_cast<jclass>(env.NewGlobalRef(owner));
    // "(I)Z" has its ')' at index 2, so index 3 gives 'Z'; "()Ljava/lang/String;" gives 'L'.
    found.result_ = signature[signature.find(')') + 1];
    return found;
}

jvalue JavaMethod::call(const jvalue* arguments) const {
    jvalue result{.j = 0};
    if (kind_ == Kind::Static) {
        result = callStatic(arguments);
    } else if (jobject receiver = object()) {
        result = callOn(receiver, arguments);
    } else {
        engine::log("创建obj失败");
    }
    return jni::clearException(name_) ? jvalue{.j = 0} : result;
}

jobject JavaMethod::object() const {
    JNIEnv& env = jni::environment();
    jobject receiver =
        kind_ == Kind::NewObject ? env.AllocObject(class_) : env.CallStaticObjectMethod(class_, provider_);
    // The provider is declared to return a plain Object, so its type is checked here: using
    // `method_` on an object of another class is undefined in JNI.
    if (jni::clearException(name_) || !receiver || !env.IsInstanceOf(receiver, class_)) return nullptr;
    return receiver;
}

jvalue JavaMethod::callStatic(const jvalue* arguments) const {
    JNIEnv& env = jni::environment();
    switch (result_) {
        case 'I': return {.i = env.CallStaticIntMethodA(class_, method_, arguments)};
        case 'Z': return {.z = env.CallStaticBooleanMethodA(class_, method_, arguments)};
        default: env.CallStaticVoidMethodA(class_, method_, arguments); return {.j = 0};
    }
}

jvalue JavaMethod::callOn(jobject object, const jvalue* arguments) const {
    JNIEnv& env = jni::environment();
    if (result_ == 'L') return {.l = env.CallObjectMethodA(object, method_, arguments)};
    env.CallVoidMethodA(object, method_, arguments);
    return {.j = 0};
}

}  // namespace host
