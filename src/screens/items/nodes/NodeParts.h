// The parts that an item node draws around its picture, made on the first refresh that asks for them.
#pragma once

#include "ui/text/TextViewFT.h"
#include "ui/widgets/DataNode.h"

namespace game::NodeParts {

/// Whether redrawing a part also shows it. A part that keeps its visibility is still hidden by a clear show bit.
enum class Redraw { Shows, KeepsVisibility };

/// The part under `tag` (also its z order) when this refresh is to redraw it, shown and made by `makePart` the first
/// time. Null when the part keeps its look; a part whose show bit is clear is hidden as well.
template <class T, class Make>
T* toRedraw(Node& item, const DataNodeUpdateDefine& define, uint32_t bit, int tag, Make&& makePart,
            Redraw redraw = Redraw::Shows) {
    T* part = item.childByTag<T>(tag);
    if (!(define.showFlags & bit)) {
        if (part)
            part->setVisible(false);
        return nullptr;
    }
    if (!(define.updateFlags & bit))
        return nullptr;
    if (!part)
        part = item.addChild(makePart(), tag, tag).get();
    else if (redraw == Redraw::Shows)
        part->setVisible(true);
    return part;
}

/// An empty label with the dark outline, at `anchor`.
Ptr<TextViewFT> outlinedLabel(int fontSize, Vec2 anchor);

/// Gives the label new words, size and colour at once; empty words keep the old ones.
void redrawLabel(TextViewFT& label, std::string_view words, int fontSize, Color color);

} // namespace game::NodeParts
