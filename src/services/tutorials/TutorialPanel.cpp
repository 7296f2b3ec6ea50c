/*
 * Runs a tutorial script as a row of pages shown one at a time. BeginScript installs the pages,
 * Show fades the panel out and back in around SwitchTo, and EndScript fades it away. The wanted
 * step changes as soon as a page is asked for, the current step only once the old page has faded
 * out. Every frame, LateUpdate lays the spotlight and the hand on the current page.
 */
#include "services/tutorials/TutorialPanel.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/ui/windows/Fading.h"
#include "foundations/ui/windows/InverseBlocker.h"
#include "services/tutorials/TutorialHand.h"

#include <utility>

namespace ox
{

namespace
{

constexpr float FadeSeconds = 0.2f;

} // namespace

TutorialStep* TutorialPanel::curStep() const
{
    return _step ? &Page(*_step) : nullptr;
}

bool TutorialPanel::blockLaycast() const
{
    return tapBlocker->raycastTarget;
}

void TutorialPanel::BlockLaycast(bool set)
{
    tapBlocker->raycastTarget = set;
}

void TutorialPanel::BeginScript(const Pages& pages)
{
    _script.Renew();
    _fade.Kill();
    // The steps index into these pages, so both are reset along with them; a new script may then
    // ask for the same number as the last one.
    for (const Ref<TutorialStep>& page : std::exchange(_curSteps, pages))
        page->SetActive(false);
    _step.reset();
    _wantedStep.reset();
    _isTeaching = true;
    canvasGroup->alpha = 0;
    SetActive(false);
}

void TutorialPanel::EndScript(Callback<> whenHidden)
{
    _script.Renew();
    _isTeaching = false;
    _fade.Kill();
    _fade = Fading::Out(*canvasGroup, FadeSeconds, std::move(whenHidden));
}

Callback<> TutorialPanel::GoTo(int step)
{
    return Do([this, step] { Show(step); });
}

void TutorialPanel::Show(int step, float delay)
{
    // A condition page asks in every frame until it is gone.
    if (std::exchange(_wantedStep, step) == step)
        return;

    _fade.Kill();
    // With a delay of 0.3, the page switches at 0.2 s, takes taps from 0.5 s and is fully visible
    // at 0.7 s. Listening must follow the switch, since a page stops listening when it is
    // disabled.
    _fade = Sequence(this)
                .Append(Tweens::Fade(*canvasGroup, 0, FadeSeconds))
                .AppendCallback([this, step] { SwitchTo(step); })
                .AppendInterval(delay)
                .AppendCallback([this] { curStep()->BeginListening(); })
                .Append(Tweens::Fade(*canvasGroup, 1, FadeSeconds));
}

// A step outside the script throws here, after the fade-out, not in Show.
void TutorialPanel::SwitchTo(int step)
{
    _step = step;
    for (const Ref<TutorialStep>& page : _curSteps)
        page->SetActive(page == curStep());
    SetActive(true);
    FollowPage();
}

void TutorialPanel::LateUpdate()
{
    // The step outlives EndScript, so the spotlight stays in place during the fade-out while the
    // hand gets an empty gesture.
    if (curStep())
        FollowPage();
}

void TutorialPanel::FollowPage()
{
    TutorialStep& page = *curStep();
    if (page.focus)
        page.FollowSpots();
    inverseBlocker->Set(page.focus != nullptr, page.focus ? &page.focus->node() : nullptr);
    hand->Act(_isTeaching ? page.gesture() : Gesture());
}

void TutorialPanel::Bind(Binder& bind)
{
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("inverseBlocker", inverseBlocker);
    bind.Field("tapBlocker", tapBlocker);
    bind.Field("hand", hand);
}

void TutorialPanel::BindPages(Binder& bind, std::string_view name, Pages& pages, std::size_t count)
{
    Ref<Node> group;
    bind.Field(name, group);
    if (!group)
        return;

    const std::vector<TutorialStep*> found = group->GetAllInChildren<TutorialStep>(true);
    if (found.size() != count)
        bind.Fail(Format("must hold {0} pages", static_cast<int>(count)));
    pages.assign(found.begin(), found.end());
}

} // namespace ox
