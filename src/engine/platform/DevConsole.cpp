/*
 * Collects log lines from any thread and shows them as rows of a scrolling list. Hear, which the
 * log listener calls, only stores a line under the lock and counts it as unshown; Update makes
 * rows of the unshown lines while the panel is open. Lines and rows are separate queues with the
 * same limit: copying reads the lines, and clearing empties both.
 */
#include "engine/platform/DevConsole.h"

#include "engine/core/Format.h"
#include "engine/core/Process.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace ox
{
namespace
{
constexpr std::size_t MaxLines = 200;
/// A row shows this much of its line; copying gives all of it.
constexpr int MaxRowLength = 400;
/// A list that is nearer to its end than this share of its length follows new lines.
constexpr float FollowingPosition = 0.01f;

const char* MarkupColorOf(Log::Level level)
{
    return level == Log::Level::Info ? "#dde" : level == Log::Level::Warning ? "#fc4" : "#f66";
}
} // namespace

void DevConsole::Install()
{
    auto& console = Process::Get<Ref<DevConsole>>();
    if (console)
        return;
    console = Prefab::Find("Platform/Console").Instantiate().Get<DevConsole>();
    Scene::KeepAcrossLoads(console->node());
}

void DevConsole::Bind(Binder& bind)
{
    bind.Field("panel", _panel);
    bind.Field("list", _list);
    bind.Field("row", _row);
    bind.Handler("Toggle", &DevConsole::Toggle);
    bind.Handler("OnClickClear", &DevConsole::OnClickClear);
    bind.Handler("OnClickCopy", &DevConsole::OnClickCopy);
}

void DevConsole::Update()
{
    if (Input::KeyWentDown(Key::Console))
        Toggle();
    if (_panel->IsActive())
        ShowNewLines();
}

void DevConsole::Hear(Log::Level level, std::string_view text)
{
    const std::scoped_lock lock(_mutex);
    _lines.push_back({level, std::string(text)});
    if (_lines.size() > MaxLines)
        _lines.pop_front();
    // Never more than the lines kept: after 250 lines with the panel closed it is 200, so
    // ShowNewLines cannot reach back past the start of the queue.
    _unshownCount = std::min(_unshownCount + 1, _lines.size());
}

void DevConsole::ShowNewLines()
{
    // Making rows may log, so the lock is let go first.
    std::unique_lock lock(_mutex);
    // Copies the newest lines and resets the count under one lock, so a line logged meanwhile is
    // neither lost nor shown twice.
    const std::vector<Line> fresh(_lines.end() - std::exchange(_unshownCount, 0), _lines.end());
    lock.unlock();
    if (fresh.empty())
        return;

    // Measured before the new rows lengthen the list. Someone who has scrolled up to read keeps
    // their place.
    const bool fitsInView = _list->content->size().y <= _list->viewport->size().y;
    const bool following = fitsInView || _list->normalizedPosition().y < FollowingPosition;
    for (const Line& line : fresh)
        AddRow(line);
    // Gives the content its new length before the list is moved to its end.
    Layout::Rebuild(*_list->content);
    if (following)
        _list->SetNormalizedPosition({0, 0});
}

void DevConsole::AddRow(const Line& line)
{
    Node& row = _row.Instantiate(_list->content.Get());
    row.Get<Text>()->text = Format("<color={0}>{1}</color>", MarkupColorOf(line.level),
                                   Text::Literal(TruncateUtf16(line.text, MaxRowLength)));
    _rows.emplace_back(&row);

    // Each call adds one row, so dropping one is enough to keep the limit.
    if (_rows.size() > MaxLines)
    {
        _rows.front()->SetActive(false);
        _rows.front()->Destroy();
        _rows.pop_front();
    }
}

void DevConsole::Toggle()
{
    _panel->SetActive(!_panel->IsActive());
}

void DevConsole::OnClickClear()
{
    // Done before the lock is taken: if destroying a row logs, Hear needs the same mutex, which a
    // thread cannot lock twice.
    for (const Ref<Node>& row : std::exchange(_rows, {}))
        row->Destroy();

    const std::scoped_lock lock(_mutex);
    _lines.clear();
    _unshownCount = 0;
}

void DevConsole::OnClickCopy()
{
    const std::scoped_lock lock(_mutex);
    std::string all;
    for (const Line& line : _lines)
        all += line.text + "\n";
    Clipboard::SetText(all);
}
} // namespace ox
