// A real JVM inside the test's process, under -Xcheck:jni. A process can start only one, so run these through ctest.
#pragma once

#include "app/host/Host.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <jni.h>

namespace game {

inline constexpr HostClass kCalls{"probe/Calls"}, kDriver{"probe/Driver"};

/// The test fails when the JVM complains or an exception is left pending.
class Jvm : public testing::Test {
protected:
    /// The JVM becomes the host of the copy of the library's code that is linked into the test.
    void start(const std::filesystem::path& classPath = support::buildDir() / "tests/java_host.jar");
    void TearDown() override;

    support::TempDir dir;

private:
    JNIEnv* m_env = nullptr;
};

} // namespace game
