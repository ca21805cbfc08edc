// What the fuzzer attacks. docs/fuzzing.md tells how to run it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs for the fuzzer to start from.
    virtual std::vector<std::string> seeds() = 0;
    /// A change that knows the input's form; false leaves it to libFuzzer.
    virtual bool mutate(std::string& /*input*/, unsigned /*seed*/) { return false; }
    /// A fault ends the process: by a sanitizer, an assertion or an exception that nothing catches.
    virtual void run(std::string_view input) = 0;
};

/// `folder` is the target's own, for the files that it leaves behind.
using Maker = std::function<std::unique_ptr<Target>(const std::filesystem::path& folder)>;
using Makers = std::map<std::string, Maker>;

Makers readerTargets();
Makers dispatchTargets();

} // namespace fuzz
