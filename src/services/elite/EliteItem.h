#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>

namespace ox
{

class ElitePanel;

/// One elite type, with the buttons that raise and lower it.
class EliteItem : public Component
{
public:
    Ref<Text> descText;
    /// The points that this row uses.
    Ref<Text> ratioText;
    Ref<Button> upButton;
    Ref<Button> downButton;

    int level() const { return _level; }

    /// A level costs `ratio` points. The callback is told each new level.
    void Set(ElitePanel& panel, int level, int maxLevel, int ratio, std::function<std::string(int)> descFormat,
             Callback<int> callback);
    void Reload();
    void OnClickUp();
    void OnClickDown();

    void Bind(Binder& bind) override;

private:
    bool CanGoUp() const;

    Ref<ElitePanel> _panel;
    int _level = 0;
    int _maxLevel = 0;
    int _ratio = 0;
    std::function<std::string(int)> _descFormat;
    Callback<int> _callback;
};

} // namespace ox
