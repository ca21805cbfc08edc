// The standard dialogs, one call each.
#pragma once

#include "app/text/TextKey.h"
#include "ui/Palette.h"
#include "ui/dialogs/DialogLayer.h"

namespace game {

/// What a standard dialog says: a node, a text, or the text of a key.
struct DialogContent {
    template <class T>
    DialogContent(Ptr<T> node_) : node(std::move(node_)) {}
    DialogContent(std::string words_, Color color_ = ui::kInk) : words(std::move(words_)), color(color_) {}
    DialogContent(TextKey key, Color color_ = ui::kInk);

    Ptr<Node> node;
    std::string words;
    Color color;
};

/// Each gives the shown dialog, or null when there is nothing to say. A size with a side of 0 is 400 x 200.
namespace DialogUtil {

Ptr<DialogLayer> ShowDialogOK(int id, const DialogContent& content, Node& container, DialogListener listener,
                              Size size = {});
Ptr<DialogLayer> ShowDialogOKCancel(int id, const DialogContent& content, Node& container, DialogListener listener,
                                    Size size = {});
Ptr<DialogLayer> ShowDialogOKCancelWithCaptions(int id, const DialogContent& content, Node& container,
                                                DialogListener listener, std::string_view okCaption,
                                                std::string_view cancelCaption, Size size = {});
Ptr<DialogLayer> ShowDialogOKCancelCB(int id, const DialogContent& content, Node& container, DialogListener listener,
                                      std::string_view checkBoxCaption, Color captionColor = ui::kInk, Size size = {});

Ptr<Node> CreateDefaultBG(Size size = {});
/// State 0 is unticked.
Ptr<MenuItem> CreateDefaultMenuItemCheckBox();

} // namespace DialogUtil
} // namespace game
