/*
 * Keeps a list of shared entries for each name. observe() appends an entry and returns a
 * Subscription that shares it; resetting that takes the entry off its list and nulls its list
 * pointer. post() walks a copy of the list and checks that pointer before each call.
 */
#include "engine/base/Notifications.h"

#include <array>
#include <map>
#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using Entries = std::vector<std::shared_ptr<Subscription::Entry>>;

struct Subscription::Entry {
    Observer observer;
    // Empty when observe() was given no owner, which post() tells apart from an owner that has
    // died: the first is still called, the second is not.
    std::optional<Weak<Object>> owner;
    Entries* list; // null once unsubscribed
};

namespace {

constexpr size_t kObserversOnStack = 16;

// Never destroyed: static objects hold subscriptions too.
auto& entriesByName() {
    static auto& entries = *new std::map<std::string, Entries, std::less<>>;
    return entries;
}

} // namespace

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    reset();
    m_entry = std::move(other.m_entry);
    return *this;
}

void Subscription::reset() {
    // The local reference keeps the observer, and whatever it captured, alive until the erase is
    // done.
    if (const auto entry = std::exchange(m_entry, nullptr))
        std::erase(*std::exchange(entry->list, nullptr), entry);
}

Subscription observe(std::string_view name, Observer observer, Object* owner) {
    // The entry keeps a pointer to this list, which stays valid because map elements do not move
    // and no name is ever removed.
    Entries& list = entriesByName()[std::string(name)];
    list.push_back(std::make_shared<Subscription::Entry>(
        Subscription::Entry{std::move(observer), owner ? std::optional(Weak(owner)) : std::nullopt, &list}));
    return Subscription(list.back());
}

size_t observerCount(std::string_view name) {
    const auto found = entriesByName().find(name);
    return found == entriesByName().end() ? 0 : found->second.size();
}

void post(std::string_view name, const Payload* payload) {
    const auto found = entriesByName().find(name);
    if (found == entriesByName().end())
        return;
    // Observers may come and go meanwhile, so the list is copied: to the stack, since some posts come every frame.
    alignas(Entries::value_type) std::array<std::byte, kObserversOnStack * sizeof(Entries::value_type)> room;
    std::pmr::monotonic_buffer_resource memory(room.data(), room.size());
    // Up to 16 entries fit in the room on the stack; a longer list goes to the heap.
    const std::pmr::vector<Entries::value_type> entries(found->second.begin(), found->second.end(), &memory);
    for (const auto& entry : entries) {
        const Ptr<Object> owner = entry->owner ? entry->owner->lock() : nullptr;
        // An entry unsubscribed by an earlier observer of this post is still in the copy, but its
        // list is null.
        if (entry->list && (owner || !entry->owner))
            entry->observer(payload);
    }
}

void post(std::string_view name, const Payload& payload) {
    post(name, &payload);
}

} // namespace engine
