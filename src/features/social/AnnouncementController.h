// The texts that wait for the banner of the city screen: the server's own words, and broadcasts of players' feats.
#pragma once

#include "protocol/records/SocialRecords.h"
#include "ui/text/Markup.h"

#include <deque>
#include <optional>

namespace game {

struct BannerText {
    enum class Kind { System, Broadcast };

    Kind kind;
    /// Never empty. A system text is one segment.
    std::vector<ColoredText> segments;

    bool operator==(const BannerText&) const = default;
};

class AnnouncementController {
public:
    /// Of each kind; any more are dropped.
    static constexpr size_t kMaxQueued = 100;

    static AnnouncementController& sharedAnnoucementController();

    /// The logout reset.
    void clearAnouncement() { *this = {}; }

    void addAnnouncement(const protocol::SAfficheNode& broadcast);
    void addAnnouncement_System(std::string words);

    /// Posts notify::kOpenAnnouncement when a text waits and the lucky wheel stands still. The city calls it again
    /// when it enters the screen and when a banner has closed, and the wheel when it stops.
    void showAnnouncement() const;
    /// Uses up the next text, system texts first. Without one the banner closes: the queues are empty, the wheel
    /// spins, or the broadcast has no words.
    std::optional<BannerText> takeNextText();

    /// Empty for a kind of broadcast that this client does not know.
    static std::vector<ColoredText> switch2Word(const protocol::SAfficheNode& broadcast);

private:
    std::deque<protocol::SAfficheNode> m_broadcasts;
    std::deque<std::string> m_systemTexts;
};

} // namespace game
