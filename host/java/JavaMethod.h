// One method of the Java host, and the way to the object that it is called on.
#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace host {

class JavaMethod {
public:
    /// What the method is called on.
    struct Receiver {
        enum class Kind {
            Static,
            /// An object allocated for the call, without running any constructor.
            NewObject,
            /// The object that the class's static method `provider` returns.
            Provided,
        };

        std::string className;
        Kind kind;
        const char* provider = nullptr;
    };

    /// Nothing when the class, the method or the provider is missing.
    static std::optional<JavaMethod> find(const Receiver& receiver, const char* name, std::string signature);

    /// A call that cannot be made, or that throws, gives zero. References in the result belong to the caller's frame.
    jvalue call(const jvalue* arguments) const;

private:
    JavaMethod() = default;

    jobject object() const;
    jvalue callStatic(const jvalue* arguments) const;
    jvalue callOn(jobject object, const jvalue* arguments) const;

    const char* name_ = nullptr;
    Receiver::Kind kind_{};
    jclass class_ = nullptr;  // A global reference, kept for as long as the library is loaded.
    jmethodID method_ = nullptr;
    jmethodID provider_ = nullptr;
    /// The first letter of the signature's result type.
    char result_ = 'V';
};

}  // namespace host
