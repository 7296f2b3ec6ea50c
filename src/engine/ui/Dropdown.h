#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace ox
{

/// Shows the chosen option and, on a tap, a scrolling list of them all above everything else, scrolled to the choice.
class Dropdown : public Selectable, public IKeyboardHandler
{
public:
    Ref<Text> captionText;
    /// The list's background and that of its chosen row. Rows are written like the caption.
    Picture listSprite;
    Picture chosenSprite;
    Signal<int> onValueChanged;

    const std::vector<std::string>& options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int value() const { return _value; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void OnPointerClick(const PointerEvent& event) override;
    bool OnKey(Key key) override;
    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Open();
    void Close();
    Node& AddList(float rowHeight);
    void AddRow(Node& rows, int index, float height);

    /// The open list's canvas, "DropdownList"; its rows are named "Option".
    Ref<Node> _overlay;
    std::vector<std::string> _options;
    int _value = 0;
};

} // namespace ox
