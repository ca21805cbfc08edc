/*
 * Formats a message on the stack, then hands it to the sink or to stderr under the mutex that also
 * guards replacing the sink.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct Log {
    std::mutex mutex;
    std::function<void(std::string_view)> sink;
};

// Never destroyed: destructors of other static objects still log.
Log& theLog() {
    static Log& log = *new Log;
    return log;
}

} // namespace

void logLine(const char* format, ...) {
    // A longer message is cut to 2047 characters and the terminator.
    char line[2048];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);

    // Held while the sink runs, so a sink must not log or replace itself: the mutex is not
    // recursive.
    std::scoped_lock lock(theLog().mutex);
    if (theLog().sink)
        theLog().sink(line);
    else
        std::fprintf(stderr, "%s\n", line);
}

void setLogSink(std::function<void(std::string_view)> sink) {
    std::scoped_lock lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

} // namespace engine
