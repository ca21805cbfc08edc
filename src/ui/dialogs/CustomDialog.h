// A small confirmation above every scene, with one button and, if asked for, a check box.
#pragma once

#include "app/Prelude.h"
#include "app/text/TextKey.h"
#include "engine/scene/Layer.h"

namespace game {

/// One at a time: showing one closes the last. The handler decides when to close().
class CustomDialog : public Layer {
public:
    using Handler = std::function<void(bool checked)>;

    /// An empty key gives the button its usual caption. The handler is not called once `host` has gone.
    static void showDialogWidthOneCheckBox(std::string_view words, TextKey buttonKey, Ptr<Node> checkBoxCaption,
                                           Handler handler, Object& host);
    static void showDialogWithNoneCheckBox(std::string_view words, TextKey buttonKey, Handler handler, Object& host);
    static void close();

    CustomDialog(std::string_view words, TextKey buttonKey, Handler handler, Object& host);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;

private:
    static void show(Ptr<CustomDialog> dialog);
    void addCheckBox(Ptr<Node> caption);

    bool m_checked = false;
    Ptr<Sprite> m_checkMark;
};

} // namespace game
