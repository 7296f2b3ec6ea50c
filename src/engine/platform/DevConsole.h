#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <deque>
#include <mutex>
#include <string>

namespace ox
{
class ScrollRect;

/// The development console: the log's latest lines on top of every scene. Its tab at the screen's left edge and the
/// console key open and close it.
class DevConsole : public Component
{
public:
    /// Starts the console, once per process.
    static void Install();

    void Bind(Binder& bind) override;

protected:
    void Update() override;

private:
    struct Line
    {
        Log::Level level;
        std::string text;
    };

    void Hear(Log::Level level, std::string_view text);
    void ShowNewLines();
    void AddRow(const Line& line);
    void Toggle();
    void OnClickClear();
    void OnClickCopy();

    Ref<Node> _panel;
    Ref<ScrollRect> _list;
    Prefab _row;

    /// Guards the lines and their count, since any thread may log.
    std::mutex _mutex;
    std::deque<Line> _lines;
    std::size_t _unshownCount = 0;

    std::deque<Ref<Node>> _rows;
    Log::Listener _listener{[this](Log::Level level, std::string_view text) { Hear(level, text); }};
};
} // namespace ox
