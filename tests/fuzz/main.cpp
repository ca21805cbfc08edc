// libFuzzer's entry points. The program is run as: fuzzer --TARGET [options and inputs of libFuzzer]
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "fuzz/Target.h"
#include "support/Folders.h"

#include <cstdio>

namespace {

// Of the thread, so that exit() ends it before the process-wide objects that it uses.
thread_local std::unique_ptr<fuzz::Target> t_target;

} // namespace

/// Read before the environment's options. The leak check at exit otherwise guesses where a thread-local block of a
/// loaded library begins from the bytes in front of it, and the GL driver loads such a library: when a block happens
/// to start 16 bytes into a page, the guess reads the allocator's own header, and the check scans from a wild address
/// and dies ("Tracer caught signal 11") once the run is done. Without the interception those blocks are still found as
/// heap blocks that the thread's own tables point to, so no leak goes unseen.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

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
    t_target = chosen->second(folder);
    int number = 0;
    for (const std::string& seed : t_target->seeds())
        engine::Files::write(folder / "corpus" / ("seed-" + std::to_string(++number)), seed);
    engine::setLogSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    t_target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// The target makes two changes in three, if it can.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::string input(data, data + size);
    if (seed % 3 == 0 || !t_target->mutate(input, seed))
        return LLVMFuzzerMutate(data, size, maxSize);
    return input.copy(reinterpret_cast<char*>(data), maxSize);
}
