#pragma once

#include "battle/board/items/Item.h"
#include "foundations/ui/layout/RectWidget.h"

#include <vector>

namespace ox
{

class Border;
class ConditionalBase;
class Image;
class ItemInfoOptionBox;
class LayoutFitter;
class Text;

/// The item tooltip, on the template "Battle/ItemInfo". It grows downwards with the item's options.
class ItemInfoPanel : public RectWidget
{
public:
    Ref<Image> iconImage;
    Ref<Text> nameText;
    /// Takes the tier, or 0 for an item that shows none.
    Ref<ConditionalBase> frameImage;
    Ref<Node> tierBox;
    Ref<Text> tierText;
    Ref<Node> statBox;
    Ref<Image> statImage;
    Ref<Text> statText;
    /// Takes -1 for a weakened stat, 1 for a raised one, else 0.
    Ref<ConditionalBase> statTextColor;
    std::vector<Ref<ItemInfoOptionBox>> options;
    /// Whether an option flashes the first time it is seen.
    bool showOptionEffect = true;
    /// The note on an enemy's items. It is optional, and so are the two that fit the panel to its rows.
    Ref<Node> enemyDesc;
    Ref<LayoutFitter> fitter;
    Ref<Border> border;

    /// Weapons lie at a slant.
    static void ShowIcon(Image& image, const ResourceItem& item);
    /// The number of the item's frame: its tier, or 0 when it shows none.
    static int GetFrame(const ResourceItem& item);

    /// Where the panel is. It also comes in front of its siblings.
    void Show(const ItemPtr& item);
    /// Beside a world point, moved by `offset` canvas units and kept on the screen.
    void Show(const ItemPtr& item, Vec2 worldPos, Vec2 offset = Vec2(0));
    void Hide() { SetActive(false); }
    void SetEnemyDesc(bool shown);

    void Bind(Binder& bind) override;

private:
    void ShowOptions(Item& item);
    void ShowMainStat(const Item& item);
    void ShowTier(const Item& item);
};

} // namespace ox
