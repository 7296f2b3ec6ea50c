#pragma once

namespace ox
{

/// What the battle knows of the tutorial that guides a player's first run.
class IBattleTutorial
{
public:
    /// Begins the lesson of the current stage. It is called after the opening and after every battle.
    virtual void StartTutorial() = 0;
    /// The hero that the next purchase brings.
    virtual int GetHero() = 0;
    /// A lesson is on screen.
    virtual bool IsShown() const = 0;
    /// Taps neither reach the pieces nor close the information panels.
    virtual bool BlocksInput() const = 0;

protected:
    ~IBattleTutorial() = default;
};

} // namespace ox
