#include "host/jni/Jvm.h"

#include "engine/io/Files.h"

extern "C" {

/// How a JVM loads a library that is linked into its program.
JNIEXPORT jint JNI_OnLoad_linked(JavaVM*, void*) {
    return JNI_VERSION_1_8;
}

/// The JVM handles its own segmentation faults, and never frees its memory.
JNIEXPORT const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}
}

namespace game {

void Jvm::start(const std::filesystem::path& classPath) {
    engine::Files::setAssetRoot(support::assetsDir());
    engine::Files::setWritableFolder(dir.path());

    std::string texts[] = {"-Xcheck:jni", "-XX:+UseSerialGC", "-XX:-UsePerfData",
                           "-Djava.class.path=" + classPath.string()};
    std::vector<JavaVMOption> options;
    for (auto& text : texts)
        options.push_back({text.data()});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
    JavaVM* vm = nullptr;
    testing::internal::CaptureStdout();
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&m_env), &arguments), JNI_OK);
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), 0x00010004);
}

void Jvm::TearDown() {
    // The JVM's warnings go to the standard output, as do this test's own failures.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(m_env && !m_env->ExceptionCheck());
}

} // namespace game
