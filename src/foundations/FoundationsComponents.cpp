/*
 * Enters the foundation components in the same registry that RegisterUiComponents fills, under
 * names that differ from all of the names used there. The lists are split by purpose into helpers
 * private to this file, and RegisterFoundationsComponents is the one way in. A new component needs
 * its header included here and a line in one of the lists.
 */
#include "foundations/FoundationsComponents.h"

#include "engine/scene/Components.h"
#include "foundations/common/SimpleAudioPool.h"
#include "foundations/common/text/LocalizedText.h"
#include "foundations/ui/AnimationCallback.h"
#include "foundations/ui/DestroySelf.h"
#include "foundations/ui/PressToScale.h"
#include "foundations/ui/SmallBehaviours.h"
#include "foundations/ui/TestObject.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/displays/GaugeMarker.h"
#include "foundations/ui/displays/IconGauge.h"
#include "foundations/ui/displays/ImageTextPair.h"
#include "foundations/ui/displays/InstantText.h"
#include "foundations/ui/displays/LerpText.h"
#include "foundations/ui/displays/Setter.h"
#include "foundations/ui/displays/TypeTextComponent.h"
#include "foundations/ui/layout/Border.h"
#include "foundations/ui/layout/Fitters.h"
#include "foundations/ui/layout/Padding.h"
#include "foundations/ui/layout/UICirclePosition.h"
#include "foundations/ui/scrolling/BackgroundLoop.h"
#include "foundations/ui/scrolling/ScrollLocker.h"
#include "foundations/ui/scrolling/ScrollRectEx.h"
#include "foundations/ui/scrolling/ScrollSnap.h"
#include "foundations/ui/scrolling/UITableView.h"
#include "foundations/ui/sprites/FrameAnimations.h"
#include "foundations/ui/sprites/Outlines.h"
#include "foundations/ui/sprites/SpriteFlash.h"
#include "foundations/ui/sprites/SpriteSheetController.h"
#include "foundations/ui/tabs/TabManager.h"
#include "foundations/ui/tabs/TweenTab.h"
#include "foundations/ui/windows/CenterText.h"
#include "foundations/ui/windows/ClickOutsideClose.h"
#include "foundations/ui/windows/InverseBlocker.h"
#include "foundations/ui/windows/Popup.h"

namespace ox
{

namespace
{

using Components::Register;

// Fitters, spacing and scrolling. ScrollRectEx has a name of its own beside the engine's
// ScrollRect, so a file chooses between the two by the name it writes.
void RegisterLayout()
{
    // The name is a plain string and does not follow the class: after a class is renamed, the
    // string decides whether existing files still find it.
    Register<TextFitter>("TextFitter");
    Register<LayoutFitter>("LayoutFitter");
    Register<ChildFitter>("ChildFitter");
    Register<Border>("Border");
    Register<Padding>("Padding");
    Register<UICirclePosition>("UICirclePosition");
    Register<ScrollRectEx>("ScrollRectEx");
    Register<ScrollSnap>("ScrollSnap");
    Register<ScrollLocker>("ScrollLocker");
    Register<UITableView>("UITableView");
}

// The Conditional family. Its members are separate types with separate names, so a new variant
// stays unknown to files until it has its own line here, even if its header is already included.
void RegisterSwitches()
{
    Register<ConditionalSetActive>("ConditionalSetActive");
    Register<ConditionalButtonInteractable>("ConditionalButtonInteractable");
    Register<ConditionalGrayscale>("ConditionalGrayscale");
    Register<ConditionalImage>("ConditionalImage");
    Register<ConditionalImageColor>("ConditionalImageColor");
    Register<ConditionalTextColor>("ConditionalTextColor");
    Register<ConditionalSpriteRendererColor>("ConditionalSpriteRendererColor");
    Register<ConditionalPosition>("ConditionalPosition");
    Register<ConditionalAnchoredPosition>("ConditionalAnchoredPosition");
    Register<ConditionalScale>("ConditionalScale");
    Register<ConditionalSizeDelta>("ConditionalSizeDelta");
    Register<ConditionalValueText>("ConditionalValueText");
    Register<ConditionalGroup>("ConditionalGroup");
    Register<ConditionalRoot>("ConditionalRoot");
    Register<ConditionalRootGroup>("ConditionalRootGroup");
}

// Windows, tabs, gauges and texts. Some types, such as TabComponent and IconGaugeItem, have no
// include of their own name and come in with the other headers.
void RegisterWidgets()
{
    Register<Popup>("Popup");
    Register<CenterText>("CenterText");
    Register<InverseBlocker>("InverseBlocker");
    Register<TabManager>("TabManager");
    Register<TabComponent>("TabComponent");
    Register<TabResponsePosition>("TabResponsePosition");
    Register<TweenTab>("TweenTab");
    Register<Gauge>("Gauge");
    Register<GaugeMarker>("GaugeMarker");
    Register<LerpText>("LerpText");
    Register<IconGauge>("IconGauge");
    Register<IconGaugeItem>("IconGaugeItem");
    Register<ImageTextPair>("ImageTextPair");
    Register<InstantText>("InstantText");
    Register<LocalizedText>("LocalizedText");
    Register<TypeTextComponent>("TypeTextComponent");
    Register<Setter>("Setter");
}

// Moving backgrounds, sprite effects, frame animations and sound. SimpleImageAnimation,
// SimpleSpriteAnimation and SpriteFrameAnimation are three distinct types despite their similar
// names, so one cannot stand in for another in a file.
void RegisterEffects()
{
    Register<BackgroundLoop>("BackgroundLoop");
    Register<SpriteFlash>("SpriteFlash");
    Register<SpriteOutline>("SpriteOutline");
    Register<FoolSpriteOutline>("FoolSpriteOutline");
    Register<ZorvOutline>("ZorvOutline");
    Register<SpriteSheetController>("SpriteSheetController");
    Register<SimpleImageAnimation>("SimpleImageAnimation");
    Register<SimpleSpriteAnimation>("SimpleSpriteAnimation");
    Register<SpriteFrameAnimation>("SpriteFrameAnimation");
    Register<SimpleAudioPool>("SimpleAudioPool");
    Register<SimpleAudioSource>("SimpleAudioSource");
}

// Small single-purpose components. The names are matched to types one by one, so HideSelf,
// HideLayer and HideInPlaymode each need their line.
void RegisterBehaviours()
{
    Register<AnimationCallback>("AnimationCallback");
    Register<ClickOutsideClose>("ClickOutsideClose");
    Register<DestroySelf>("DestroySelf");
    Register<ParticleDestroy>("ParticleDestroy");
    Register<DetachFromParent>("DetachFromParent");
    Register<HideLayer>("HideLayer");
    Register<HideInPlaymode>("HideInPlaymode");
    Register<HideSelf>("HideSelf");
    Register<Index>("Index");
    Register<PressToScale>("PressToScale");
    Register<TestObject>("TestObject");
}

} // namespace

// The helpers have no other caller, so a list that is not called here leaves its components
// unregistered. It has to run before a file that names one of these components is read.
void RegisterFoundationsComponents()
{
    RegisterLayout();
    RegisterSwitches();
    RegisterWidgets();
    RegisterEffects();
    RegisterBehaviours();
}

} // namespace ox
