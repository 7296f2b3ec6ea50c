/*
 * Makes one weighted random gesture at a time, on controls, on the board or anywhere on the
 * screen. Choices come from the playthrough's random stream, and each gesture steps the game
 * itself, so the order of draws and steps is part of what a seed repeats. Controls are looked up
 * afresh in the scene for each aim, and the count of touches per path steers later aims to those
 * less used.
 */
#include "playtest/Monkey.h"

#include "battle/board/Board.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Handlers.h"
#include "foundations/common/Collections.h"
#include "playtest/Playthrough.h"
#include "support/Reach.h"

#include <algorithm>
#include <cmath>

namespace ox::playtest
{
namespace
{

// Several scripts, a lone space, markup, format placeholders, quotes, an emoji and a long number:
// text that careless drawing, formatting or storing would trip over.
constexpr std::array Scribbles{"Ox", "왕", "龍の城", " ", "<b>", "{0}", "%s\"\\", "👑", "1234567890123"};
constexpr std::array EditingKeys{Key::Backspace, Key::Delete, Key::Left, Key::Home, Key::Enter};

void CollectControls(const Node& above, std::vector<Node*>& controls)
{
    for (Node* node : above.children())
    {
        // An inactive node takes everything below it out of the list as well.
        if (!node->IsActive())
            continue;
        if (Handlers<IPressHandler>::On(*node).node() || Handlers<IDragHandler>::On(*node).node())
            controls.push_back(node);
        CollectControls(*node, controls);
    }
}

} // namespace

void Monkey::Act()
{
    struct Gesture
    {
        const char* name;
        void (Monkey::*make)();
        int weight;
    };
    // Without a text field the weights add up to 927, so a tap on a control comes up about 32% of
    // the time. With one open the sum is 1927, and typing takes about half.
    const Gesture gestures[] = {
        {"tap", &Monkey::TapAControl, 300},
        {"tap anywhere", &Monkey::TapAnywhere, 60},
        {"double tap", &Monkey::DoubleTap, 80},
        {"two taps", &Monkey::TapTwoControls, 60},
        {"drag", &Monkey::DragAControl, 160},
        {"hold", &Monkey::HoldAndInterrupt, 30},
        {"swipe", &Monkey::Swipe, 40},
        {"wheel", &Monkey::TurnWheel, 30},
        {"back", &Monkey::PressBack, 40},
        {"focus", &Monkey::LoseFocus, 15},
        {"type", &Monkey::Type, Input::textArea() ? 1000 : 0},
        {"idle", &Monkey::Idle, 100},
        {"long frame", &Monkey::Stutter, 10},
        {"hours pass", &Monkey::LeaveForHours, 2},
    };
    std::vector<int> weights;
    for (const Gesture& gesture : gestures)
        weights.push_back(gesture.weight);

    const Gesture& gesture = gestures[Utility::GetWeightedRandom(weights, -1, _play.random)];
    Log::Info("Frame {}: {}", _play.frames(), gesture.name);
    (this->*gesture.make)();
}

void Monkey::TapAControl()
{
    TapAt(AnyControl());
    Steps(0, 12);
}

void Monkey::TapAnywhere()
{
    TapAt(AnyPoint());
}

void Monkey::DoubleTap()
{
    // The point is kept, so the second tap lands on the same spot even if the first has changed
    // what lies there.
    const Vec2 point = AnyControl();
    TapAt(point);
    Steps(0, 6);
    TapAt(point);
}

/// The second is chosen before the first has had its effect.
void Monkey::TapTwoControls()
{
    for (const Vec2 point : {AnyControl(), AnyControl()})
        TapAt(point);
}

void Monkey::DragAControl()
{
    _play.player.Press(AnyControl());
    _play.player.MoveTo(AnyPoint(), 1);
    // Chosen with the drag already under way, so it goes by what is in reach at that moment.
    const Vec2 goal = AnyDropPoint();
    _play.player.MoveTo(goal, _play.random.Range(1, 8));
    _play.player.Release();
}

/// Keeps hold of something while the game moves on.
void Monkey::HoldAndInterrupt()
{
    _play.player.Press(AnyControl());
    if (_play.Chance(0.7f))
        _play.player.MoveTo(AnyPoint(), 2);

    constexpr std::array Interruptions{&Monkey::PressBack, &Monkey::LoseFocus, &Monkey::Idle, &Monkey::TurnWheel};
    (this->*Utility::Pick(Interruptions, _play.random))();
    Steps(0, 200);
    _play.player.MoveTo(AnyDropPoint(), 2);
    // Whatever the interruption did, the pointer has to be up again before the next gesture.
    _play.player.Release();
}

void Monkey::Swipe()
{
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    _play.player.Swipe(from, (to - from) * 1.5f, _play.random.Range(1, 8));
}

void Monkey::TurnWheel()
{
    const Vec2 point = AnyPoint();
    _play.player.Scroll(point, _play.random.Range(-8.0f, 6.0f));
}

void Monkey::PressBack()
{
    _play.player.Back();
}

void Monkey::LoseFocus()
{
    Input::PostFocus(false);
    Steps(1, 40);
    // Focus must come back, or later gestures would play to a game that believes itself in the
    // background.
    Input::PostFocus(true);
    _play.Step();
}

void Monkey::Type()
{
    if (_play.Chance(0.6f))
        _play.player.Type(Utility::Pick(Scribbles, _play.random));
    else
        _play.player.PressKey(Utility::Pick(EditingKeys, _play.random));
}

void Monkey::Idle()
{
    Steps(10, 90);
}

void Monkey::Stutter()
{
    _play.Step(_play.random.Range(0.1f, 3.0f));
}

void Monkey::LeaveForHours()
{
    // Between ten minutes and thirty hours go by on the clock with a single frame after them, so
    // the game meets the jump all at once.
    _play.game.AdvanceClock(TimeSpan::FromSeconds(_play.random.Range(600, 30 * 3600)));
    _play.Step();
}

void Monkey::TapAt(Vec2 point)
{
    Input::PostPointerMove(point);
    Input::PostPointerButton(PointerButton::Primary, true);
    // The press gets a frame of its own before the release.
    _play.Step();
    _play.player.Release();
}

void Monkey::Steps(int fewest, int most)
{
    for (int left = _play.random.Range(fewest, most + 1); left > 0; --left)
        _play.Step();
}

Vec2 Monkey::AnyPoint()
{
    // Braces fix the order of the two draws, x before y, so a seed gives the same point with any
    // compiler.
    return Screen::size() * Vec2{_play.random.Value(), _play.random.Value()};
}

Vec2 Monkey::AnyControl()
{
    std::vector<Node*> controls;
    CollectControls(Scene::root(), controls);

    // A race in which each control runs the slower the more it has been touched; the first in reach wins.
    std::vector<std::pair<float, Node*>> race;
    for (Node* control : controls)
        if (Reach::WhyHidden(*control).empty())
        {
            const auto known = _touches.find(control->path());
            const float touches = known == _touches.end() ? 0 : static_cast<float>(known->second);
            // A control touched 8 times has its draw multiplied by 3: a draw of 0.3 becomes 0.9
            // and loses to an untouched control that drew 0.5.
            race.emplace_back(_play.random.Value() * std::sqrt(1 + touches), control);
        }
    std::ranges::stable_sort(race, {}, &std::pair<float, Node*>::first);

    for (const auto& [time, control] : race)
        if (const std::optional<Vec2> point = Reach::TapPoint(*control))
        {
            Log::Info("  at {}", control->path());
            // Only the control that is aimed at is counted, also when it serves as the goal of a
            // drag. Counting by path lets the number outlive the node when a scene is built again.
            ++_touches[control->path()];
            return *point;
        }
    return AnyPoint();
}

Vec2 Monkey::AnyDropPoint()
{
    if (!Board::Instance || _play.Chance(0.3f))
        return _play.Chance(0.7f) ? AnyControl() : AnyPoint();

    // With a board, the centre of a tile is the goal in 35% of cases (0.7 times 0.5), a control in
    // 56% and any point in 9%.
    const UnitGrid& grid = _play.Chance(0.5f) ? *Board::Instance->fieldGrid : *Board::Instance->waitingGrid;
    return _play.Chance(0.5f) ? AnyControl() : Reach::Area(Utility::Pick(grid.tiles(), _play.random)->node()).center();
}

} // namespace ox::playtest
