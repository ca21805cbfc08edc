#include "host/desktop/window/CommandLine.h"

#include "host/desktop/services/BuildInfo.h"

#include <charconv>
#include <cstdlib>

namespace game {
namespace {

constexpr int kLargestSide = 16384;

/// Empty when the environment names neither folder.
std::filesystem::path defaultProfile() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "tarnvale";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::filesystem::path(home) / ".local/share/tarnvale";
    return {};
}

bool parseSide(std::string_view digits, float& side) {
    int pixels = 0;
    const char* end = digits.data() + digits.size();
    const bool whole = std::from_chars(digits.data(), end, pixels).ptr == end;
    side = static_cast<float>(pixels);
    return whole && pixels > 0 && pixels <= kLargestSide;
}

bool parseSize(std::string_view text, engine::Size& size) {
    const size_t cross = text.find('x');
    return cross != text.npos && parseSide(text.substr(0, cross), size.width) &&
           parseSide(text.substr(cross + 1), size.height);
}

/// Gives the complaint, if any.
std::string setOption(CommandLine& line, const std::string& option, const std::string& value) {
    if (option == "--assets")
        line.host.assets = value;
    else if (option == "--profile")
        line.host.profile = value;
    else if (option == "--account")
        line.host.account = value;
    else if (option == "--size")
        return parseSize(value, line.windowSize) ? "" : "--size needs a width and a height, such as 1200x720";
    else
        return "unknown option " + option + " (try --help)";
    return value.empty() ? option + " needs a value" : "";
}

} // namespace

const char CommandLine::kUsage[] = R"(usage: tarnvale [options]
  --assets DIR     the packaged assets (default: the build's sample pack)
  --profile DIR    where settings and downloads are kept (default: $XDG_DATA_HOME/tarnvale)
  --account NAME   the account to log in with (default: player01)
  --size WxH       the window's size (default: 800x480)
  --help           show this text
  --version        show the version
)";

CommandLine CommandLine::parse(std::span<const char* const> arguments) {
    CommandLine line{.host = {BuildInfo::assetsFolder(), defaultProfile()}};
    for (size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        const std::string option = arguments[i];
        if (option == "--help")
            line.wantsHelp = true;
        else if (option == "--version")
            line.wantsVersion = true;
        else
            line.error = setOption(line, option, ++i < arguments.size() ? arguments[i] : "");
    }
    return line;
}

} // namespace game
