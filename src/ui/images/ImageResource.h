// The pictures and compositions that many screens share, made with the ui builders.
#pragma once

#include "app/Prelude.h"
#include "engine/widgets/Menu.h"

#include <string_view>

namespace engine {
class NineSlice;
} // namespace engine

namespace game {
class SlotNode;
class SlotNodeListener;
} // namespace game

namespace game::ImageResource {

/// A part of a picture file.
Ptr<Sprite> createSprite(std::string_view file, const Rect& part);

Ptr<NineSlice> createNormalSlotIcon();
Ptr<NineSlice> createNormalSlotHighlightIcon();
/// An item slot whose well and highlight are `side` points square, with the highlight off.
Ptr<SlotNode> createNormalSlot(float side);
/// An item slot with the usual well and its highlight off, that swallows its touches at `touchPriority` and tells
/// `listener` of them.
Ptr<SlotNode> createNormalSlot(SlotNodeListener& listener, int touchPriority);
Ptr<NineSlice> createTipsBG();
Ptr<NineSlice> createServerSelectItemBG();
/// The badge of a new (0) or a full (1) server; null for any other state.
Ptr<Sprite> createSpriteForServerState(int state);

/// A guide's title, by function id and by sub-function id; null for a function that has none.
Ptr<Sprite> createFunctionName(int id);
Ptr<Sprite> create2ndFunctionName(int id);

/// The usual button without a caption, from the game's sheet or the first scene's.
Ptr<MenuItem> createDefaultMenuItem(MenuItem::Callback callback = nullptr);
Ptr<MenuItem> createDefaultMenuItemInBaseTexture(MenuItem::Callback callback = nullptr);

/// The window frame, drawn around its own origin and placed at the centre of the screen.
Ptr<Node> createDefaultBGWithSize(Size size);
Ptr<Node> createDefaultBGNode();

/// A pet's name and combinations, around its own origin. Null for an unknown actor. The name is outlined, and the
/// combinations too when `outlined`.
Ptr<Node> createPetDetailNode(int actorId, float width = 291, float sideMargin = 18, bool outlined = false);

} // namespace game::ImageResource
