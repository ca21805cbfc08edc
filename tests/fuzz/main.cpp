// libFuzzer's entry points. The program is run as: fuzzer --TARGET [options and inputs of libFuzzer]
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "fuzz/Target.h"
#include "support/Folders.h"

#include <sanitizer/lsan_interface.h>

#include <cstdio>

namespace {

/// Of the thread, so that exit() ends the target before the process-wide objects that it uses. Leaks are looked for as
/// soon as it has gone: later in exit() the graphics driver ends threads of its own, and the leak check, which stops
/// every thread to read its stack, must not meet one that is ending.
struct TargetHolder {
    ~TargetHolder() {
        target.reset();
        __lsan_do_leak_check();
    }
    std::unique_ptr<fuzz::Target> target;
};
thread_local TargetHolder t_holder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    fuzz::Makers makers = fuzz::readerTargets();
    makers.merge(fuzz::dispatchTargets());
    const std::string_view option = *count > 1 ? (*arguments)[1] : "";
    const auto chosen = option.starts_with("--") ? makers.find(std::string(option.substr(2))) : makers.end();
    if (chosen == makers.end()) {
        for (const auto& [name, maker] : makers)
            std::puts(name.c_str());
        std::exit(option == "--list" ? 0 : 2);
    }

    const auto folder = support::buildDir() / "runs" / chosen->first;
    t_holder.target = chosen->second(folder);
    int number = 0;
    for (const std::string& seed : t_holder.target->seeds())
        engine::Files::write(folder / "corpus" / ("seed-" + std::to_string(++number)), seed);
    engine::setLogSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    t_holder.target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// The target makes two changes in three, if it can.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::string input(data, data + size);
    if (seed % 3 == 0 || !t_holder.target->mutate(input, seed))
        return LLVMFuzzerMutate(data, size, maxSize);
    return input.copy(reinterpret_cast<char*>(data), maxSize);
}
