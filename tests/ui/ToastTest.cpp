/*
 * Checks the style of toast texts and the message for an unknown error. The toasts are looked at
 * right after the call, without running a frame, by collecting the labels from whatever nodes the
 * toast is built of.
 */
#include "ui/toasts/Toast.h"

#include "ui/GlobalUIController.h"
#include "ui/Kit.h"

namespace game {
namespace {

using Toasts = Kit;

// Walks the tree from top to bottom and returns the labels in that order. It does not look inside
// a label, whose children belong to its own drawing. The pointers are borrowed, so the toast must
// outlive the list.
std::vector<const TextViewFT*> labelsOf(const Node& toast) {
    std::vector<const TextViewFT*> labels;
    for (const auto& child : toast.children()) {
        if (const auto* label = dynamic_cast<const TextViewFT*>(child.get()))
            labels.push_back(label);
        else
            for (const TextViewFT* inner : labelsOf(*child))
                labels.push_back(inner);
    }
    return labels;
}

TEST_F(Toasts, AreOutlinedAsCaptionsAndOnlyThoseOfTheScreensCentreWrap) {
    // One way to show a toast, with the number of labels it should have and their wrap width,
    // where 0 means no wrapping.
    struct Case {
        const char* name;
        std::function<void(Node&)> show;
        size_t labels;
        int wrapWidth;
    };
    const Case cases[] = {
        {"at a place",
         [](Node& into) {
             ToastUtil::createDefault_SimpleText_Direct("Saved", kGreen, into, {90, 90});
         },
         1, 0},
        {"centred", [](Node& into) { ToastUtil::createDefault_SimpleText("Saved", kGreen, into); }, 1, 700},
        {"title and content",
         [](Node& into) { ToastUtil::createDefault_TitleWithContent("Found:", "Gem", kGreen, kRed, into); }, 2, 0},
    };
    for (const auto& [name, show, count, wrapWidth] : cases) {
        // A fresh container for each case, so that its one child is the toast just shown.
        Node& container = *scene().addChild(make<Node>());
        show(container);
        ASSERT_EQ(container.children().size(), 1u) << name;
        const auto labels = labelsOf(*container.children().front());
        ASSERT_EQ(labels.size(), count) << name;
        for (const TextViewFT* label : labels) {
            EXPECT_EQ(label->style().fontSize, 24) << name;
            EXPECT_EQ(label->style().stroke.size, 1) << name;
            EXPECT_EQ(label->style().stroke.color, ui::kOutline) << name;
            EXPECT_EQ(label->style().wrapWidth, wrapWidth) << name;
        }
    }
}

TEST_F(Toasts, AnUnknownErrorNamesItsCallAndCodeAndNeedsACall) {
    Node& toasts = globalUi().getGlobalToastNode();
    EXPECT_EQ(globalUi().showUnknownError("", 7), -1);
    EXPECT_TRUE(toasts.children().empty());

    EXPECT_EQ(globalUi().showUnknownError("Item Make", 7), 0);
    ASSERT_EQ(toasts.children().size(), 1u);
    const auto labels = labelsOf(*toasts.children().front());
    ASSERT_EQ(labels.size(), 1u);
    // Only the end is compared, since the words before it are not what this test fixes. The call's
    // name and the code follow them in this form.
    EXPECT_THAT(labels.front()->GetText(), testing::EndsWith(" >> [ Item Make, 7 ]"));
    EXPECT_EQ(labels.front()->style().color, kRed);
}

} // namespace
} // namespace game
