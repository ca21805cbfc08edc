// The one way to call the host: by class, method and signature, whether a Java host or the desktop answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

using HostVoid = std::monostate;
using HostValue = std::variant<HostVoid, bool, int32_t, int64_t, std::string>;

struct HostClass {
    std::string_view path;
    /// Its methods are called on the object that its static getInstance() returns; else they are static.
    bool hasInstance = false;

    bool operator==(const HostClass&) const = default;
};

namespace hostClass {
inline constexpr HostClass kAppInfor{"com/vemo/android/util/AppInforUtil"};
inline constexpr HostClass kHandler{"com/vemo/android/util/HandlerHelper"};
inline constexpr HostClass kAppHub{"com/vemo/android/jni_hub/AppHelperJniHub"};
inline constexpr HostClass kStorageHub{"com/vemo/android/jni_hub/ExternalStorageHelperJniHub"};
inline constexpr HostClass kNetworkHub{"com/vemo/android/jni_hub/NetworkHelperJniHub"};
inline constexpr HostClass kAppManager{"com/vemo/android/manager/AppManager"};
inline constexpr HostClass kDataManager{"com/vemo/android/manager/DataManager"};
inline constexpr HostClass kServerConfigManager{"com/vemo/android/manager/ServerConfigManager"};
inline constexpr HostClass kVersionManager{"com/vemo/android/manager/VersionManager"};
inline constexpr HostClass kChannelSdk{"com/marvo/plek/Tarnvale"};
inline constexpr HostClass kThirdPartySdk{"com/vemo/qeb/Tarnvale", true};
inline constexpr HostClass kRenderer{"com/vemo/engine/Renderer"};
} // namespace hostClass

struct HostCall {
    HostClass owner;
    std::string_view method;
    std::vector<HostValue> arguments;
    /// Only its type matters: it is the type of the result.
    HostValue result;

    /// In JNI's notation, such as "(Ljava/lang/String;J)I".
    std::string signature() const;
};

class Host {
public:
    virtual ~Host() = default;

    /// Called on the GL thread. Nothing when the host lacks the class or the method, or the method throws.
    virtual std::optional<HostValue> call(const HostCall& call) = 0;

    /// Null until a host installs itself; every call fails until then.
    static Host* current();
    static void install(Host* host);
};

/// The signature follows from the types of the result and the arguments, so the two cannot disagree.
template <class Result = HostVoid, class... Args>
std::optional<Result> callHost(HostClass owner, std::string_view method, const Args&... args) {
    Host* host = Host::current();
    const auto value = host ? host->call({owner, method, {HostValue(args)...}, Result{}}) : std::nullopt;
    const Result* result = value ? std::get_if<Result>(&*value) : nullptr;
    return result ? std::optional(*result) : std::nullopt;
}

} // namespace game
