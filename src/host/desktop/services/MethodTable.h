// A host made of C++ functions, found as Java methods are: by class, name and signature.
#pragma once

#include "app/host/Host.h"

#include <functional>
#include <map>

namespace game {

class MethodTable : public Host {
public:
    /// The signature follows from the function's own types. A later offer replaces an earlier one.
    void offer(HostClass owner, std::string_view method, auto function) {
        add(owner, method, std::function(std::move(function)));
    }

    /// Of whatever signature.
    void withdraw(HostClass owner, std::string_view method) {
        const std::string start = std::string(owner.path) + '.' + std::string(method) + '(';
        std::erase_if(m_methods, [&](const auto& entry) { return entry.first.starts_with(start); });
    }

    std::optional<HostValue> call(const HostCall& call) override {
        const auto found = m_methods.find(keyOf(call));
        return found == m_methods.end() ? std::nullopt : std::optional(found->second(call.arguments));
    }

private:
    using Arguments = std::vector<HostValue>;

    static std::string keyOf(const HostCall& call) {
        return std::string(call.owner.path) + '.' + std::string(call.method) + call.signature();
    }

    template <class Result, class... Args>
    void add(HostClass owner, std::string_view method, std::function<Result(Args...)> function) {
        using Returned = std::conditional_t<std::is_void_v<Result>, HostVoid, Result>;
        const HostCall shape{owner, method, {HostValue(std::decay_t<Args>{})...}, Returned{}};
        m_methods[keyOf(shape)] = [function](const Arguments& arguments) -> HostValue {
            [[maybe_unused]] auto next = arguments.begin();
            const std::tuple<std::decay_t<Args>...> values{std::get<std::decay_t<Args>>(*next++)...};
            if constexpr (std::is_void_v<Result>) {
                std::apply(function, values);
                return HostVoid{};
            } else {
                return std::apply(function, values);
            }
        };
    }

    std::map<std::string, std::function<HostValue(const Arguments&)>> m_methods;
};

} // namespace game
