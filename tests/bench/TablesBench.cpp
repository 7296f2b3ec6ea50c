#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceManager.h"
#include "support/Simulation.h"

#include <benchmark/benchmark.h>

namespace ox
{
namespace
{

/// All the shipped tables and strings, as at start-up. The budget is 50 ms.
void LoadTablesAndStrings(benchmark::State& state)
{
    const Simulation engine;
    for (auto _ : state)
    {
        ResourceManager::Unload();
        ResourceManager::Load();
        Localizer::Instance().Initialize();
    }
}
BENCHMARK(LoadTablesAndStrings)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ox
