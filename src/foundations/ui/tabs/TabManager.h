#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Prefab.h"
#include "foundations/ui/tabs/TabComponent.h"

#include <string>
#include <vector>

namespace ox
{

/// A row of tabs of which one is selected, with a page for each.
class TabManager : public Component
{
public:
    /// How a tab shows that it is selected.
    enum class ToggleType
    {
        None,
        GameObjectSwap,
        Color,
        Sprite,
        /// The first, the middle and the last tabs have pictures of their own.
        MultiSprite,
    };
    enum class TextToggleType
    {
        None,
        Color,
        /// Also enables the text's `ZorvOutline` on the selected tab only.
        ColorAndOutline,
    };
    using OnClickTab = Callback<int>;

    /// The selected tab. The file's is selected at the start.
    int index = 0;
    /// Carries a `TabComponent`.
    Prefab tabPrefab;
    std::vector<Ref<TabComponent>> tabs;
    /// The pages. There may be fewer than tabs.
    std::vector<Ref<Node>> objects;
    ToggleType toggleType = ToggleType::GameObjectSwap;
    TextToggleType textToggleType = TextToggleType::None;
    Color normalColor, selectedColor;
    Color normalTextColor, selectedTextColor;
    Picture normalSprite, selectedSprite;
    Picture leftNormalSprite, leftSelectedSprite;
    Picture centerNormalSprite, centerSelectedSprite;
    Picture rightNormalSprite, rightSelectedSprite;

    void Init(OnClickTab callback) { _callback = std::move(callback); }
    /// Replaces the tabs by copies of `tabPrefab`, side by side from the left.
    void Init(int count, const std::vector<std::string>& names, OnClickTab callback);
    /// Restyles the tabs, shows the page and calls back. An index outside the tabs selects none.
    void OnClick(int tabIndex);
    void OnClick(const TabComponent& tab) { OnClick(tab.index); }
    /// The number of tabs; without any, that of its node's children.
    int maxIndex() const;
    Picture GetMultiSprite(int tabIndex, bool selected) const;

    void Bind(Binder& bind) override;

protected:
    void Start() override;

private:
    TabComponent& MakeTab(int tabIndex, const std::string& name, float x);
    void StyleTab(TabComponent& tab, int tabIndex, bool selected) const;
    void StyleText(Text& text, bool selected) const;

    OnClickTab _callback;
};

} // namespace ox
