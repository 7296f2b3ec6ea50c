/*
 * Lets the player raise buildings on the device at once and brings the server up to date
 * afterwards. AddBuildingLevel changes the shared player data, writes the levels to the
 * preferences and starts a countdown; Update runs it down and starts a save, which lines up behind
 * the one before. Levels that still have to go out after a failed save are marked by _unsent, and
 * CheckHasRequest sends them again when the panel closes or a point is bought. Purchases and
 * resets run through _request, and raises are ignored meanwhile. Reload draws from the player
 * data; SendKeptLevels needs no panel and starts from the kept text.
 */
#include "lobby/buildings/BuildingPanel.h"

#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/common/Constants.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceBuilding.h"
#include "foundations/ui/PriceLabel.h"
#include "foundations/ui/displays/Conditional.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/buildings/BuildingInfoPanel.h"
#include "lobby/buildings/BuildingItem.h"

#include <algorithm>
#include <numeric>

namespace ox
{

namespace
{

// Each raise starts this wait again, so a burst of quick taps goes out as one save.
constexpr float SaveDelaySeconds = 1;
constexpr float BackdropShade = 0.7f;

// The music steps back for the fire: to a share of its volume, by a share of the way at each step.
constexpr const char* MusicCategory = "BGM";
constexpr float QuietMusic = 0.5f;
constexpr float MusicStep = 0.2f;
constexpr float MusicStepSeconds = 0.05f;

PlayerData& Player()
{
    return GameManager::Get().data;
}

// `buildingPoint` counts the points bought so far, spent or not. At level 5 with 4 bought there is
// one for sale; with 5 bought there is none until the next level.
bool HasPointForSale()
{
    return Player().buildingPoint < Player().level;
}

int PointCost()
{
    return Constants::GetBuildingPointCost(Player().buildingPoint);
}

using Levels = std::vector<int>;

// A copy, so that it can be compared later with what the player data has become across a wait.
Levels LevelsShown()
{
    Levels levels;
    for (const BuildingData& building : Player().buildings)
        levels.push_back(building.level);
    return levels;
}

/// Written as the levels change, so that they go to disk with the frame, before the levels' save leaves.
void KeepLevels(const Levels& levels)
{
    std::string text;
    // Levels 3, 0 and 12 become "3,0,12", the form that KeptLevels reads back.
    for (const int level : levels)
        text += (text.empty() ? "" : ",") + ToString(level);
    ZorvPrefs::SetString(PrefKey::UnsavedBuildingLevels, std::move(text));
}

/// None when every level shown is saved. A damaged text is none too.
std::optional<Levels> KeptLevels()
{
    const std::string kept = ZorvPrefs::GetString(PrefKey::UnsavedBuildingLevels);
    Levels levels;
    for (std::size_t start = 0; start <= kept.size();)
    {
        // Without a further comma `find` gives the largest size, which `min` turns into the end of
        // the text. In "3,0,12" the parts start at 0, 2 and 4; after the last one `start` is 7,
        // past the size of 6, and the loop ends.
        const std::size_t end = std::min(kept.find(',', start), kept.size());
        const std::optional<int> level = ParseInt(std::string_view(kept).substr(start, end - start));
        if (!level)
            return std::nullopt;
        levels.push_back(*level);
        start = end + 1;
    }
    // Callers get a level for each building or nothing, so a text with too few or too many parts
    // is dropped whole.
    if (levels.size() != BuildingCount)
        return std::nullopt;
    return levels;
}

/// Once the server holds them, or has refused them: later levels that are still kept stay kept.
void ForgetLevels(const Levels& levels)
{
    // When nothing is kept the optional is empty and equals no list, so nothing is deleted.
    if (KeptLevels() == levels)
        ZorvPrefs::DeleteKey(PrefKey::UnsavedBuildingLevels);
}

} // namespace

// Levels 1 to 4 give phase 1, 5 to 9 phase 2, 10 to 14 phase 3, and from 15 up to the highest
// player level it is phase 4: 20 / 5 + 1 would be 5, which the clamp brings down.
int BuildingPanel::FlamePhase(int level)
{
    if (level == 0)
        return 0;
    if (level > Constants::PlayerMaxLv)
        return -1;
    return Clamp(level / 5 + 1, 1, 4);
}

bool BuildingPanel::CanBuyPoint()
{
    return HasPointForSale() && GameManager::Get().HasGold(PointCost());
}

void BuildingPanel::ShowLevel(Animator& animator, int level)
{
    // The animator's parameter is a float in spite of its name, hence the cast.
    animator.SetFloat("Level_Int", static_cast<float>(level));
    animator.SetTrigger("LEVELUP");
    if (auto* look = animator.node().Get<ConditionalBase>())
        look->SetValue(level);
}

void BuildingPanel::Awake()
{
    Instance = this;
    // Invisible until OnPanelEnabled fades it in.
    canvasGroup->alpha = 0;

    using enum GameManager::CallbackType;
    // A player level can put another point up for sale, and gold decides how the price is
    // coloured, so both call for a redraw as much as a building's level does.
    for (const auto change : {BuildingLevelUp, LevelUp, Gold})
        GameManager::Get().Subscribe(change, this, [this] { Reload(); });
}

void BuildingPanel::Init()
{
    // An item's place in the list becomes its building id, so the list must be in id order. Each
    // item has its id before the first Reload draws it.
    for (int id = 0; id < std::ssize(buildingItems); ++id)
        buildingItems[id]->Init(id);
    Reload();
}

void BuildingPanel::OnEnable()
{
    // ReloadPoints tells the flame its level only when the phase changes, so it has to be told
    // again here, from the count last drawn.
    ShowLevel(*pointFlame, _oldRemainPoint);
}

/// The player's level may have risen since the last redraw.
void BuildingPanel::OnPanelSetStart()
{
    BaseLobbyPanel::OnPanelSetStart();
    Reload();
}

void BuildingPanel::OnPanelEnabled()
{
    BaseLobbyPanel::OnPanelEnabled();
    FadeIn();
    FadeMusic(QuietMusic);
    ReloadFlameSound(true, _oldRemainPoint);
}

void BuildingPanel::OnPanelDisabled()
{
    // The backdrop belongs to the lobby, so the shade that this panel laid on it has to be taken
    // off here.
    if (panelSetStarted)
        Scene_Lobby::Instance->blackBack->color.a = 0;
    BaseLobbyPanel::OnPanelDisabled();
    FadeMusic(1);
    ReloadFlameSound(false, 0);
    // Leaving does not sit out the countdown: levels that are waiting, or that a failed save left,
    // go out now. Nobody waits for the result here.
    CheckHasRequest();
}

void BuildingPanel::OnDestroy()
{
    ReloadFlameSound(false, 0);
    // A fade may be only part of the way, so the player's own volumes are put back in one go.
    GameManager::Get().settings.ApplyVolumes();
}

void BuildingPanel::Update()
{
    // 0 means that no countdown runs. SaveBuildingLevels sets it back to 0, so one countdown
    // starts one save.
    if (_requestTimer > 0)
    {
        _requestTimer -= Time::deltaTime();
        if (_requestTimer <= 0)
            SaveBuildingLevels();
    }
    if (panelSetStarted)
        ShadeBackdrop();
}

/// Darkest when the pager rests here, and clear from half a page away.
void BuildingPanel::ShadeBackdrop()
{
    // With the background at -Page the distance is 0 and the alpha is the full 0.7. A quarter of a
    // page off gives 0.7 * (1 - 0.5) = 0.35, and from half a page on the clamp holds it at 0.
    constexpr float Page = ScreenScroller::cameraMoveOffset;
    Scene_Lobby& lobby = *Scene_Lobby::Instance;
    const float pagesAway = std::abs(Page + lobby.screenScroller->background->localPosition().x) / Page;
    lobby.blackBack->color.a = BackdropShade * Clamp01(1 - 2 * pagesAway);
}

void BuildingPanel::FadeMusic(float share)
{
    // Worked out anew at each step, so a change of the music setting during the fade is followed.
    const auto goal = [share] { return GameManager::Get().settings.bgmVolume * share; };
    const auto step = [goal] {
        Audio::SetCategoryVolume(MusicCategory, Lerp(Audio::GetCategoryVolume(MusicCategory), goal(), MusicStep));
    };
    // Each step covers a fifth of what is left: with the setting at 1, a fade down to 0.5 goes 1,
    // 0.9, 0.82 and so on. The steps shrink as they near the goal, so the end is judged by
    // closeness.
    const auto isOnItsWay = [goal] { return !Approximately(Audio::GetCategoryVolume(MusicCategory), goal()); };
    WorkTimer::Do("BGMFade", this, MusicStepSeconds, step, {.condition = isOnItsWay, .loop = true});
}

void BuildingPanel::ReloadFlameSound(bool set, int remainPoint)
{
    // Stopped first in every case, so that a repeated call does not lay a second fire over the
    // first.
    Audio::Stop("se_fireplace");
    if (set && remainPoint != 0)
        Audio::Play("se_fireplace");
}

void BuildingPanel::Reload(bool effect)
{
    const int remain = Player().remainBuildingPoint;
    for (const auto& item : buildingItems)
    {
        item->Reload(effect);
        item->SetUpgradable(remain > 0);
    }
    ReloadPoints(remain);
    ReloadBuyArea();
    // The info window shows the same player data, so it is redrawn along with the panel while it
    // is open.
    if (buildingInfoPanel->IsRunning())
        buildingInfoPanel->Reload();
}

void BuildingPanel::ReloadPoints(int remain)
{
    remainPointText->text = ToString(remain);
    // The exchange stores the new count and hands back the old one. Going from 6 points to 5 stays
    // in phase 2 and leaves flame and sound alone; going from 5 to 4 drops to phase 1 and restarts
    // both.
    if (FlamePhase(std::exchange(_oldRemainPoint, remain)) != FlamePhase(remain))
    {
        ShowLevel(*pointFlame, remain);
        ReloadFlameSound(panelActivated, remain);
    }
}

void BuildingPanel::ReloadBuyArea()
{
    buyObject->SetActive(HasPointForSale());
    // Stays clickable when gold is short, so that OnClickBuyPoint can tell the player why nothing
    // is bought.
    buyPointButton->interactable = HasPointForSale();
    maxBuyText->SetActive(!HasPointForSale());

    // Without a point for sale the text says either that the player is at the highest level, or
    // which level brings the next point: 8 for a player at level 7.
    if (HasPointForSale())
    {
        buyPointPriceText->text = PointCost() == 0 ? L("Free") : ToString(PointCost());
        ColorPrice(*buyPointPriceText, CanBuyPoint());
    }
    else if (Player().level >= Constants::PlayerMaxLv)
        maxBuyText->text = L("MaxLevel");
    else
        maxBuyText->text = Format(L("LevelOpen"), Format("<Color=#5d5>{0}</Color>", Player().level + 1));
}

BuildingData* BuildingPanel::FindBuildingByID(int id) const
{
    return GameManager::Get().GetBuilding(id);
}

void BuildingPanel::AddBuildingLevel(int idx, int level)
{
    BuildingData* building = FindBuildingByID(idx);
    if (!building || _request.isBusy())
        return;

    // The level and the remaining points move together, so that the remainder stays the points
    // bought less the sum of all levels. The levels are written down only after this, since
    // LevelsShown reads them from the player data.
    building->level += level;
    Player().remainBuildingPoint -= level;
    KeepLevels(LevelsShown());
    // Mends a raise in a window left open over another screen, which stayed unsaved until the screen or a run came.
    if (node().IsActiveInHierarchy())
        _requestTimer = SaveDelaySeconds;
    else
        SaveBuildingLevels();
}

Task<bool> BuildingPanel::SaveBuildingLevels()
{
    // This save takes the waiting levels along, so the countdown has nothing left to do.
    _requestTimer = 0;
    // The new task holds the old one and waits for it, and `_save` then stands for the end of the
    // whole queue.
    return _save = SendLevelsAfter(_save);
}

Wait BuildingPanel::SaveOnItsWay() const
{
    // Captures the task as it is now: a save started later is not waited for.
    return Wait::Until([save = _save] { return !save.IsRunning(); });
}

Task<bool> BuildingPanel::SendLevelsAfter(Task<bool> earlierSave)
{
    // Only the end of the earlier save counts, not its result. The levels are read after this
    // wait, so raises made during it are sent too.
    co_await Wait::Until([earlierSave] { return !earlierSave.IsRunning(); });

    BuildingRequestModel request;
    const Levels levels = LevelsShown();
    int spent = 0;
    for (std::size_t i = 0; i < std::min(request.levels.size(), levels.size()); ++i)
    {
        if (levels[i] < 0 || levels[i] > ResourceBuilding::MaxLevel)
            co_return true;
        request.levels[i] = levels[i];
        spent += levels[i];
    }
    if (spent > Player().buildingPoint)
        co_return true;

    // This send carries whatever an earlier failure left behind. HandleSaveFailure sets the mark
    // again if the levels must go out once more.
    _unsent = false;
    const BuildingResponseModel answer = co_await RestAPI::SaveBuilding(request);
    if (answer.isSuccess())
    {
        ForgetLevels(levels);
        co_return true;
    }
    co_await HandleSaveFailure(answer);
    // The mark is still clear here only if the server refused the levels and its own were fetched,
    // so keeping the refused ones would serve nothing.
    if (!_unsent)
        ForgetLevels(levels);
    co_return false;
}

Task<> BuildingPanel::SendKeptLevels(Owner)
{
    const std::optional<Levels> kept = KeptLevels();
    GameManager& game = GameManager::Get();
    const auto fits = [&](const Levels& levels) {
        return std::ranges::all_of(levels,
                                   [](int level) { return level >= 0 && level <= ResourceBuilding::MaxLevel; }) &&
               std::accumulate(levels.begin(), levels.end(), 0) <= game.data.buildingPoint;
    };
    if (!kept)
    {
        ZorvPrefs::DeleteKey(PrefKey::UnsavedBuildingLevels);
        co_return;
    }

    // The kept levels are the player's: the screen shows them at once, so that a raise meanwhile adds to them. Those
    // that do not fit what is known of the player here are left to the server to judge.
    if (fits(*kept))
    {
        // With 10 points bought and kept levels that add up to 7, 3 remain. Points and levels are
        // both in place before the callback, because it makes an open panel redraw from them.
        game.data.remainBuildingPoint = game.data.buildingPoint - std::accumulate(kept->begin(), kept->end(), 0);
        game.SetBuildingLevels(*kept);
        game.ShootCallback(GameManager::CallbackType::BuildingLevelUp);
    }

    // Taken before the request leaves, so that a raise made while it is under way shows up as a
    // difference afterwards.
    const Levels shown = LevelsShown();
    BuildingRequestModel request;
    std::ranges::copy(*kept, request.levels.begin());
    const BuildingResponseModel answer = co_await RestAPI::SaveBuilding(request);
    // A raise made meanwhile stays on the screen, and its own save holds these levels too.
    const bool untouched = LevelsShown() == shown && !(Instance && Instance->HasUnsavedLevels());
    // After any other failure the text stays, for a later save or the next sign-in.
    if (answer.isSuccess() || answer.code == ResponseCode::Refused)
        ForgetLevels(*kept);
    // The player data is ahead of this answer, which would undo the newer raise.
    if (!untouched)
        co_return;
    if (answer.isSuccess())
        co_return game.HandleBuildingResponse(answer);
    if (answer.code != ResponseCode::Refused)
    {
        // Still kept: they go out with the next save, which a run's start waits for.
        if (Instance && shown == *kept)
            Instance->_unsent = true;
        co_return;
    }
    if (const BuildingResponseModel held = co_await RestAPI::GetBuildingInfo(); held.isSuccess())
        game.HandleBuildingResponse(held);
}

// Mends a failed save that used to be dropped in silence, while the screen went on showing levels that the server did
// not hold and the next run's start set them back.
Task<> BuildingPanel::HandleSaveFailure(BuildingResponseModel answer)
{
    // The levels may still be good, so they stay on the screen and are marked to go out again.
    if (answer.code != ResponseCode::Refused)
    {
        _unsent = true;
        Scene_Lobby::Instance->popup->Show(answer.failureText(L("SaveBuildingFailed")));
        co_return;
    }

    // Levels that the server refuses would be refused again: the screen goes back to those it holds.
    const BuildingResponseModel held = co_await RestAPI::GetBuildingInfo();
    if (!held.isSuccess())
    {
        _unsent = true;
        Scene_Lobby::Instance->popup->Show(held.failureText(L("SaveBuildingFailed")));
        co_return;
    }
    // The server's levels are about to replace those shown, so a countdown begun during the fetch
    // has nothing left to save.
    _requestTimer = 0;
    GameManager::Get().HandleBuildingResponse(held);
    Reload();
    Scene_Lobby::Instance->popup->Show(answer.failureText(L("SaveBuildingRefused")));
}

Task<bool> BuildingPanel::CheckHasRequest()
{
    if (_requestTimer > 0 || _unsent)
        co_return co_await SaveBuildingLevels();
    // Nothing is waiting, but a save may be under way; if it fails and leaves levels to send,
    // `_unsent` tells.
    co_await SaveOnItsWay();
    co_return !_unsent;
}

void BuildingPanel::OnClickBuyPoint()
{
    if (CanBuyPoint())
        _request.Run([this] { return Scene_Lobby::Instance->WaitFor(BuyPoint()); });
    else if (HasPointForSale())
        Scene_Lobby::Instance->ShowToast("NotEnoughMoney");
}

// When the save before it fails, the purchase ends without a word of its own, as HandleSaveFailure
// has already shown a popup.
Task<> BuildingPanel::BuyPoint()
{
    // Its answer brings the server's levels, which would undo any that it does not hold yet.
    if (!co_await CheckHasRequest())
        co_return;
    const BuildingResponseModel answer = co_await RestAPI::BuyBuildingPoint();
    if (!answer.isSuccess())
    {
        Scene_Lobby::Instance->popup->Show(answer.failureText(L("BuyBuildingPointFailed")));
        co_return;
    }

    GameManager::Get().HandleBuildingResponse(answer);
    GameManager::Get().SetGold(answer.playerGold);
    Scene_Lobby::Instance->ShowToast("BuyPointSuccess");
    Audio::Play("se_sanctuary_reset");
    Reload();
}

void BuildingPanel::OnClickReset()
{
    _request.Run([this] { return Scene_Lobby::Instance->WaitFor(Reset()); });
}

Task<> BuildingPanel::Reset()
{
    // Stops the countdown, and then waits for a save under way, so that old levels do not reach
    // the server after the reset.
    const bool wasWaiting = std::exchange(_requestTimer, 0) > 0;
    co_await SaveOnItsWay();
    const bool wasUnsaved = wasWaiting || std::exchange(_unsent, false);
    const BuildingResponseModel answer = co_await RestAPI::ResetBuildingPoint();
    if (!answer.isSuccess())
    {
        Scene_Lobby::Instance->popup->Show(answer.failureText(L("ResetBuildingPointFailed")));
        // The reset did not happen, so the levels whose countdown was stopped above still have to
        // be saved.
        if (wasUnsaved)
            SaveBuildingLevels();
        co_return;
    }

    Audio::Play("se_sanctuary_reset");
    GameManager::Get().HandleBuildingResponse(answer);
    // The kept levels date from before the reset; left in place, they would be sent at the next
    // sign-in and spend the points again.
    ZorvPrefs::DeleteKey(PrefKey::UnsavedBuildingLevels);
    Reload();
}

void BuildingPanel::OnOpenBuildingInfo(int idx)
{
    buildingInfoPanel->Show(idx);
}

void BuildingPanel::Bind(Binder& bind)
{
    BaseLobbyPanel::Bind(bind);
    bind.Field("remainPointText", remainPointText);
    bind.Field("pointFlame", pointFlame);
    bind.Field("buyObject", buyObject);
    bind.Field("buyPointButton", buyPointButton);
    bind.Field("buyPointPriceText", buyPointPriceText);
    bind.Field("maxBuyText", maxBuyText);
    bind.Field("buildingInfoPanel", buildingInfoPanel);
    bind.Field("buildingItems", buildingItems);
    bind.Handler("OnClickBuyPoint", &BuildingPanel::OnClickBuyPoint);
    bind.Handler("OnClickReset", &BuildingPanel::OnClickReset);
    bind.Handler("OnOpenBuildingInfo", &BuildingPanel::OnOpenBuildingInfo);
}

} // namespace ox
