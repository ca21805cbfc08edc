/*
 * Carries a HostCall to a Java method and brings the answer back as a HostValue. JniHost::call()
 * gets the thread's JNIEnv and opens a frame for local references, then invoke() finds the class,
 * the instance if one is needed and the method, converts the arguments and makes the call. After
 * the steps that can throw, threw() clears the exception and the caller gets no value. Text
 * crosses as UTF-16 in both directions.
 */
#include "host/jni/JniHost.h"

#include "app/text/Encoding.h"
#include "engine/base/Log.h"

namespace game {
namespace {

constexpr jint kLocalReferences = 16;
constexpr char16_t kReplacement = 0xFFFD;

/// Clears the exception, if one is pending.
bool threw(JNIEnv& env) {
    // The state has to be read before it is cleared. Few JNI functions may be called while an
    // exception is pending, so a caller checks before it goes on.
    const bool pending = env.ExceptionCheck();
    env.ExceptionClear();
    return pending;
}

jstring toJava(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    // Text that cannot be decoded becomes a single replacement character rather than failing the
    // call.
    for (const char32_t code : Encoding::utf8_to_unicode(text).value_or(std::u32string(1, kReplacement))) {
        // A code above 0xFFFF becomes a surrogate pair: 0x1F600 gives 0xD7C0 + 0x7D = 0xD83D and
        // 0xDC00 + 0x200 = 0xDE00. One above 0x10FFFF has no pair and is replaced.
        if (code <= 0xFFFF || code > 0x10FFFF)
            units.push_back(code <= 0xFFFF ? static_cast<jchar>(code) : jchar{kReplacement});
        else
            units.insert(units.end(), {jchar(0xD7C0 + (code >> 10)), jchar(0xDC00 + (code & 0x3FF))});
    }
    // Taken before the extra 0 is added, so that the 0 does not become part of the string.
    const auto length = static_cast<jsize>(units.size());
    units.push_back(0); // JNI wants a buffer even for no text.
    return env.NewString(units.data(), length);
}

jvalue toJava(JNIEnv& env, const HostValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return {.l = toJava(env, std::string_view(*text))};
    if (const auto* number = std::get_if<int64_t>(&value))
        return {.j = *number};
    if (const auto* number = std::get_if<int32_t>(&value))
        return {.i = *number};
    // The last type left for an argument is bool; a HostVoid here would make std::get throw.
    return {.z = std::get<bool>(value)};
}

/// A method that has been found, called by the type of its result. It is static when there is no object.
struct Invocation {
    JNIEnv& env;
    jclass type;
    jobject object;
    jmethodID method;
    const jvalue* arguments;

    auto through(auto onObject, auto onClass) const {
        return object ? (env.*onObject)(object, method, arguments) : (env.*onClass)(type, method, arguments);
    }

    HostValue operator()(HostVoid) const {
        through(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
        return HostVoid{};
    }
    HostValue operator()(bool) const {
        return through(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != JNI_FALSE;
    }
    HostValue operator()(int32_t) const { return through(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA); }
    HostValue operator()(int64_t) const { return through(&JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA); }
    HostValue operator()(const std::string&) const {
        const jobject text = through(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
        // After an exception the reference means nothing, and fromJava() would call JNI with the
        // exception pending. The empty text is a filler that invoke() throws away.
        return env.ExceptionCheck() ? "" : fromJava(env, static_cast<jstring>(text));
    }
};

jobject instanceOf(JNIEnv& env, jclass type, const std::string& path) {
    // The class must have a static getInstance() without parameters that is declared to return the
    // class itself: for a/B the signature is ()La/B;.
    const jmethodID getInstance = env.GetStaticMethodID(type, "getInstance", ("()L" + path + ";").c_str());
    if (threw(env))
        return nullptr;
    const jobject instance = env.CallStaticObjectMethod(type, getInstance);
    return threw(env) ? nullptr : instance;
}

std::optional<HostValue> invoke(JNIEnv& env, const HostCall& call) {
    const std::string path(call.owner.path), name(call.method), signature = call.signature();
    const jclass type = env.FindClass(path.c_str());
    if (threw(env))
        return std::nullopt;
    const jobject object = call.owner.hasInstance ? instanceOf(env, type, path) : nullptr;
    // A null instance ends the call even without an exception; going on would look the method up
    // as a static one.
    if (call.owner.hasInstance && !object)
        return std::nullopt;
    const jmethodID method = object ? env.GetMethodID(type, name.c_str(), signature.c_str())
                                    : env.GetStaticMethodID(type, name.c_str(), signature.c_str());
    if (threw(env))
        return std::nullopt;

    std::vector<jvalue> arguments;
    for (const HostValue& argument : call.arguments) {
        arguments.push_back(toJava(env, argument));
        if (threw(env))
            return std::nullopt;
    }
    // Only the type held in call.result matters: a bool, true or false, selects the boolean call.
    auto result = std::visit(Invocation{env, type, object, method, arguments.data()}, call.result);
    if (threw(env)) {
        engine::logLine("%s.%s threw an exception", path.c_str(), name.c_str());
        return std::nullopt;
    }
    return result;
}

} // namespace

std::optional<HostValue> JniHost::call(const HostCall& call) {
    void* attached = nullptr;
    // Fails on a thread that is not attached to the VM. Such a thread gets no value; it is not
    // attached here.
    if (m_vm.GetEnv(&attached, JNI_VERSION_1_4) != JNI_OK)
        return std::nullopt;
    JNIEnv& env = *static_cast<JNIEnv*>(attached);
    env.PushLocalFrame(kLocalReferences);
    // A failed push leaves an exception and no frame, so this return must not pop one.
    if (threw(env))
        return std::nullopt;
    // The result holds plain C++ values and no Java references, so it outlives the frame.
    auto result = invoke(env, call);
    env.PopLocalFrame(nullptr);
    return result;
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text)
        return {};
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    if (threw(env))
        return {};
    const std::string_view bytes(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(jchar));
    // The units are read as raw bytes with the low byte first, which holds on a little-endian
    // machine: "A" is 41 00. A failed conversion gives an empty string.
    return Encoding::iconv_encoding("UTF-16LE", "UTF-8", bytes).value_or("");
}

} // namespace game
