#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <atomic>

/// Fails when the game logs an error or a benchmark cannot do its work, never because of a time.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    std::atomic<bool> failed = false;
    const ox::Log::Listener listener([&](ox::Log::Level level, std::string_view) {
        if (level >= ox::Log::Level::Error)
            failed = true;
    });
    ox::Log::SetEnabled(false);
    ox::Log::Guard([] { benchmark::RunSpecifiedBenchmarks(); });
    benchmark::Shutdown();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
