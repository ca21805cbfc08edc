#include "bench/Runner.h"

#include "bench/Measure.h"
#include "bench/Subjects.h"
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
/// From the map's top.
constexpr float kHeroRow = 368;

std::vector<int> petKinds(const World& world) {
    std::vector<int> kinds;
    world.tables.actors.findIf([&](const game::SActorData& actor) {
        if (actor.IsPet())
            kinds.push_back(actor.id);
        return false;
    });
    return kinds;
}

/// This program again, with its standard output in a pipe.
class Child {
public:
    explicit Child(std::vector<std::string> arguments) {
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("Cannot make a pipe.");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const int error = posix_spawn(&m_id, pointers[0], &actions, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        m_output.reset(fdopen(ends[0], "r"));
        if (error)
            throw std::runtime_error("Cannot start " + arguments[0] + ".");
    }

    std::optional<std::string> readLine() {
        char line[256];
        if (!std::fgets(line, sizeof line, m_output.get()))
            return std::nullopt;
        return std::string(line, std::strcspn(line, "\n"));
    }

    bool endsWell() const {
        int status = 0;
        return waitpid(m_id, &status, 0) == m_id && status == 0;
    }

private:
    pid_t m_id = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> m_output{nullptr, std::fclose};
};

} // namespace

Runner::Runner(int players) : m_server(Options::forTests(support::assetsDir())) {
    for (const auto& [path, bytes] : m_server.clientFiles())
        m_profile.write(std::string(kAddressFolder) + "/" + path, bytes);
    fillLineup();
    fillStreet(players);
}

Figures Runner::run(const std::string& subject) {
    Figures figures;
    const Stopwatch watch;
    Child child({std::filesystem::read_symlink("/proc/self/exe"), kSubjectOption, subject, m_profile.path()});
    while (const auto line = child.readLine()) {
        if (line == kStroll)
            startStrolls();
        else if (line == kFight)
            m_server.sendArenaBattle(kAccount);
        else if (line == kAtStartMenu)
            figures["seconds_to_menu"] = watch.milliseconds() / 1000;
        else if (const size_t gap = line->find(' '); gap != line->npos)
            figures[line->substr(0, gap)] = std::stod(line->substr(gap));
    }
    if (!child.endsWell())
        throw std::runtime_error("The subject \"" + subject + "\" failed.");
    return figures;
}

// The battle is fought against a copy of this troop.
void Runner::fillLineup() {
    m_server.withRealm([](Realm& realm) {
        Player& player = realm.accounts.at(kAccount).player;
        for (const int kind : petKinds(realm.world))
            if (player.pets.size() + 1 < player.lineup.size())
                addPet(player, kind);
        player.lineup[0] = player.dbId;
        for (size_t seat = 1; seat < player.lineup.size(); ++seat)
            player.lineup[seat] = player.pets[(seat - 1) % player.pets.size()].dbId + protocol::kLineupPetOffset;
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
    for (int i = 0; i < players; ++i)
        m_server.addStroller(kReedmere, kinds[i % kinds.size()]);
}

void Runner::startStrolls() {
    m_server.withRealm([](Realm& realm) {
        for (Stroller& stroller : realm.state<Street>().strollers)
            stroller.nextWalk = realm.now();
    });
    m_server.settle();
}

} // namespace bench
