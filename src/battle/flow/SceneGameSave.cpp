/*
 * Turns the running game into SaveGameData and a stored one back into a running game. SaveGame
 * writes either the whole state of a set board or the current counters around the pieces stored
 * earlier. LoadGame restores in a fixed order: set-up, pieces, counters, and then the open offers.
 * _isLoading is raised until the counters are in, so that nothing called on the way can store a
 * half-built run. A run without lives goes on to the revive offer instead of a new battle.
 */
#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/items/ItemUnit.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/windows/RandomItemPanel.h"
#include "battle/flow/windows/SelectItemPanel.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Application.h"
#include "foundations/common/DevLog.h"
#include "foundations/common/Geometry.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/common/text/Localizer.h"

#include <algorithm>
#include <utility>

namespace ox
{
namespace
{

/// Seconds from the resume until the devil is back.
constexpr float DevilReturnDelay = 0.5f;

/// The middle of the cell that a piece belongs on, wherever a drag or a fall has it right now.
Vec2 PlaceOf(const GameUnit& piece)
{
    // Own pieces go by the cell of the grid they stand on, be it field or bench. Enemies, and
    // pieces without a grid, go by their tile on the battle map.
    const GridObject* stand = piece.gridObj.Get();
    if (piece.team() != Team::Enemy && stand && stand->parentGrid)
        return stand->parentGrid->GetPosFromTile(stand->tilePos);
    return GridMap::GetPosition(piece.tilePos);
}

std::vector<SaveItemData> ToItemDatas(const std::vector<ItemPtr>& items)
{
    std::vector<SaveItemData> datas;
    for (const ItemPtr& item : items)
        datas.push_back(SaveItemData::From(*item));
    return datas;
}

std::vector<SaveItemData> ToItemDatas(const std::vector<Ref<ItemUnit>>& pieces)
{
    std::vector<SaveItemData> datas;
    // emplace_back returns the new entry, so its place is filled in directly.
    for (const auto& piece : pieces)
        datas.emplace_back(SaveItemData::From(*piece->item)).pos = PlaceOf(*piece);
    return datas;
}

std::vector<SaveUnitData> ToSaveDatas(const UnitList& units)
{
    std::vector<SaveUnitData> datas;
    // A unit without a resource is stored with the id -1.
    for (const auto& unit : units)
        datas.push_back({unit->resUnit ? unit->resUnit->id : -1, unit->level(), unit->boss(), PlaceOf(*unit),
                         ToItemDatas(unit->items)});
    return datas;
}

// Takes over the pieces alone. Everything else in data, such as gold, lives, offers and the item
// queue, stays as it was.
void TakePieces(SaveGameData& data, SaveGameData from)
{
    data.fieldUnits = std::move(from.fieldUnits);
    data.waitingUnits = std::move(from.waitingUnits);
    data.enemies = std::move(from.enemies);
    data.obstacles = std::move(from.obstacles);
    data.items = std::move(from.items);
}

// Accepts null, since the results of AddUnitTo and BatchEnemyUnit are passed straight in.
void EquipSaved(GameUnit* unit, const SaveUnitData& data)
{
    if (!unit)
        return;
    for (const SaveItemData& item : data.items)
        unit->Equip(item.ToItem());
}

// Undoes the value_or of ToSaveData, which writes a default offer where none is open: an offer
// without the saved mark becomes an empty optional again.
template <class Offer>
std::optional<Offer> IfOpen(const Offer& offer)
{
    return offer.saved ? std::optional(offer) : std::nullopt;
}

/// The ranking stage has no number of its own: its dummies tell it from the final stage.
bool IsInRankingStage(const SaveGameData& data)
{
    return std::ranges::all_of(data.enemies, [](const SaveUnitData& enemy) { return enemy.id == Board::OBSTACLE_ID; });
}

} // namespace

// With restoreFromLastSave the counters are those of now while the pieces stay those of the last
// save. If nothing is stored, that way writes nothing. It does not ask IsResumable, because the
// pieces on the board are not used.
void Scene_Game::SaveGame(bool restoreFromLastSave)
{
    if (!IsSaving())
        return;

    if (!restoreFromLastSave)
    {
        // When the board cannot be resumed, the earlier save is left untouched.
        if (IsResumable())
        {
            SavedRun::Write(ToSaveData());
            // The key is taken out as it is handed over, so a later save does not pass the same
            // one again.
            RestAPI::CloseRunStart(std::exchange(GameManager::Get().currentStartKey, {}));
        }
    }
    else if (auto stored = SavedRun::Read())
    {
        SaveGameData data = ToSaveData();
        TakePieces(data, std::move(*stored));
        SavedRun::Write(data);
    }
}

void Scene_Game::KeepReviveOffer(bool adEnabled)
{
    lastReviveAdEnabled = adEnabled;
    // Mends a lost revive: a run closed on the window would resume without the advert that it was offered.
    std::optional<SaveGameData> stored = IsSaving() ? SavedRun::Read() : std::nullopt;
    // Only this one field of the stored run changes. Its pieces and counters stay as last saved,
    // so this also works while the board itself could not be saved.
    if (!stored)
        return;
    stored->lastReviveAdEnabled = adEnabled;
    SavedRun::Write(*stored);
}

/// Nothing is kept of the tutorial or the test bench, of a run being loaded, or of one that is over.
bool Scene_Game::IsSaving() const
{
    return !isTutorial() && !isTestMode() && !_isLoading && !_isRunOver;
}

/// A battle scatters and transforms the pieces, and the choice after a merge holds items that are on none of them.
bool Scene_Game::IsResumable() const
{
    return _isBoardSet && !mainUI->selectItemPanel->IsActive();
}

SaveGameData Scene_Game::ToSaveData() const
{
    const GameManager& account = GameManager::Get();
    // Starts as zeros, and the loop stops at the shorter of the two lengths: with a count of 8 and
    // 5 buildings held, the last three levels stay 0.
    std::vector<int> buildingLevels(BuildingCount);
    for (int i = 0; i < BuildingCount && i < std::ssize(account.data.buildings); ++i)
        buildingLevels[i] = account.data.buildings[i].level;

    // Designated initialisers must keep the order in which SaveGameData declares its fields, so a
    // new field goes in at its declared place.
    return {
        .version = Application::version(),
        .gameCompleteRequestModel = gameCompleteRequestModel,
        .fieldUnits = ToSaveDatas(fieldUnits),
        .waitingUnits = ToSaveDatas(waitingUnits),
        .enemies = ToSaveDatas(enemies),
        .obstacles = ToSaveDatas(obstacles),
        .items = ToItemDatas(items),
        .itemQueue = ToItemDatas(_itemQueue),
        .gold = _gold,
        .slot = _slot,
        .slotBonus = _slotBonus,
        .life = _life,
        .theme = _theme,
        .stage = _stage,
        .eliteLevels = {account.eliteLevels.begin(), account.eliteLevels.end()},
        .devilEffectCount = _devilEffectCount,
        .devilCond = _devilCond,
        .currentDeck = {_heroPool.begin(), _heroPool.end()},
        .remainReviveCount = _remainReviveCount,
        .spawnLevelUpCount = _spawnLevelUpCount,
        .winningStreak = _winningStreak,
        .buildingLevels = std::move(buildingLevels),
        .merchantPopupData = currentMerchantPopup.value_or(SaveMerchantPopup()),
        .devilPopupData = currentDevilPopup.value_or(SaveDevilPopup()),
        .craftPopupData = currentCraftPopup.value_or(SaveCraftPopup()),
        .lastReviveAdEnabled = lastReviveAdEnabled,
    };
}

void Scene_Game::DeleteSavedGame()
{
    // Raised along with the deletion, so that a timer still running cannot write the run back
    // through SaveGame.
    _isRunOver = true;
    SavedRun::Delete();
}

void Scene_Game::LoadGame()
{
    const std::optional<SaveGameData> data = SavedRun::Read();
    if (!data)
        return;

    Utility::Log("Game Loaded: " + ZorvPrefs::GetString(PrefKey::SavedGameData));
    _skipOpening = true;
    // IsSaving is false while this is set. It is lowered before the offers are reopened.
    _isLoading = true;
    LoadSetUp(*data);
    LoadPieces(*data);
    LoadCounters(*data);
    _isLoading = false;

    // Both stages share the final stage's number, so the number alone does not settle which one
    // was saved.
    if (isFinalStage() && IsInRankingStage(*data))
        ShowRankingStage();
    mainCam->orthographicSize = _camSize;
    mainUI->SetCamPosition(MainUI::PreparationView, true);
    mainUI->ShowToast(L("RestartOldGameSuccess"));

    // A run stored without lives has no board to resume, so SaveGame(false) writes nothing while
    // its loss is being settled.
    _isBoardSet = _life > 0;
    ReopenOffers(*data);
    if (_life == 0)
    {
        // The revive flag is passed as a function, so it is read when it is asked for and not
        // copied now.
        mainUI->HandleStageStarted();
        // The run was saved as it was lost, before the loss was counted: without this it would go unreported.
        OfferReviveOrEnd([this] { return lastReviveAdEnabled; });
    }
}

/// What the run was begun with. It comes first, since the heroes' stats depend on it.
void Scene_Game::LoadSetUp(const SaveGameData& data)
{
    GameManager& account = GameManager::Get();
    std::ranges::copy(data.eliteLevels, account.eliteLevels.begin());
    account.SetBuildingLevels(data.buildingLevels);
    std::ranges::copy(data.currentDeck, _heroPool.begin());

    gameCompleteRequestModel = data.gameCompleteRequestModel;
    _startTime = DateTime::Parse(gameCompleteRequestModel.startTime).value();
    EnterTheme(data.theme);
    SetStage(data.stage);
}

void Scene_Game::LoadPieces(const SaveGameData& data)
{
    Clear();
    _lastStage.clear();
    // Gives the saved bench cell if it is on the bench and free, otherwise an empty one. If two
    // pieces were saved on the same cell, the first keeps it and the second moves.
    const auto benchTile = [this](Vec2 pos) {
        const Vec2Int tile = waitingGrid->GetTilePos(pos);
        const bool isFree = waitingGrid->IsValid(tile) && !GetUnitFromTilePos(*waitingGrid, tile);
        return isFree ? tile : waitingGrid->GetEmptyPos();
    };

    for (const SaveUnitData& hero : data.fieldUnits)
        EquipSaved(AddUnitTo(true, hero.id, hero.pos, hero.level), hero);
    for (const SaveUnitData& hero : data.waitingUnits)
        EquipSaved(AddUnitTo(false, hero.id, waitingGrid->GetPosFromTile(benchTile(hero.pos)), hero.level), hero);
    for (const SaveUnitData& enemy : data.enemies)
    {
        // BatchEnemyUnit takes tiles the other way round, while PlaceOf stored the true place, so
        // the tile is reversed before the call.
        const Vec2Int pos = Utility::ToReversePos(GridMap::GetTilePosition(enemy.pos));
        EquipSaved(BatchEnemyUnit(enemy.id, pos, enemy.level, enemy.boss, {}, false), enemy);
    }
    for (const SaveItemData& item : data.items)
    {
        // Chosen before the item is added, since the new piece would take up a bench cell itself
        // and could make its own place look taken.
        const Vec2Int tile = benchTile(item.pos);
        if (ItemUnit* piece = AddItem(item.ToItem(), false, false))
            piece->SetTilePosition(tile);
    }
    // Queued items have no piece on the board, so they go straight back into the queue in their
    // old order.
    for (const SaveItemData& item : data.itemQueue)
        _itemQueue.push_back(item.ToItem());
    for (const SaveUnitData& obstacle : data.obstacles)
        AddObstacle(obstacle.pos, obstacle.id);
    RefreshCanMerge(true);
}

void Scene_Game::LoadCounters(const SaveGameData& data)
{
    _slot = data.slot;
    _slotBonus = data.slotBonus;
    _devilEffectCount = data.devilEffectCount;
    _devilCond = data.devilCond;
    _remainReviveCount = data.remainReviveCount;
    _spawnLevelUpCount = data.spawnLevelUpCount;
    _winningStreak = data.winningStreak;
    lastReviveAdEnabled = data.lastReviveAdEnabled;
    SetGold(data.gold);
    ForceSetLife(data.life, false);

    // The HUD is refreshed last, when slots, gold and lives already hold their loaded values.
    mainUI->ReloadUnitCount();
    mainUI->ReloadButtons(true);
    mainUI->SetSummonChance(_spawnLevelUpCount);
}

void Scene_Game::ReopenOffers(const SaveGameData& data)
{
    // Each offer is put back before any window opens, so that ShowDevil and CheckShowMerchant find
    // the stored one and do not draw another.
    currentMerchantPopup = IfOpen(data.merchantPopupData);
    currentDevilPopup = IfOpen(data.devilPopupData);
    currentCraftPopup = IfOpen(data.craftPopupData);
    if (currentCraftPopup && currentCraftPopup->items.empty())
    {
        // Owed, not drawn: drawn now as the window that owed it would have, or nothing when nothing can be drawn.
        currentCraftPopup.reset();
        mainUI->randomItemPanel->Draw(data.craftPopupData.tier);
    }

    if (currentMerchantPopup)
        CheckShowMerchant();
    if (currentDevilPopup)
    {
        // ShowDevil switches the panel on again, either itself or through the merchant check.
        mainUI->SetBasePanelEnabled(false);
        WorkTimer::Do(this, DevilReturnDelay, [this] { ShowDevil(); });
    }
    // Does nothing unless a craft choice is held, so it needs no check here.
    ShowSmith();
}

} // namespace ox
