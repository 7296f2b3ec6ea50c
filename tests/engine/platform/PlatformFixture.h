#pragma once

#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/core/Task.h"
#include "engine/platform/Content.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

namespace ox
{
/// For the services that need no scene: a scratch folder, the log's complaints, and a fresh process for each test.
class PlatformFixture : public testing::Test
{
protected:
    PlatformFixture() { Log::SetSilent(true); }

    ~PlatformFixture() override
    {
        Restart();
        Content::SetRoot("");
        Log::SetSilent(false);
    }

    static void Restart()
    {
        Tasks::DropAll();
        Process::End();
    }

    TempDir folder;
    std::vector<std::string> errors;

private:
    Log::Listener _listener{[this](Log::Level level, std::string_view text) {
        if (level >= Log::Level::Error)
            errors.emplace_back(text);
    }};
};
} // namespace ox
