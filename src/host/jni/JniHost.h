// The Java host, reached through JNI.
#pragma once

#include "app/host/Host.h"

#include <jni.h>

namespace game {

class JniHost : public Host {
public:
    explicit JniHost(JavaVM& vm) : m_vm(vm) {}

    /// Leaves no local reference and no pending exception behind.
    std::optional<HostValue> call(const HostCall& call) override;

private:
    JavaVM& m_vm;
};

/// As standard UTF-8, which JNI's own "UTF" is not. Empty for null.
std::string fromJava(JNIEnv& env, jstring text);

} // namespace game
