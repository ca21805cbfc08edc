/*
 * Keeps a weak reference to the one field that has the keyboard and passes typed text and
 * deletions to it. A change goes through setAttached(), which stores the new field and then tells
 * the visibility handler; the fields' own onAttachmentChanged() comes after that.
 */
#include "engine/input/Keyboard.h"

namespace engine {

namespace {

Weak<TextField> g_attached;
std::function<void(bool)> g_visibilityHandler;

void setAttached(TextField* field) {
    g_attached = field;
    if (g_visibilityHandler)
        g_visibilityHandler(field != nullptr);
}

} // namespace

void TextField::attach() {
    // A strong reference, so that the previous field is still there to be told after the handler
    // has run.
    const Ptr<TextField> previous = g_attached.lock();
    // Also when it is attached already: the player may have put the keyboard away.
    setAttached(this);
    if (previous == this)
        return;
    if (previous)
        previous->onAttachmentChanged();
    onAttachmentChanged();
}

void TextField::detach() {
    if (!isAttached())
        return;
    setAttached(nullptr);
    onAttachmentChanged();
}

bool TextField::isAttached() const {
    return g_attached.get() == this;
}

void TextField::stageChanged() {
    if (!isRunning())
        detach();
}

void Keyboard::type(std::string_view text) {
    // Held during the call, so the field outlives it even if the text makes it close. Without a
    // field the text is dropped.
    if (const auto field = g_attached.lock())
        field->insertText(text);
}

void Keyboard::backspace() {
    if (const auto field = g_attached.lock())
        field->deleteBackward();
}

void Keyboard::setVisibilityHandler(std::function<void(bool)> handler) {
    g_visibilityHandler = std::move(handler);
}

} // namespace engine
