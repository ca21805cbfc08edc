/*
 * Lays out a dialog from its record, shows it in a container and routes each press to the
 * listener. Dialogs on stage are kept in a shared list; each entry or exit works out the top one
 * again and enables its menu alone.
 */
#include "ui/dialogs/DialogLayer.h"

#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"

namespace game {

namespace {

enum Z { kBackgroundZ = 1, kContentZ = 3, kMenuZ = 4, kCheckBoxCaptionZ = 8 };
constexpr Vec2 kCentre = kDesignSize.centre();

// Those on stage, in the order they entered.
std::vector<Weak<DialogLayer>> g_open;

bool isInOverlay(const Node& node) {
    // Climbs to the root of the tree; a node that is off stage ends at some other root and gives
    // false.
    return node.parent() ? isInOverlay(*node.parent()) : &node == &Director::instance().overlay();
}

} // namespace

DialogListener onOk(std::function<void()> confirmed) {
    return [confirmed = std::move(confirmed)](DialogLayer&, DialogButton button) {
        if (button == DialogButton::Ok && confirmed)
            confirmed();
        return button == DialogButton::CheckBox ? DialogReply::KeepOpen : DialogReply::Close;
    };
}

Ptr<DialogLayer> DialogLayer::Show(const DialogDefine& define, Node& container) {
    if (!define.background || !define.content || !define.ok)
        return nullptr;
    // The world's origin in the container's own coordinates cancels the container's offset: one
    // that lies unscaled at (100, 50) gets the dialog at (-100, -50).
    return container.place(make<DialogLayer>(define), container.toLocal({}), define.zOrder, define.id);
}

DialogLayer::DialogLayer(const DialogDefine& define)
    : m_listener(define.listener), m_menu(addChild(make<Menu>(define.touchPriority - 1), kMenuZ)),
      m_scenePriority(define.touchPriority) {
    takeTouches(define.touchPriority, Claims::Every);
    place(define.background, kCentre, kBackgroundZ);
    place(define.content, kCentre + Vec2(0, 20), kContentZ);

    const float stretch = define.background->scale().y;
    // With a background 200 high at scale 1, this is 80 below the centre: half the height, less a
    // margin of 20.
    const float bottom = kCentre.y - define.background->contentSize().height * stretch / 2 + 20;
    const Size button = define.ok->contentSize();
    if (!define.cancel) {
        AddMenuItem(define.ok, DialogButton::Ok, {kCentre.x, bottom + button.height / 2});
        return;
    }
    // Buttons 120 wide lie 80 to either side of the centre, which leaves 40 between them.
    const float spread = button.width / 2 + 20, y = bottom + button.height * stretch / 2;
    AddMenuItem(define.ok, DialogButton::Ok, {kCentre.x - spread, y});
    AddMenuItem(define.cancel, DialogButton::Cancel, {kCentre.x + spread, y});
    if (define.checkBox)
        layOutCheckBox(define);
}

void DialogLayer::layOutCheckBox(const DialogDefine& define) {
    constexpr float kGap = 10;
    const Size box = define.checkBox->contentSize();
    const float captionWidth = define.checkBoxCaption ? define.checkBoxCaption->contentSize().width + kGap : 0;
    // Box and caption are centred as a pair, so the box moves left by half of what the caption
    // adds. It sits above OK, which must therefore be placed already.
    const Vec2 position(kCentre.x - captionWidth / 2, define.ok->boundingBox().top() + box.height / 2 + kGap);
    AddMenuItem(define.checkBox, DialogButton::CheckBox, position);
    if (define.checkBoxCaption)
        place(define.checkBoxCaption, position + Vec2(box.width / 2 + kGap, 0), kCheckBoxCaptionZ)
            ->setAnchorPoint(anchor::kLeft);
}

bool DialogLayer::isChecked() const {
    const auto* box = m_menu->childByTag<MenuToggle>(static_cast<int>(DialogButton::CheckBox));
    return box && box->selectedIndex() == 1;
}

void DialogLayer::askAt(int priority) {
    setTouchPriority(priority);
    m_menu->setTouchPriority(priority - 1);
}

void DialogLayer::onEnter() {
    // Only on stage is it known whether the dialog lies in the overlay, so the priority is settled
    // here and not in the constructor.
    askAt(isInOverlay(*this) ? TouchPriority::kGlobalDialog : m_scenePriority);
    g_open.emplace_back(this);
    enableTopDialog();
}

void DialogLayer::onExit() {
    std::erase_if(g_open, [this](const Weak<DialogLayer>& dialog) { return !dialog || dialog.get() == this; });
    enableTopDialog();
}

void DialogLayer::enableTopDialog() {
    const DialogLayer* top = nullptr;
    // The latest entry wins, but one in the overlay yields only to another there. For scene,
    // overlay, scene in order of entry, the second stays on top.
    for (const auto& dialog : g_open)
        if (!top || isInOverlay(*dialog.get()) || !isInOverlay(*top))
            top = dialog.get();
    for (const auto& dialog : g_open)
        dialog->m_menu->setEnabled(dialog.get() == top);
}

void DialogLayer::AddMenuItem(const Ptr<MenuItem>& item, DialogButton button, Vec2 position) {
    m_menu->place(item, position, 0, static_cast<int>(button))->setCallback([this, button] { MenuCallBack(button); });
}

void DialogLayer::MenuCallBack(DialogButton button) {
    // The listener may close the dialog itself; this reference keeps it alive until the call is
    // over.
    const Ptr<DialogLayer> self = this;
    if (!m_listener || m_listener(*this, button) == DialogReply::Close)
        Close();
}

} // namespace game
