// Typed text, which goes to the one attached field, and the back key, which goes to everyone.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The notification that a press of the back key posts.
inline constexpr std::string_view kBackKey = "engine_back_key";

/// A node that can be typed into. It detaches when it leaves the stage.
class TextField : public Node {
public:
    /// Takes the keyboard from whichever field has it.
    void attach();
    void detach();
    bool isAttached() const;

protected:
    /// UTF-8. Enter arrives as a lone "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void onAttachmentChanged() {}

private:
    friend struct Keyboard;

    void stageChanged() final;
};

/// The host's side.
struct Keyboard {
    static void type(std::string_view text);
    static void backspace();
    static void pressBack() { post(kBackKey); }
    /// Told when a field starts or stops wanting the keyboard.
    static void setVisibilityHandler(std::function<void(bool wanted)> handler);
};

} // namespace engine
