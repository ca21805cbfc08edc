/*
 * Keeps two queues of banner texts and words a broadcast only when it is taken. Adding a text
 * posts a notification unless the wheel spins, and texts are then drawn through takeNextText,
 * which serves system texts before broadcasts. The wording comes from a table searched from the
 * top by type, sub-type and value; the row that fits supplies the pattern's key and the function
 * that picks the record's fields to fill it.
 */
#include "features/social/AnnouncementController.h"

#include "app/Notify.h"
#include "app/text/Text.h"
#include "app/text/TextResource.h"
#include "data/rules/Lookup.h"
#include "engine/base/Notifications.h"
#include "features/shop/VIPController.h"

namespace game {
namespace {

using CommonMethods::formatMarkup;
using protocol::SAfficheNode;
using Segments = std::vector<ColoredText>;

constexpr Color kSystemTextColor{255, 0, 255};

// The ways in which a broadcast fills its text.

Segments plain(std::string_view pattern, const SAfficheNode&) {
    return formatMarkup(pattern, {});
}

Segments withValue(std::string_view pattern, const SAfficheNode& node) {
    return formatMarkup(pattern, {node.value});
}

Segments withName(std::string_view pattern, const SAfficheNode& node) {
    return formatMarkup(pattern, {node.firstText});
}

Segments withNameAndValue(std::string_view pattern, const SAfficheNode& node) {
    return formatMarkup(pattern, {node.firstText, node.value});
}

// The record's value is a step, not the level itself: 0 reads as 30 and 3 as 60. Widening to 64
// bits before the multiplication keeps a large value from overflowing.
Segments withNameAndLevel(std::string_view pattern, const SAfficheNode& node) {
    return formatMarkup(pattern, {node.firstText, int64_t{node.value} * 10 + 30});
}

Segments withBothNames(std::string_view pattern, const SAfficheNode& node) {
    return formatMarkup(pattern, {node.firstText, node.secondText});
}

Segments withSecondNameTwice(std::string_view pattern, const SAfficheNode& node) {
    return formatMarkup(pattern, {node.firstText, node.secondText, node.secondText});
}

// Fills the pattern in the order first name, colour, mark, second name. Values 3 to 5 share one
// mark, and so do 6 to 8.
Segments withPetQuality(std::string_view pattern, const SAfficheNode& node) {
    constexpr std::array<std::string_view, 9> kColorMarks{"G", "B", "PU", "Y", "Y", "Y", "R", "R", "R"};
    const std::string color = TextResource::getInstance().getPetQualityColorByQualityLevel(node.value);
    return formatMarkup(pattern, {node.firstText, color.empty() ? "UnkwnColor" : color,
                                  valueAt(kColorMarks, node.value, "LW"), node.secondText});
}

// A wildcard for rows alone: a broadcast whose own sub-type is -1 fits just the rows that carry
// it.
constexpr int kAny = -1;

struct Wording {
    int type, subType;
    TextKey key;
    Segments (*compose)(std::string_view pattern, const SAfficheNode&);
    int lowestValue = std::numeric_limits<int>::min(), highestValue = std::numeric_limits<int>::max();

    // Both ends of the value range count. For type 10, sub-type 3, a value of 1000000 takes
    // content_16 and 999999 falls through to content_15, so the limited row has to stand first.
    bool fits(const SAfficheNode& node) const {
        return type == node.type && (subType == kAny || subType == node.subType) && node.value >= lowestValue &&
               node.value <= highestValue;
    }
};

// The first row that fits counts.
constexpr Wording kWordings[] = {
    {2, 1, "Announcement_content_1"_key, withBothNames},
    {2, 2, "Announcement_content_2"_key, withNameAndValue},
    {3, kAny, "Announcement_content_3"_key, withName},
    {4, kAny, "Announcement_content_4"_key, withSecondNameTwice},
    {5, kAny, "Announcement_content_5"_key, withBothNames},
    {6, kAny, "Announcement_content_6"_key, withNameAndValue},
    {8, 1, "Announcement_content_7"_key, plain},
    {8, 2, "Announcement_content_8"_key, withBothNames},
    {8, 3, "Announcement_content_13"_key, withValue},
    {9, 1, "Announcement_content_9"_key, withBothNames},
    {9, 2, "Announcement_content_14"_key, withBothNames},
    {9, 3, "Announcement_content_17"_key, withPetQuality},
    {10, 1, "Announcement_content_10"_key, withName},
    {10, 2, "Announcement_content_12"_key, withName},
    {10, 3, "Announcement_content_16"_key, withNameAndValue, 1000000},
    {10, 3, "Announcement_content_15"_key, withNameAndValue},
    {11, kAny, "Announcement_content_11"_key, withNameAndValue},
    {12, 1, "Announcement_content_21"_key, plain, 0, 0},
    {12, 1, "Announcement_content_20"_key, plain, 3, 3},
    {12, 1, "Announcement_content_19"_key, plain, 5, 5},
    {12, 1, "Announcement_content_18"_key, plain, 33, 33},
    {12, 1, "Announcement_content_24"_key, plain, 35, 35},
    {12, 2, "Announcement_content_22"_key, plain},
    {12, 3, "Announcement_content_23"_key, withNameAndLevel},
};

bool wheelSpins() {
    return !VIPController::sharedVIPController().canUpdateData;
}

} // namespace

AnnouncementController& AnnouncementController::sharedAnnoucementController() {
    static AnnouncementController controller;
    return controller;
}

// A full queue drops the new text and keeps the old ones, but the notification is still tried for
// what already waits.
void AnnouncementController::addAnnouncement(const SAfficheNode& broadcast) {
    if (m_broadcasts.size() < kMaxQueued)
        m_broadcasts.push_back(broadcast);
    showAnnouncement();
}

void AnnouncementController::addAnnouncement_System(std::string words) {
    if (m_systemTexts.size() < kMaxQueued)
        m_systemTexts.push_back(std::move(words));
    showAnnouncement();
}

void AnnouncementController::showAnnouncement() const {
    if (!wheelSpins() && !(m_broadcasts.empty() && m_systemTexts.empty()))
        post(notify::kOpenAnnouncement);
}

std::optional<BannerText> AnnouncementController::takeNextText() {
    if (!m_systemTexts.empty()) {
        BannerText next{BannerText::Kind::System, {{kSystemTextColor, std::move(m_systemTexts.front())}}};
        // The entry's words were moved out above, so it must leave the queue before the next call.
        m_systemTexts.pop_front();
        return next;
    }
    if (m_broadcasts.empty())
        return std::nullopt;
    // Worded before the count goes down, because the record may leave the queue right after.
    // During a spin the broadcast still uses up one repeat.
    Segments segments = wheelSpins() ? Segments() : switch2Word(m_broadcasts.front());
    // The record stays at the front, so repeats come in a row: a count of 3 lasts three calls, a
    // count of 1 or less lasts one.
    if (--m_broadcasts.front().repeatCount <= 0)
        m_broadcasts.pop_front();
    if (segments.empty())
        return std::nullopt;
    return BannerText{BannerText::Kind::Broadcast, std::move(segments)};
}

// Empty when no row fits, as for type 12, sub-type 1 and value 4.
Segments AnnouncementController::switch2Word(const SAfficheNode& broadcast) {
    const auto wording = std::ranges::find_if(kWordings, [&](const Wording& row) { return row.fits(broadcast); });
    if (wording == std::end(kWordings))
        return {};
    return wording->compose(text(wording->key), broadcast);
}

} // namespace game
