/*
 * Turns the text of the daily notice, a property list, into the change log and announcement
 * fields, and keeps the shared instance of the online data. Each reason for rejecting a text has
 * its own negative code.
 */
#include "app/config/GlobalOnlineData.h"

#include "engine/io/PropertyList.h"

namespace game {

// A parse that returned 0 can still fail this, for example when the change log has no lines.
bool DailyAnnouncement::IsDataReady() const {
    return !changeLogTitle.empty() && !changeLogLines.empty() && !title.empty() && !contents.empty();
}

int DailyAnnouncement::ParseFromBuffer(std::string_view text) {
    using Kind = engine::PropertyList::Kind;
    const auto root = engine::PropertyList::parse(text, "daily notice");
    if (!root)
        return -1;
    // Text that cannot be parsed returns before this and leaves the earlier notice alone. The
    // later errors return after it, with no field filled from the new text.
    ClearAllData();
    const auto& version = (*root)["VersionCode"];
    const auto& changeLog = (*root)["ChangeLog"];
    const auto& announcement = (*root)["Announcement"];
    if (version.kind != Kind::Scalar)
        return -10;
    if (version.toInt() != 0)
        return -11;
    if (changeLog.kind != Kind::Dictionary)
        return -20;
    if (announcement.kind != Kind::Dictionary)
        return -21;

    changeLogTitle = changeLog["ChangeLog_Title"].text;
    // Entries that are not plain values are skipped without an error.
    for (const auto& line : changeLog["ChangeLog_Contents"].items)
        if (line.kind == Kind::Scalar)
            changeLogLines.push_back(line.text);
    title = announcement["Announcement_Title"].text;
    contents = announcement["Announcement_Contents"].text;
    return 0;
}

GlobalOnlineData& GlobalOnlineData::GetInstance() {
    static GlobalOnlineData instance;
    return instance;
}

} // namespace game
