/*
 * Keeps one tab of a row selected and shows the page that belongs to it. The tabs are either bound
 * from data or made by `Init`, which lays copies of the prefab side by side. Selections run
 * through `OnClick`, which restyles the tabs and their texts by the two toggle types, switches the
 * pages and then reports the index.
 */
#include "foundations/ui/tabs/TabManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Rects.h"
#include "foundations/ui/sprites/Outlines.h"

namespace ox
{

void TabManager::Start()
{
    // This is a full selection, so the callback is told of the starting index too.
    if (!tabs.empty())
        OnClick(index);
}

void TabManager::Init(int count, const std::vector<std::string>& names, OnClickTab callback)
{
    // Handed on before the prefab is checked, so the callback is taken even when no tabs can be
    // made.
    Init(std::move(callback));
    if (!tabPrefab)
    {
        Log::Warning("TabManager: tabPrefab is null");
        return;
    }

    tabPrefab.HideOriginal();
    // Earlier tabs are hidden and dropped from the list, not destroyed.
    for (const Ref<TabComponent>& tab : tabs)
        tab->SetActive(false);

    // At full length from the outset: a tab's picture depends on whether it is the last.
    tabs.assign(std::max(count, 0), nullptr);
    float x = 0;
    for (int i = 0; i < count; ++i)
    {
        // Tabs beyond the end of `names` get an empty text.
        tabs[i] = &MakeTab(i, i < std::ssize(names) ? names[i] : std::string(), x);
        // Widths of 80 and 100 put the first three tabs at 0, 80 and 180. `MakeTab` has to size
        // the image before its width is read.
        x += tabs[i]->targetImage->node().sizeDelta.x;
    }
}

TabComponent& TabManager::MakeTab(int tabIndex, const std::string& name, float x)
{
    auto& tab = tabPrefab.InstantiateActive(&node()).GetOrAdd<TabComponent>();
    tab.node().localScale = Vec2(1);
    tab.index = tabIndex;
    // The prefab must supply both a text and an image, as they are used without a check.
    tab.targetText->text = name;

    Image& image = *tab.targetImage;
    // The first tab merely looks selected here: pages, `index` and callback wait for `OnClick`.
    image.sprite = GetMultiSprite(tabIndex, tabIndex == 0);
    Utility::MakeOriginSize(image);
    image.node().anchoredPosition.x = x;
    return tab;
}

void TabManager::OnClick(int tabIndex)
{
    index = tabIndex;
    // An index that has no tab leaves them all unselected, but is still stored and reported.
    for (int i = 0; i < std::ssize(tabs); ++i)
    {
        const bool selected = i == tabIndex;
        StyleTab(*tabs[i], i, selected);
        if (tabs[i]->targetText)
            StyleText(*tabs[i]->targetText, selected);
        // A tab may have no page.
        if (Node* page = Utility::At(objects, i).Get())
            page->SetActive(selected);
    }
    // Comes last, so that the callback finds tabs and pages already switched.
    _callback(tabIndex);
}

int TabManager::maxIndex() const
{
    // While the list is empty, the node's children are counted instead.
    return tabs.empty() ? node().childCount() : static_cast<int>(tabs.size());
}

Picture TabManager::GetMultiSprite(int tabIndex, bool selected) const
{
    // A lone tab is both first and last, so it takes the plain pictures. Of two tabs, one is left
    // and one right; a third brings in the centre.
    if (maxIndex() == 1)
        return selected ? selectedSprite : normalSprite;
    if (tabIndex == 0)
        return selected ? leftSelectedSprite : leftNormalSprite;
    if (tabIndex == maxIndex() - 1)
        return selected ? rightSelectedSprite : rightNormalSprite;
    return selected ? centerSelectedSprite : centerNormalSprite;
}

void TabManager::StyleTab(TabComponent& tab, int tabIndex, bool selected) const
{
    switch (toggleType)
    {
    case ToggleType::None:
        break;
    case ToggleType::GameObjectSwap:
        tab.SetSelected(selected);
        break;
    case ToggleType::Color:
        tab.targetImage->color = selected ? selectedColor : normalColor;
        break;
    case ToggleType::Sprite: {
        const Picture own = selected ? tab.selectedImage : tab.normalImage;
        const Picture shared = selected ? selectedSprite : normalSprite;
        // Decided for each state by itself: a tab with just its own selected picture still shares
        // the normal one.
        tab.targetImage->sprite = own ? own : shared;
        break;
    }
    case ToggleType::MultiSprite:
        tab.targetImage->sprite = GetMultiSprite(tabIndex, selected);
        break;
    }
}

void TabManager::StyleText(Text& text, bool selected) const
{
    if (textToggleType == TextToggleType::None)
        return;

    text.color = selected ? selectedTextColor : normalTextColor;
    // Enabling or disabling `ZorvOutline` sets or clears the width of the text's outline. A text
    // without one changes colour alone.
    if (auto* outline = text.node().Get<ZorvOutline>(); outline && textToggleType == TextToggleType::ColorAndOutline)
        outline->SetEnabled(selected);
}

void TabManager::Bind(Binder& bind)
{
    bind.Field("index", index);
    bind.Field("tabs", tabs);
    bind.Field("objects", objects);
    bind.Optional("tabPrefab", tabPrefab);
    bind.Choice("toggleType", toggleType,
                {{"None", ToggleType::None},
                 {"GameObjectSwap", ToggleType::GameObjectSwap},
                 {"Color", ToggleType::Color},
                 {"Sprite", ToggleType::Sprite},
                 {"MultiSprite", ToggleType::MultiSprite}});
    bind.Choice("textToggleType", textToggleType,
                {{"None", TextToggleType::None},
                 {"Color", TextToggleType::Color},
                 {"ColorAndOutline", TextToggleType::ColorAndOutline}});
    bind.Field("normalColor", normalColor);
    bind.Field("selectedColor", selectedColor);
    bind.Field("normalTextColor", normalTextColor);
    bind.Field("selectedTextColor", selectedTextColor);
    bind.Field("normalSprite", normalSprite);
    bind.Field("selectedSprite", selectedSprite);
    bind.Field("leftNormalSprite", leftNormalSprite);
    bind.Field("leftSelectedSprite", leftSelectedSprite);
    bind.Field("centerNormalSprite", centerNormalSprite);
    bind.Field("centerSelectedSprite", centerSelectedSprite);
    bind.Field("rightNormalSprite", rightNormalSprite);
    bind.Field("rightSelectedSprite", rightSelectedSprite);
    // `OnClick` also has a form that takes a tab, so the cast picks the one for an index.
    bind.Handler("OnClick", static_cast<void (TabManager::*)(int)>(&TabManager::OnClick));
}

} // namespace ox
