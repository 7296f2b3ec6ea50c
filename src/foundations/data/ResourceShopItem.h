#pragma once

#include "engine/graphics/Picture.h"
#include "foundations/data/FreeValues.h"
#include "foundations/data/ResourceBase.h"

namespace ox
{

/// Something that the lobby sells or hands out.
class ResourceShopItem : public ResourceBase<ResourceShopItem>, public FreeValues
{
public:
    static constexpr std::string_view FileName = "ShopItems";
    static constexpr std::string_view Tag = "ShopItem";

    /// The server names these in its answers.
    enum class Type
    {
        UnitExp,
        Unit,
        Gacha,
        Gold,
        Cash,
        Package,
        SelectUnitExp,
        Heart,
    };

    Type type{};
    std::string spriteName;
    /// What it costs in gold and in cash; 0 for no such price.
    int price = 0;
    int cashPrice = 0;
    /// What it gives.
    int gold = 0;
    int cash = 0;
    int heart = 0;

    Picture iconSprite() const { return Picture::Find("ShopItems/" + spriteName); }
    /// Its look when upgraded.
    Picture upIconSprite() const { return Picture::Find("ShopItems/" + spriteName + "_Up"); }

    /// The icon of the first pack that gives more than that amount; empty when none does.
    static Picture GetCashImage(int value);
    static Picture GetGoldImage(int value);
    /// The key that opens the box with that id.
    static Picture GetKeyImage(int boxId);

    void Init(XmlElement element) override;
};

} // namespace ox
