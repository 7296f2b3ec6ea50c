#include "foundations/FoundationsComponents.h"

#include "engine/scene/Components.h"
#include "foundations/common/LocalizedText.h"
#include "foundations/common/SimpleAudioPool.h"
#include "foundations/ui/AnimationCallback.h"
#include "foundations/ui/BackgroundLoop.h"
#include "foundations/ui/Border.h"
#include "foundations/ui/CenterText.h"
#include "foundations/ui/ClickOutsideClose.h"
#include "foundations/ui/Conditional.h"
#include "foundations/ui/DestroySelf.h"
#include "foundations/ui/Fitters.h"
#include "foundations/ui/FrameAnimations.h"
#include "foundations/ui/Gauge.h"
#include "foundations/ui/GaugeMarker.h"
#include "foundations/ui/IconGauge.h"
#include "foundations/ui/ImageTextPair.h"
#include "foundations/ui/InstantText.h"
#include "foundations/ui/InverseBlocker.h"
#include "foundations/ui/LerpText.h"
#include "foundations/ui/Outlines.h"
#include "foundations/ui/Padding.h"
#include "foundations/ui/Popup.h"
#include "foundations/ui/PressToScale.h"
#include "foundations/ui/ScrollLocker.h"
#include "foundations/ui/ScrollRectEx.h"
#include "foundations/ui/ScrollSnap.h"
#include "foundations/ui/Setter.h"
#include "foundations/ui/SmallBehaviours.h"
#include "foundations/ui/SpriteFlash.h"
#include "foundations/ui/SpriteSheetController.h"
#include "foundations/ui/TabManager.h"
#include "foundations/ui/TestObject.h"
#include "foundations/ui/TweenTab.h"
#include "foundations/ui/TypeTextComponent.h"
#include "foundations/ui/UICirclePosition.h"
#include "foundations/ui/UITableView.h"

namespace ox
{

namespace
{

using Components::Register;

void RegisterLayout()
{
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

void RegisterFoundationsComponents()
{
    RegisterLayout();
    RegisterSwitches();
    RegisterWidgets();
    RegisterEffects();
    RegisterBehaviours();
}

} // namespace ox
