// The program tarnvale-bench: measures, prints a table and writes bench.json. See docs/performance.md.
#include "bench/Measure.h"
#include "bench/Runner.h"
#include "bench/Subjects.h"
#include "engine/base/Log.h"

#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

using namespace bench;

const int kWarmStarts = repeats(5);

// runSubject looks up the name given on the command line here, and the groups below pass the same
// names to Runner::run. A name missing from this map makes at() throw, which main turns into a
// message and exit status 1.
const std::map<std::string, void (*)(Profile)> kSubjects{
    {"play", playCityAndBattle}, {"crowd", growCrowd},  {"start", reachStartMenu},    {"screens", openEveryScreen},
    {"window", openEmptyWindow}, {"path", searchPaths}, {"transport", receiveFrames},
};

/// Drawn over the same quads from bare GL; the worst of them counts.
constexpr const char* kBusyScreens[] = {"workshop", "horoscope", "wheel", "peach"};

// The screens and the empty window run under separate Runners. Only the first Runner has had
// openEveryScreen called on it.
Figures measureScreens() {
    Runner runner;
    runner.openEveryScreen();
    Figures figures = runner.run("screens");
    figures.merge(Runner().run("window"));
    // The empty window's memory is the baseline, so a peak of 180 MB over a window of 100 MB gives
    // 80. at() throws if either subject left its figure out.
    figures["memory_over_gl_mb"] = figures.at("round_peak_mb") - figures.at("empty_window_mb");
    // The entry starts at 0 when first indexed, so ratios of 1.10, 1.32, 1.05 and 1.20 leave 1.32.
    for (const std::string screen : kBusyScreens)
        figures["screen_frame_vs_gl"] = std::max(figures["screen_frame_vs_gl"], figures.at(screen + "_frame_vs_gl"));
    return figures;
}

// One Runner serves all the starts, so the later ones follow a first start under the same Runner.
// The first is kept out of the median and has no goal.
Figures measureStart() {
    Runner runner;
    const double first = runner.run("start").at("seconds_to_menu");
    Samples seconds;
    for (int i = 0; i < kWarmStarts; ++i)
        seconds.push_back(runner.run("start").at("seconds_to_menu"));
    return {{"first_start_s", first}, {"warm_start_s", median(seconds)}};
}

// A map, so groups run in alphabetical order whatever order the command line gives.
const std::map<std::string, Figures (*)()> kGroups{
    {"scenes", [] { return Runner(kCityPlayers).run("play"); }},
    {"screens", measureScreens},
    {"start", measureStart},
    {"crowd", [] { return Runner(kCrowdPlayers).run("crowd"); }},
    {"path", [] { return Runner().run("path"); }},
    {"transport", [] { return Runner().run("transport"); }},
};

struct Goal {
    // The order must match the array in wording(), which is indexed by the enumerator's value.
    // AimUnder is judged exactly like AtMost and differs only in the printed words.
    enum class Kind { AtMost, AtLeast, AimUnder };

    const char* key;
    Kind kind;
    double limit;

    // The limit itself counts as met: 250 draw calls meet a goal of at most 250.
    bool isMetBy(double value) const { return kind == Kind::AtLeast ? value >= limit : value <= limit; }
    const char* wording() const { return std::array{"at most", "at least", "aim under"}[static_cast<size_t>(kind)]; }
};

using enum Goal::Kind;
// The order here is the order of rows in the table and of keys in bench.json.
constexpr Goal kGoals[] = {
    {"city_frame_vs_gl", AtMost, 1.10},    {"battle_frame_vs_gl", AtMost, 1.25}, {"screen_frame_vs_gl", AtMost, 1.25},
    {"city_draw_calls", AtMost, 250},      {"battle_draw_calls", AtMost, 250},   {"city_frame_ms", AimUnder, 6.6},
    {"battle_frame_ms", AimUnder, 6.6},    {"screen_open_ms", AtMost, 50},       {"bag_redraw_ms", AtMost, 8},
    {"idle_allocations", AtMost, 0},       {"crowd_growth", AtMost, 10},         {"path_growth", AtMost, 5.5},
    {"transport_vs_limit", AtLeast, 0.25}, {"memory_over_gl_mb", AtMost, 100},   {"round_growth_mb", AtMost, 2},
    {"warm_start_s", AtMost, 1.0},
};

// Taken by value because extract() removes each figure that has a goal, which leaves the second
// loop just those without one. Goals with no figure are skipped, so a run of a few groups prints
// too.
void printTable(Figures figures) {
    for (const Goal& goal : kGoals)
        if (const auto entry = figures.extract(goal.key))
            std::printf("%-28s %9.2f   %-9s %-5g %s\n", goal.key, entry.mapped(), goal.wording(), goal.limit,
                        goal.isMetBy(entry.mapped()) ? "met" : "MISSED");
    std::puts("");
    for (const auto& [key, value] : figures)
        std::printf("%-28s %9.2f\n", key.c_str(), value);
    if (double load = 0; getloadavg(&load, 1) == 1)
        std::printf("\nLoad average %.1f on %u cores.\n", load, std::thread::hardware_concurrency());
}

void writeJson(const Figures& figures) {
    const auto path = support::buildDir() / "bench.json";
    std::ofstream file(path);
    // Comparing addresses finds the first goal, which opens the object; later ones put a comma
    // before themselves.
    for (const Goal& goal : kGoals)
        file << (&goal == kGoals ? "{" : ",") << "\n  \"" << goal.key << "\": " << figures.at(goal.key);
    // endl flushes before the stream is tested, so a failed open and a failed write both end up
    // here.
    if (!(file << "\n}" << std::endl))
        throw std::runtime_error("Cannot write " + path.string() + ".");
}

void runSubject(const std::string& name, Profile profile) {
    // SDL turns an interrupt into an event that no subject reads, so it would outlive its runner.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    kSubjects.at(name)(profile);
}

/// A brief run judges no figure, but each goal must have one.
void requireEveryGoal(const Figures& figures) {
    for (const Goal& goal : kGoals)
        if (!figures.contains(goal.key))
            throw std::runtime_error("No subject reported \"" + std::string(goal.key) + "\".");
}

void measure(const std::vector<std::string>& groups) {
    // Every name is checked before the first group runs, so a misspelt one fails at once.
    for (const std::string& name : groups)
        if (!kGroups.contains(name))
            throw std::invalid_argument("usage: tarnvale-bench [scenes] [screens] [crowd] [path] [transport] [start]");
    Figures figures;
    for (const auto& [name, group] : kGroups)
        if (groups.empty() || std::ranges::count(groups, name))
            figures.merge(group());
    printTable(figures);
    // A chosen set of groups may lack figures for some goals, and writeJson would throw on the
    // first one absent.
    if (!groups.empty())
        return;
    if (isBrief())
        requireEveryGoal(figures);
    else
        writeJson(figures);
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    engine::setLogSink([](std::string_view) {});
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The form for a single subject: the option, the subject's name and the profile's path.
    if (arguments.size() == 3 && arguments[0] == kSubjectOption)
        runSubject(arguments[1], arguments[2]);
    else
        measure(arguments);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tarnvale-bench: %s\n", error.what());
    return 1;
}
