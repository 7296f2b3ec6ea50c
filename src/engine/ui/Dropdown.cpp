/*
 * Lets the user pick one of several options from a list that exists only while it is open. Open
 * builds the list below a canvas node of its own, held in `_overlay`, and takes the keyboard; a
 * tap on a row, a tap outside, the Back key or disabling the control leads to Close, which undoes
 * both. Every change of the choice passes through SetValueWithoutNotify, which keeps `_value`
 * within the options and the caption in step.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Numbers.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace ox
{
namespace
{

constexpr int ListSortingOrder = 30000;
/// Half a row shows that there is more.
constexpr float MostRowsShown = 6.5f;
// In canvas units.
constexpr float ListPadding = 10;
constexpr float LabelMargin = 12;
/// How far a long option may shrink, as a share of the caption's font size.
constexpr float SmallestFontShare = 0.6f;

Node& AddStretched(std::string name, Node& parent, Vec2 margin)
{
    Node& child = Node::Create(std::move(name), &parent);
    child.anchorMin = Vec2(0);
    child.anchorMax = Vec2(1);
    // With the anchors at the parent's corners, sizeDelta is what is added to the parent's size: a
    // margin of 10 gives -20, for both sides together.
    child.sizeDelta = margin * -2.0f;
    return child;
}

/// As wide as the parent, and `drop` below its top.
Node& AddStrip(std::string name, Node& parent, float drop, float height)
{
    Node& child = AddStretched(std::move(name), parent, Vec2(0));
    // Both vertical anchors now lie at the top, so sizeDelta.y is the height itself and no longer
    // a difference from the parent's.
    child.anchorMin.y = child.pivot.y = 1;
    child.anchoredPosition.y = -drop;
    child.sizeDelta.y = height;
    return child;
}

void WriteLike(Text& label, const Text& model)
{
    label.color = model.color;
    label.fontSize = model.fontSize;
    // For a caption of size 30 this is 18.
    label.minFontSize = model.fontSize * SmallestFontShare;
    label.alignment = model.alignment;
    label.bold = model.bold;
    label.wrap = false;
    label.richText = model.richText;
    label.outlineWidth = model.outlineWidth;
    label.outlineColor = model.outlineColor;
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // The rows of an open list stand for indices into the old options.
    Close();
    _options = std::move(options);
    // Brings the choice back into range without a signal: choice 5 becomes 2 when three options
    // are left.
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index)
{
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compares what came of it, not what was asked: with three options and the last one chosen,
    // SetValue(9) emits nothing.
    if (_value != before)
        onValueChanged.Emit(_value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // The cast comes before the subtraction, which would wrap around for an unsigned zero. Without
    // options the upper bound is -1, and taking the maximum last still gives 0.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (captionText)
        captionText->text = _options.empty() ? "" : _options[_value];
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (!_options.empty() && AcceptClick())
        Open();
}

bool Dropdown::OnKey(Key key)
{
    if (key == Key::Back)
        Close();
    // True claims the key, so that the game does not see Back go down as well.
    return key == Key::Back;
}

void Dropdown::Bind(Binder& bind)
{
    Selectable::Bind(bind);
    bind.Field("captionText", captionText);
    bind.Field("options", _options);
    bind.Field("listSprite", listSprite);
    bind.Field("chosenSprite", chosenSprite);
    bind.Event("onValueChanged", onValueChanged);
}

void Dropdown::Awake()
{
    Selectable::Awake();
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    // The list is no child of this node and would stay on the screen without it.
    Close();
}

void Dropdown::Open()
{
    Close();
    Input::TakeKeyboard(*this);
    _overlay = &Node::Create("DropdownList");
    _overlay->Add<Canvas>().sortingOrder = ListSortingOrder;

    Node& outside = AddStretched("Outside", *_overlay, Vec2(0));
    // Clear but as large as the canvas, to take taps beside the list.
    outside.Add<Image>().color = Color::Clear();
    outside.Add<Button>().onClick.Add(this, [this] { Close(); });

    const float rowHeight = Pointer::ScreenRectOf(node()).height();
    const int count = static_cast<int>(_options.size());
    Node& view = AddStretched("View", AddList(rowHeight), Vec2(ListPadding));
    Node& rows = AddStrip("Options", view, 0, rowHeight * count);
    for (int index = 0; index < count; ++index)
        AddRow(rows, index, rowHeight);

    view.Add<Mask>();
    view.Add<ScrollRect>().content = &rows;
    const float viewHeight = view.size().y;
    // Centres the chosen row as far as the ends allow. With 20 rows of 40 and a view of 260,
    // choice 10 gives 420 - 130 = 290, within 0 to 540; choice 0 would give -110 and stays at 0.
    rows.anchoredPosition.y = Clamp((_value + 0.5f) * rowHeight - viewHeight / 2, 0.0f, rows.sizeDelta.y - viewHeight);
}

void Dropdown::Close()
{
    if (!_overlay)
        return;
    _overlay->Destroy();
    _overlay = nullptr;
    // Does nothing if another component has taken the keyboard meanwhile.
    Input::ReleaseKeyboard(*this);
}

/// Below the control, or above it when there is no room.
Node& Dropdown::AddList(float rowHeight)
{
    const Rect control = Pointer::ScreenRectOf(node());
    const float height = std::min<float>(_options.size(), MostRowsShown) * rowHeight + 2 * ListPadding;
    // The y axis points up. A list 280 high fits below a control whose lower edge is at 300 and
    // starts at 20; with that edge at 200 it starts at the control's upper edge.
    const float bottom = control.min.y >= height ? control.min.y - height : control.max.y;

    Node& list = Node::Create("List", _overlay.Get());
    list.anchorMin = list.anchorMax = list.pivot = Vec2(0);
    // Pulled down if its top would leave the screen, even if it then covers the control.
    list.anchoredPosition = {control.min.x, std::min(bottom, Screen::size().y - height)};
    list.sizeDelta = {control.width(), height};
    list.Add<Image>().sprite = listSprite;
    return list;
}

void Dropdown::AddRow(Node& rows, int index, float height)
{
    Node& row = AddStrip("Option", rows, index * height, height);
    Image& background = row.Add<Image>();
    if (index == _value && chosenSprite)
        background.sprite = chosenSprite;
    else
        background.color = Color::Clear();

    Button& button = row.Add<Button>();
    button.sound = sound;
    button.onClick.Add(this, [this, index] {
        // Closed first, so that whoever hears of the new value finds no open list and may replace
        // the options.
        Close();
        SetValue(index);
    });

    Text& label = AddStretched("Label", row, {LabelMargin, 0}).Add<Text>();
    label.text = _options[index];
    WriteLike(label, *captionText);
}

} // namespace ox
