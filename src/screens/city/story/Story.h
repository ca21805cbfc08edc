// The layer that plays one scripted story, line by line, over whatever is on screen.
#pragma once

#include "app/Prelude.h"
#include "app/files/SheetHandle.h"
#include "engine/widgets/Menu.h"

namespace game {

class TextViewFT;
struct DialogueLine;
struct SDialogueScenesData;

/// Its creator only adds it: it removes itself at the end.
class Story final : public Layer {
public:
    /// Null for an unknown id.
    static Ptr<Story> create(int storyId);

    explicit Story(const SDialogueScenesData& scene);

private:
    bool onTouchBegan(const Touch&) override;

    bool isIntro() const;
    void updateContent();
    void narrate(const DialogueLine& line);
    void finishFade();
    void speak(const DialogueLine& line);
    void nextLine();
    void end();

    SheetHandle m_sheet{"story/story.plist"};
    const SDialogueScenesData* m_scene;
    int m_storyId;
    size_t m_line = 0;
    Ptr<ColorLayer> m_shade;
    /// Holds all that belongs to the present line.
    Ptr<Node> m_content;
    Ptr<TextViewFT> m_narration;
    Ptr<MenuItem> m_skip;
};

} // namespace game
