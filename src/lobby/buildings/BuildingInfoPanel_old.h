#pragma once

#include "engine/graphics/Text.h"

namespace ox
{

struct BuildingData;

/// An earlier, plainer building window, which no scene places. It changes levels on the device only.
class BuildingInfoPanel_old : public Component
{
public:
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> currentLevelText;
    Ref<Text> nextLevelText;

    void Show(const BuildingData& building);
    void Reload();
    void OnClickUpgrade();
    /// In development mode: moves the level by that much.
    void OnClickDevLevel(int change);

    void Bind(Binder& bind) override;

protected:
    void Awake() override;

private:
    int _id = -1;
};

} // namespace ox
