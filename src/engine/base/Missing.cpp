/*
 * Joins kind and name into one key, logs it if the set did not hold it yet, and then calls the
 * listener if there is one.
 */
#include "engine/base/Missing.h"

#include "engine/base/Log.h"

#include <set>
#include <string>

namespace engine {

namespace {
std::function<void(std::string_view, std::string_view)> g_listener;
std::set<std::string> g_logged;
} // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    // With the kind in the key, a picture and a text of the same name are logged separately.
    if (const auto [entry, isNew] = g_logged.insert(std::string(kind) + " \"" + std::string(name) + '"'); isNew)
        logLine("Missing %s", entry->c_str());
    if (g_listener)
        g_listener(kind, name);
}

void setMissingListener(std::function<void(std::string_view, std::string_view)> listener) {
    g_listener = std::move(listener);
}

} // namespace engine
