#pragma once

#include "account/wire/Responses.h"
#include "engine/core/Task.h"
#include "foundations/ui/windows/Waiting.h"
#include "lobby/BaseLobbyPanel.h"

#include <vector>

namespace ox
{

class Animator;
class BuildingInfoPanel;
class BuildingItem;
class Button;
class Text;
struct BuildingData;

/// The buildings screen. The player buys points, at most one for each player level, and spends them on levels.
/// Spending happens on the device at once, and is saved a moment after the last change.
class BuildingPanel : public BaseLobbyPanel
{
public:
    static inline Ref<BuildingPanel> Instance;

    Ref<Text> remainPointText;
    Ref<Animator> pointFlame;
    /// Holds the buy button and its price.
    Ref<Node> buyObject;
    Ref<Button> buyPointButton;
    Ref<Text> buyPointPriceText;
    /// Shown in place of `buyObject` when there is no point to buy.
    Ref<Text> maxBuyText;
    Ref<BuildingInfoPanel> buildingInfoPanel;
    /// By building id.
    std::vector<Ref<BuildingItem>> buildingItems;

    /// How high a flame burns for that many points or levels: 0 to 4, or -1 for more than there can be.
    static int FlamePhase(int level);
    /// A point is for sale, and the player has the gold for it.
    static bool CanBuyPoint();
    /// Tells a flame or an altar its level, and has it flare up. A switch on its node is told too.
    static void ShowLevel(Animator& animator, int level);

    void Init() override;
    void OnPanelSetStart() override;
    void OnPanelEnabled() override;
    void OnPanelDisabled() override;

    /// With `effect` the changes are animated.
    void Reload(bool effect = false);
    /// Null when there is none.
    BuildingData* FindBuildingByID(int id) const;

    /// Spends `level` points on a building.
    void AddBuildingLevel(int idx, int level);
    /// Saves go out one after another, so that the server ends up with the last. Ends with false when this one failed;
    /// its levels stay on the device, and go out with the next save.
    Task<bool> SaveBuildingLevels();
    /// Sends levels that are still waiting, or that a failed save left, and ends when none is on its way: with false
    /// when the server may not hold the levels that the screen shows.
    Task<bool> CheckHasRequest();
    /// Levels are waiting to go out, are on their way, or were left by a failed save.
    bool HasUnsavedLevels() const { return _requestTimer > 0 || _unsent || _save.IsRunning(); }
    /// Levels that a quit, a kill, a logout or a failed save left unsaved are kept with the account, and sent by this
    /// at its next sign-in, before the player's state is read. Ends when the server has answered, or could not.
    static Task<> SendKeptLevels(Owner owner);

    void OnClickBuyPoint();
    void OnClickReset();
    void OnOpenBuildingInfo(int idx);
    void ReloadFlameSound(bool set, int remainPoint);

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReloadPoints(int remain);
    void ReloadBuyArea();
    void ShadeBackdrop();
    /// Eases the music to that share of the player's setting.
    void FadeMusic(float share);
    Task<bool> SendLevelsAfter(Task<bool> earlierSave);
    /// Tells the player, and keeps the levels to send again unless the server refused them.
    Task<> HandleSaveFailure(BuildingResponseModel answer);
    /// The last save that was started, if it is still on its way.
    Wait SaveOnItsWay() const;
    Task<> BuyPoint();
    Task<> Reset();

    /// As last drawn.
    int _oldRemainPoint = 0;
    /// Seconds until the levels are saved; 0 when they need not be.
    float _requestTimer = 0;
    /// A save failed, and no later one has been sent: the server may not hold the levels shown.
    bool _unsent = false;
    Task<bool> _save;
    /// A purchase or a reset. Its answer replaces the levels, so none can be raised meanwhile.
    OneAtATime _request;
};

} // namespace ox
