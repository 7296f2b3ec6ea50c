#pragma once

#include "engine/animation/Tween.h"
#include "services/tutorials/TutorialStep.h"

#include <optional>
#include <string_view>

namespace ox
{

class CanvasGroup;
class Image;
class InverseBlocker;
class TutorialHand;

/// What the battle's and the lobby's tutorial share: it runs one script at a time, fades from page to page, and keeps
/// the spotlight and the hand on what the page is about.
class TutorialPanel : public Component
{
public:
    using Pages = std::vector<Ref<TutorialStep>>;

    /// The usual pause between two pages, in seconds.
    static constexpr float PageDelay = 0.3f;

    Ref<CanvasGroup> canvasGroup;
    Ref<InverseBlocker> inverseBlocker;
    /// Covers the screen, behind the pages.
    Ref<Image> tapBlocker;
    Ref<TutorialHand> hand;

    /// From the start of a script until it hides the panel, also while no page can be seen.
    bool isTeaching() const { return _isTeaching; }
    /// Null before a script's first page.
    TutorialStep* curStep() const;
    /// The current page has faded in, and no other has been asked for.
    bool IsPageSettled() const { return _isTeaching && curStep() && !_fade.IsActive(); }

    bool blockLaycast() const;
    /// Whether the panel catches every tap that its page does not.
    void BlockLaycast(bool set);

    /// Fades out, switches to that page of the script, and fades in `delay` seconds later. Asking again for the same
    /// page changes nothing.
    void Show(int step, float delay = PageDelay);

    void Bind(Binder& bind) override;

protected:
    void LateUpdate() override;

    /// Ends the last script, takes its pages away and makes these the current ones.
    void BeginScript(const Pages& pages);
    /// Nothing that the script has set up runs any more, and the panel fades away.
    void EndScript(Callback<> whenHidden = {});

    TutorialStep& Page(int step) const { return *_curSteps.at(step); }
    /// The owner of the script's callbacks and timers.
    Owner script() const { return _script; }
    Callback<> Do(std::function<void()> action) const { return {_script, std::move(action)}; }
    Callback<> GoTo(int step);

    /// The attribute names the node whose children are the script's `count` pages.
    static void BindPages(Binder& bind, std::string_view name, Pages& pages, std::size_t count);

private:
    void SwitchTo(int step);
    void FollowPage();

    Pages _curSteps;
    std::optional<int> _step;
    std::optional<int> _wantedStep;
    bool _isTeaching = false;
    Lifetime _script;
    Tween _fade;
};

} // namespace ox
