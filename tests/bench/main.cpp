#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    ox::Log::SetEnabled(false);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
