// Modal dialogs, built from a record of the nodes that they show.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Layer.h"
#include "ui/TouchPriorities.h"

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

namespace game {

class DialogLayer;

/// Also the items' tags.
enum class DialogButton { Ok = 0, Cancel = 1, CheckBox = 3 };
enum class DialogReply { Close, KeepOpen };

/// Hears every press. What it captures must outlive the dialog, as the dialog's container does.
using DialogListener = std::function<DialogReply(DialogLayer&, DialogButton)>;

/// A listener that runs `confirmed` for OK, closes on either button, and stays open when the check box is toggled.
DialogListener onOk(std::function<void()> confirmed = nullptr);

struct DialogDefine {
    int id = 0;
    DialogListener listener;
    Ptr<Node> background, content;
    Ptr<MenuItem> ok;
    /// What is null here is left out.
    Ptr<MenuItem> cancel, checkBox;
    Ptr<Node> checkBoxCaption;
    /// Where the dialog lies in a scene. One in the global layers, drawn over every scene, is asked first of all.
    int touchPriority = TouchPriority::kDialog;
    int zOrder = 10000;
};

/// Swallows every touch. Of several open dialogs only the top one's buttons can be pressed.
class DialogLayer : public Layer {
public:
    /// Covers the screen, as a child of `container` tagged with the id. Null without a background, content or OK item.
    static Ptr<DialogLayer> Show(const DialogDefine& define, Node& container);

    explicit DialogLayer(const DialogDefine& define);

    int GetDialogID() const { return tag(); }
    Menu& GetMenu() const { return *m_menu; }
    bool isChecked() const;
    void Close() { removeFromParent(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    static void enableTopDialog();
    /// Its buttons take one less, so that they answer before it swallows.
    void askAt(int priority);

    void AddMenuItem(const Ptr<MenuItem>& item, DialogButton button, Vec2 position);
    void MenuCallBack(DialogButton button);
    void layOutCheckBox(const DialogDefine& define);

    DialogListener m_listener;
    Ptr<Menu> m_menu;
    int m_scenePriority;
};

} // namespace game
