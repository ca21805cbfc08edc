// What is fetched over HTTP while the game runs: the chat-group text and the daily notice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct DailyAnnouncement {
    std::string changeLogTitle;
    std::vector<std::string> changeLogLines;
    std::string title;
    std::string contents;

    void ClearAllData() { *this = {}; }
    bool IsDataReady() const;
    /// Reads a property list. 0; -1 when the text is none; -10 without a version, -11 for a version other than 0,
    /// -20 without the change log and -21 without the announcement, all of which leave the record empty.
    int ParseFromBuffer(std::string_view text);
};

struct GlobalOnlineData {
    static GlobalOnlineData& GetInstance();

    bool IsQQGroupInforEmpty() const { return qqGroupInfor.empty(); }

    std::string qqGroupInfor;
    DailyAnnouncement dailyAnnouncement;
    /// The notice is shown once per login.
    bool dailyAnnouncementShown = false;
};

} // namespace game
