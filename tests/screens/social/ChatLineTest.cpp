#include "screens/social/ChatLine.h"

#include "app/files/SheetHandle.h"
#include "screens/ScreenFixture.h"
#include "ui/Builders.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// As many letters as the chat field takes.
constexpr size_t kLongestInput = 120;

class ChatPreview : public ScreenFixture {
protected:
    SheetHandle m_mainSheet{"texture/package/main.plist"};
};

// The preview stands on the collapsed panel's strip, as wide as the strip less 60.
TEST_F(ChatPreview, TheLongestLineIsCutToTheRowsThatTheCollapsedStripHolds) {
    const Size strip = ui::sprite("main_function_chat.png")->contentSize();
    ChatContent line;
    line.senderName = "Aldric";
    for (const char letter : {'a', 'W'}) {
        line.text = std::string(kLongestInput, letter);
        const ChatLine whole(line, {ChatLine::kPreview.fontSize, ChatLine::kPreview.faceWidth, 0}, strip.width - 60);
        const ChatLine cut(line, ChatLine::kPreview, strip.width - 60);
        EXPECT_GT(whole.contentSize().height, strip.height) << letter;
        EXPECT_LE(cut.contentSize().height, strip.height) << letter;
    }
}

} // namespace
} // namespace game
