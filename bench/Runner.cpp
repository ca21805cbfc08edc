/*
 * Hosts the servers in this process and runs each subject in a child, which is this program
 * started again with pipes for its input and output. The constructor prepares the profile, the
 * account's troop and the street. run() then reads the child's lines until its output closes:
 * known words act on the servers, some of them with an answer, and other lines are taken as
 * figures. The child's exit status decides whether the figures count.
 */
#include "bench/Runner.h"

#include "bench/Measure.h"
#include "bench/Subjects.h"
#include "data/items/ItemBags.h"
#include "devserver/features/Characters.h"
#include "devserver/features/Street.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace bench {

using namespace devserver;

namespace {

constexpr int kReedmere = 4;
/// The peaches fall from ten until eleven; the contest takes bets from eleven.
constexpr std::chrono::seconds kPeachHour = std::chrono::hours(10) + std::chrono::minutes(5);
constexpr std::chrono::seconds kContestHour = std::chrono::hours(11) + std::chrono::minutes(5);
constexpr std::chrono::sys_seconds kPeachTime =
    std::chrono::sys_days(std::chrono::year(2024) / std::chrono::June / 3) + kPeachHour;
/// From the map's top.
constexpr float kHeroRow = 368;

std::vector<int> petKinds(const World& world) {
    std::vector<int> kinds;
    world.tables.actors.findIf([&](const game::SActorData& actor) {
        if (actor.IsPet())
            kinds.push_back(actor.id);
        // False lets the search go on, so that it collects the pets of the whole table and not
        // just the first.
        return false;
    });
    return kinds;
}

/// This program again, with its standard input and output in pipes.
class Child {
public:
    explicit Child(std::vector<std::string> arguments) {
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        // posix_spawn() finds the end of the arguments by this null.
        pointers.push_back(nullptr);
        int out[2], in[2];
        // The copies that dup2 makes for the child lose the close-on-exec flag, so it keeps its
        // standard input and output but none of these four. If it held the writing end of its own
        // input, it could never see that input end.
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(in, O_CLOEXEC) != 0)
            throw std::runtime_error("Cannot make a pipe.");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        const int error = posix_spawn(&m_id, pointers[0], &actions, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The child's ends must be closed here. As long as this process held the writing end of
        // the output, readLine() would wait for ever once the child had exited.
        close(out[1]);
        close(in[0]);
        m_output.reset(fdopen(out[0], "r"));
        m_input.reset(fdopen(in[1], "w"));
        // Checked only now that the members own both files, so that the throw closes them.
        if (error)
            throw std::runtime_error("Cannot start " + arguments[0] + ".");
    }

    void answer(const std::string& line) {
        std::fputs((line + "\n").c_str(), m_input.get());
        // The child is blocked in ask() until the line really leaves this buffer.
        std::fflush(m_input.get());
    }

    // Gives nothing once the child has closed its output. A line of more than 255 characters would
    // arrive in pieces.
    std::optional<std::string> readLine() {
        char line[256];
        if (!std::fgets(line, sizeof line, m_output.get()))
            return std::nullopt;
        return std::string(line, std::strcspn(line, "\n"));
    }

    // To be called once, since waitpid() reaps the child, and only after its output has been read
    // to the end: a child stuck on a full pipe would never exit. A status of 0 means exit code 0
    // and no signal.
    bool endsWell() const {
        int status = 0;
        return waitpid(m_id, &status, 0) == m_id && status == 0;
    }

private:
    pid_t m_id = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> m_output{nullptr, std::fclose}, m_input{nullptr, std::fclose};
};

/// One connection to a line: the ports of both ends, the requests handled and the bytes of the replies written.
std::string describe(const TrafficByPort& traffic) {
    // All connections share one line, with a space after each number. serverTraffic() reads them
    // back in this order, so the two must change together.
    std::string words;
    for (const auto& [ports, counts] : traffic)
        words += std::to_string(ports.first) + " " + std::to_string(ports.second) + " " +
                 std::to_string(counts.requests) + " " + std::to_string(counts.replyBytes) + " ";
    return words;
}

} // namespace

// The client files have to be in the profile before a child starts, because Host copies them from
// there into its install folder.
Runner::Runner(int players) : m_server(Options::forTests(support::assetsDir())) {
    for (const auto& [path, bytes] : m_server.clientFiles())
        m_profile.write(std::string(kAddressFolder) + "/" + path, bytes);
    fillLineup();
    fillStreet(players);
}

// A figure is a key, a space and a number: "city_frame_ms 12.5" is stored under "city_frame_ms". A
// key reported twice keeps its later value, and an unknown line without a space is passed over.
Figures Runner::run(const std::string& subject) {
    Figures figures;
    const Stopwatch watch;
    Child child({std::filesystem::read_symlink("/proc/self/exe"), kSubjectOption, subject, m_profile.path()});
    while (const auto line = child.readLine()) {
        // Words sent by request() alone get no answer. A line sent for them would be taken as the
        // reply to the child's next ask().
        if (line == kStroll)
            startStrolls();
        else if (line == kFight)
            m_server.sendArenaBattle(kAccount);
        else if (line == kAtStartMenu)
            figures["seconds_to_menu"] = watch.milliseconds() / 1000;
        else if (line == kSettle)
            child.answer(describe(m_server.settle()));
        else if (line == kScatterBag) {
            // The bag is changed before the empty line goes out, so when ask() returns the servers
            // already hold the new order.
            scatterBag();
            child.answer("");
        } else if (line == kPeachHours || line == kContestHours) {
            moveClockOn(line == kPeachHours ? kPeachHour : kContestHour);
            child.answer("");
        } else if (const size_t gap = line->find(' '); gap != line->npos)
            figures[line->substr(0, gap)] = std::stod(line->substr(gap));
    }
    if (!child.endsWell())
        throw std::runtime_error("The subject \"" + subject + "\" failed.");
    if (figures.empty())
        throw std::runtime_error("The subject \"" + subject + "\" reported no figure.");
    return figures;
}

// The battle is fought against a copy of this troop.
void Runner::fillLineup() {
    m_server.withRealm([](Realm& realm) {
        Player& player = realm.accounts.at(kAccount).player;
        // One seat is kept for the player: a lineup of nine seats takes pets until there are
        // eight.
        for (const int kind : petKinds(realm.world))
            if (player.pets.size() + 1 < player.lineup.size())
                addPet(player, kind);
        player.lineup[0] = player.dbId;
        // With too few pets they repeat: three pets fill seats 1 to 8 as 0, 1, 2, 0, 1, 2, 0, 1.
        // There must be at least one, as their number is the divisor.
        for (size_t seat = 1; seat < player.lineup.size(); ++seat)
            player.lineup[seat] = player.pets[(seat - 1) % player.pets.size()].dbId + protocol::kLineupPetOffset;
        // The hero starts at the left end of his walk, so keepEveryoneWalking() first sends him to
        // the right.
        player.place = {kReedmere, kHeroLeft, kHeroRow};
    });
}

void Runner::fillStreet(int players) {
    std::vector<int> kinds;
    m_server.withRealm([&](Realm& realm) {
        kinds = petKinds(realm.world);
        // The strollers keep to the street, so a short one keeps them in view.
        Area& street = const_cast<City*>(findById(realm.world.cities, kReedmere))->street;
        street.x = kStreetLeft;
        street.width = kStreetWidth;
    });
    // The kinds are dealt out in turn; with ten of them, strollers 0 and 10 get the same.
    for (int i = 0; i < players; ++i)
        m_server.addStroller(kReedmere, kinds[i % kinds.size()]);
}

// For the screens: gold for the wheel and the peaches, a whole bag with gaps, and the garden open.
void Runner::openEveryScreen() {
    m_server.setServerTime(kPeachTime);
    m_server.editPlayer(kAccount, [](Player& player) {
        player.gold = 1'000'000;
        player.peach = {};
        // The filled grids are copied out first because the loop below overwrites the bag it draws
        // from. At least one must be filled, since their number is a divisor there.
        std::vector<Grid> filled;
        std::ranges::copy_if(player.bag, std::back_inserter(filled), [](const Grid& grid) { return !grid.isEmpty(); });
        player.bag.resize(game::kItemGridCount);
        // Grids 3, 7, 11 and so on stay empty, and the rest repeat what was filled: with five such
        // grids, index 6 gets number 1.
        for (size_t index = 0; index < player.bag.size(); ++index)
            player.bag[index] = index % 4 == 3 ? Grid{} : filled[index % filled.size()];
    });
}

// The servers' day runs only forwards.
void Runner::moveClockOn(std::chrono::seconds sinceMidnight) {
    m_server.withRealm([sinceMidnight](Realm& realm) {
        const auto now = std::chrono::time_point_cast<std::chrono::seconds>(realm.now());
        auto next = std::chrono::floor<std::chrono::days>(now) + sinceMidnight;
        // At 11:05, a call for 10:05 lands an hour in the past and so moves to the next day. If it
        // is exactly that time already, the day stays.
        if (next < now)
            next += std::chrono::days(1);
        realm.setTime(next);
    });
}

// Reversed, the gaps come first and the equipment last, so that a sort moves every grid.
void Runner::scatterBag() {
    m_server.withRealm([](Realm& realm) { std::ranges::reverse(realm.accounts.at(kAccount).player.bag); });
}

void Runner::startStrolls() {
    m_server.withRealm([](Realm& realm) {
        // Every stroller's next walk falls due at once, whatever time it had before, so that the
        // whole street moves.
        for (Stroller& stroller : realm.state<Street>().strollers)
            stroller.nextWalk = realm.now();
    });
    m_server.settle();
}

} // namespace bench
