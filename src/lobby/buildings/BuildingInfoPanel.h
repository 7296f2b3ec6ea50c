#pragma once

#include "engine/graphics/Text.h"
#include "foundations/ui/windows/PopupManager.h"

#include <vector>

namespace ox
{

class Animator;
class BuildingItem;

/// The window of one building, with its effects told in full.
class BuildingInfoPanel : public Component, public IClosable
{
public:
    Ref<BuildingItem> buildingItem;
    Ref<Animator> pointFlame;
    Ref<Text> pointText;
    /// One for each effect.
    std::vector<Ref<Text>> descTextLong;

    void Show(int id);
    void Reload();
    void Hide();
    void Close() override { Hide(); }

    void Bind(Binder& bind) override;

private:
    int _id = -1;
};

} // namespace ox
