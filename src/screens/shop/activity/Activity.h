// The hot-activities page of the activity window: the list of activities, and the chosen one's rewards beside it.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"
#include "features/shop/ActivityController.h"
#include "ui/Builders.h"
#include "ui/text/Markup.h"
#include "ui/widgets/ClipNode.h"
#include "ui/widgets/SlotNode.h"

namespace game {

/// The buttons of the activities, one of them chosen. Choosing one shows it on the page.
class ActivityList final : public Layer {
public:
    ActivityList(Vec2 position, Size size);

    static constexpr Size kButtonSize{271, 49};
    static constexpr int kButtonTag = 0;

    TableView& table() const { return *m_table; }
    int selected() const { return m_selected; }
    /// Makes the chosen activity the current one, and has the page show it.
    void showSelected();

private:
    Ptr<TableCell> cellAt(TableView& table, int index) const;
    void select(int index);

    Ptr<TableView> m_table;
    int m_selected = 0;
};

class Activity final : public Layer, private SlotNodeListener {
public:
    Activity();
    ~Activity() override;

    /// Tags in the content, for the reward shown at position r (0 to 7), and prize j = 4r + k of it.
    enum Tag {
        kTitleTag = 0,
        kDeadlineTag = 1,
        kContentTag = 2,
        kTipTag = 3,
        kConditionTag = 4,
        kCountDownTag = 100,
        kGetTag = 500,
        kAwardTag = 600,
        kGoldIconTag = 700,
        kGoldTag = 800,
        kMoneyIconTag = 900,
        kMoneyTag = 1000,
        kSlotTag = 1100,
        kPrizeNameTag = 1200,
        kSeparatorTag = 1300,
    };
    static constexpr int kPetTipTag = 1301;

    Node& content() const { return *m_content; }
    ActivityList& list() const { return *m_list; }

private:
    void buildLeft();
    void buildRight();

    /// Builds the page of the current activity anew; `fromList` also scrolls it back to its top.
    void updateRight(bool fromList);
    void addRewardBlock(const SActivityData& activity, int position);
    void addPrize(const protocol::SPrizeUnit& unit, int tag, float x, float y);
    void markTaken(const SActivityData& activity);
    void updateConditionProgress();
    void updateMoreConditionProgress();
    void refreshConditions(std::vector<ColoredText> (*lineOf)(const SActivityData&, const ActivityReward&));
    void replaceCondition(int position, const std::vector<ColoredText>& segments);
    void doGetReward(int position);
    void updateCountDown();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onEnter() override;

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch&) override { letGo(slot); }
    void SlotNode_TouchEnded(SlotNode& slot, const Touch&) override { letGo(slot); }
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch&) override { letGo(slot); }
    void letGo(SlotNode& slot);

    SheetHandle m_sheet{"texture/package/ActivityFunction.plist"};
    Ptr<ActivityList> m_list;
    Ptr<ClipNode> m_clip;
    Ptr<Node> m_content;
    Vec2 m_top;
    Rect m_clipArea;
    Vec2 m_lastTouch;
    float m_cursor = 0;
    bool m_dragging = false, m_listening = false;
};

} // namespace game
