/*
 * Runs the set-up of a battle run and keeps its lives, gold, stage number, slots and hero draws.
 * Awake prepares the account, audio and texts, and the resource load then calls Init, which resets
 * the run, enters the theme, fills the deck, starts the HUD and, if asked, loads a saved run over
 * these defaults. Later changes go through setters that store the value and pass it to mainUI, so
 * the fields should not be written directly. Gold and stage changes also refresh the reward
 * preview, which needs the theme's stages to be loaded.
 */
#include "battle/flow/Scene_Game.h"

#include "account/adverts/AdManager.h"
#include "account/adverts/TapjoyManager.h"
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/flow/RunRules.h"
#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/units/GameUnit.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Application.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceManager.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceTheme.h"
#include "foundations/ui/windows/Popup.h"

#include <algorithm>
#include <utility>

namespace ox
{
namespace
{

constexpr int FrameRate = 60;
constexpr int StartGold = 7;
constexpr int RevivesPerRun = 1;
/// A run's first hero is one of this many with the best cards.
constexpr std::size_t FirstHeroChoices = 3;
/// Seconds that the light of a new slot takes from one column to the next.
constexpr float SlotLightSeconds = 0.1f;

// A hero without a card counts as level 1, so sorting by card level works for the default deck
// too.
int CardLevelOf(int id)
{
    const auto card = GameManager::Get().GetCard(id);
    return card ? card->level : 1;
}

// Returns 0 when no unit has this id, which sets a hero not yet owned apart from one owned at
// level 1.
int BestLevelOf(int id, const UnitList& units)
{
    int best = 0;
    for (const auto& unit : units)
        if (unit->resUnit->id == id)
            best = std::max(best, unit->level());
    return best;
}

} // namespace

// With a height of 2000 and a safe area that ends at 1900, the factor is 100 / 2000 + 1 = 1.05.
// Without a margin at the top it is 1.
float Scene_Game::SafeAreaFactor()
{
    const float height = Screen::size().y;
    return (height - Screen::safeArea().max.y) / height + 1;
}

// Only 0 is replaced by the first chapter. Negative values pass through, because they mark the
// tutorial.
int Scene_Game::ChosenTheme()
{
    const int theme = GameManager::Get().currentTheme;
    return theme == 0 ? 1 : theme;
}

void Scene_Game::Bind(Binder& bind)
{
    Board::Bind(bind);
    bind.Field("mainUI", mainUI);
    bind.Field("flags", flags);
    bind.Field("showDebug", showDebug);
}

void Scene_Game::Awake()
{
    Application::SetTargetFrameRate(FrameRate);
    Application::SetKeepAwake(true);

    GameManager& account = GameManager::Get();
    Instance = this;
    account.currentScene = this;
    account.ClearCallbacks();
    _camSize *= SafeAreaFactor();
    Board::Awake();

    account.Init();
    account.settings.ApplyVolumes();
    Audio::PlayMusic("Normal");

    Localizer& localizer = Localizer::Instance();
    localizer.SetCanvasRoot(&Scene::root());
    if (!localizer.initialized())
        localizer.Initialize();

    // A resumed run may ask at once whether there is an advert.
    Log::Guard([] {
        AdManager::Instance().Init();
        TapjoyManager::Instance().InitGame();
    });
    // Init has to wait for this callback, since it looks up the theme, its stages and the units of
    // the deck.
    ResourceManager::Load([this] { Init(); });
}

void Scene_Game::OnDestroy()
{
    // A run that is given up in overtime must not leave the next scene racing.
    Time::SetTimeScale(1);
}

IBattleHud& Scene_Game::hud()
{
    return *mainUI;
}

Popup* Scene_Game::GetPopup() const
{
    return mainUI->popup.Get();
}

void Scene_Game::ShowLoading(bool shown)
{
    mainUI->ShowLoadingPopup(shown);
}

int Scene_Game::playedCount() const
{
    return GameManager::Get().data.playedCount;
}

RunFacts Scene_Game::runFacts() const
{
    return {GetPlayerFieldUnitCount(false), maxUnitCount(), _life, _stage};
}

// The order matters: EnterTheme sets the theme that isTutorial reads and the stages that SetGold
// needs for its reward preview, and the HUD is initialized before the first value is sent to it.
void Scene_Game::Init()
{
    GameManager& account = GameManager::Get();
    ResetRun();
    EnterTheme(ChosenTheme());
    // The tutorial is played without elite levels. They are cleared before the starting lives are
    // worked out and the badge is filled from them.
    if (isTutorial())
        account.eliteLevels = {};
    // The stored value only rises here, so playing an earlier chapter again leaves it as it is.
    if (ZorvPrefs::GetInt(PrefKey::BestPlayedTheme) < _theme)
        ZorvPrefs::SetInt(PrefKey::BestPlayedTheme, _theme);
    TakePlayerDeck();

    MainUI::Instance = mainUI;
    mainUI->Init();
    InitObstacles(false, 0, false);
    SetGold(StartGold + account.GetBuildingEffect("StartGoldBonus", 0));
    SetLife(MaxLife - account.eliteLevels[RunRules::FewerLives], true);

    // The request is cleared as it is read, so the next Init begins a new run unless the flag is
    // set again.
    if (std::exchange(account.loadSavedGame, false))
        LoadGame();
    // Elite and devil are shown after the load, so that the badges carry a resumed run's values.
    mainUI->basePanel->SetElite(account.GetEliteLevelSum());
    mainUI->basePanel->SetDevil(_devilEffectCount, _devilCond);
    if (!_skipOpening)
        OpeningSequence();
}

void Scene_Game::ResetRun()
{
    gridMap.Clear();
    _slot = 0;
    _slotBonus = DEFAULT_SLOT;
    _stage = 1;
    _winningStreak = 0;
    _tileBuffs.clear();
    _remainReviveCount = RevivesPerRun;
    _isBoardSet = false;
    _skipOpening = false;

    _startTime = DateTime::Now();
    gameCompleteRequestModel = {
        .gameId = GameManager::Get().currentGameId, .startTime = _startTime.ToIso(), .maxUnitLevel = 1};
}

// The theme is written back to the account as well, so a choice of 0 becomes 1 there too;
// BasePanel reads the chapter's name from that value.
void Scene_Game::EnterTheme(int theme)
{
    _theme = GameManager::Get().currentTheme = theme;
    _resTheme = ResourceTheme::Get(theme);
    _resStages = ResourceStage::GetAll([theme](const ResourceStage& stage) { return stage.theme == theme; });
    InitMap();
}

// The deck is taken whole or not at all: it must have six entries and each id must be a known
// unit. One unknown id leaves the full default deck in place.
void Scene_Game::TakePlayerDeck()
{
    const std::vector<int>& deck = GameManager::Get().data.currentDeck();
    _heroPool = DEFAULT_DECK;
    if (deck.size() == _heroPool.size() && std::ranges::all_of(deck, ResourceUnit::Get))
        std::ranges::copy(deck, _heroPool.begin());
}

void Scene_Game::SetLife(int value, bool anim)
{
    value = Clamp(value, 0, MaxLife);
    // The change is noted before ShowLife overwrites the old count. Going from 3 to 2 burns flag
    // 2, and going from 2 to 3 brings back the same flag 2.
    if (anim && value != _life)
        _requestedFlag = value > _life ? FlagChange{_life, true} : FlagChange{_life - 1, false};

    ShowLife(value);
    if (_life == 0)
        HandleGameEnd(false);
}

// A change still waiting is dropped, as every flag is set here: with 2 lives, flags 0 and 1 get
// GET and the rest BURN. Without callGameEnd, 0 lives do not end the run.
void Scene_Game::ForceSetLife(int value, bool callGameEnd)
{
    ShowLife(Clamp(value, 0, MaxLife));
    _requestedFlag.reset();
    for (int i = 0; i < std::ssize(flags); ++i)
        flags[i]->SetTrigger(i < _life ? "GET" : "BURN");
    if (_life == 0 && callGameEnd)
        HandleGameEnd(false);
}

void Scene_Game::GainLives(int count)
{
    SetLife(_life + count, true);
    CheckLifeAnim();
}

void Scene_Game::ShowLife(int value)
{
    _life = value;
    mainUI->SetHp(value);
}

void Scene_Game::CheckLifeAnim()
{
    // Taking the request out makes a second call do nothing until SetLife asks for another change.
    if (const auto change = std::exchange(_requestedFlag, std::nullopt))
        ShowFlag(*change);
}

void Scene_Game::ShowFlag(FlagChange change)
{
    if (const auto flag = Utility::At(flags, change.index))
        flag->SetTrigger(change.gained ? "GET" : "BURN");
    if (!change.gained)
        Audio::Play("se_battle_lose_flag");
}

void Scene_Game::SetGold(int value)
{
    if (value == _gold)
        return;

    _gold = value;
    mainUI->SetGold(_gold);
    // The reward for clearing a stage is computed from the gold held, so it is refreshed after
    // _gold has changed, without the pop effect.
    mainUI->basePanel->SetReward(curStage(), false);
    gameCompleteRequestModel.maxGold = std::max(gameCompleteRequestModel.maxGold, _gold);
}

void Scene_Game::AddGold(int value)
{
    // A negative amount is still booked, but without the gain effect.
    if (value > 0)
        mainUI->basePanel->ShowAddGold(value);
    SetGold(_gold + value);
}

bool Scene_Game::ConsumeGold(int value)
{
    if (!HasGold(value))
    {
        mainUI->ShowToast(L("NotEnoughSilver"));
        return false;
    }
    SetGold(_gold - value);
    return true;
}

void Scene_Game::SetStage(int stage)
{
    // Stages count from 1 while _resStages counts from 0; the clamp keeps curStage within the
    // list, so a number past the end stays at the final stage.
    _stage = Clamp(stage, 1, static_cast<int>(_resStages.size()));
    mainUI->ReloadStageText(true);
    mainUI->basePanel->SetReward(curStage(), true);
}

void Scene_Game::SlotUp(int count)
{
    _slot += count;
    Audio::Play("se_slot_up");
    mainUI->ReloadUnitCount();

    // The light spreads from the middle column over the whole grid: a tile two columns away gets 2
    // * 0.1 = 0.2 seconds.
    for (int y = 0; y < fieldGrid->size.y; ++y)
        for (int x = 0; x < fieldGrid->size.x; ++x)
            fieldGrid->GetTile({x, y})->ShowActive(SlotLightSeconds *
                                                   static_cast<float>(std::abs(x - GridMap::Width / 2)));
}

void Scene_Game::GenRandomHero()
{
    const std::vector<int> candidates = HeroCandidates();
    const UnitList owned = GetAllPlayerUnits();
    std::vector<int> bestLevels;
    for (const int id : candidates)
        bestLevels.push_back(BestLevelOf(id, owned));

    // The draw yields an index, not an id, so bestLevels must keep the order of candidates.
    const int id = candidates.at(Utility::GetWeightedRandom(RunRules::HeroWeights(bestLevels)));
    const int level = 1 + DrawExtraLevels();
    AddUnitToWaitings(id, level);
    if (level == 1)
        return;

    mainUI->ShowToast(Format(L("HeroSummonedFormat"), level));
    // Each trumpet is switched off first, so that one still on from an earlier summon is activated
    // afresh.
    for (const auto& trumpet : mainUI->trumpets)
    {
        trumpet->SetActive(false);
        trumpet->SetActive(true);
    }
    Audio::Play("se_unit_level_up_summon");
}

/// A run's first hero is one with a good card, and its second is another.
std::vector<int> Scene_Game::HeroCandidates() const
{
    const std::vector<int> pool(_heroPool.begin(), _heroPool.end());
    const UnitList owned = GetAllPlayerUnits();

    std::vector<int> candidates = pool;
    if (!isTestMode())
        std::erase_if(candidates,
                      [this](int id) { return ResourceUnit::Get(id)->GetValueInt("GenStageFrom") > _stage; });
    if (owned.size() == 1 && _stage == 1)
        std::erase(candidates, owned.front()->resUnit->id);
    if (owned.empty())
    {
        // The sort is stable, so equal cards keep their deck order. Card levels 2, 5, 5, 1, 3, 4
        // leave the second, third and sixth hero to choose from.
        std::ranges::stable_sort(candidates, std::greater(), CardLevelOf);
        candidates.resize(std::min(candidates.size(), FirstHeroChoices));
    }
    // If the filters remove every hero, the whole pool is used, so the weighted draw has something
    // to pick from.
    return candidates.empty() ? pool : candidates;
}

// Adds 0 to 2 levels: one by chance, where a building effect of 15 means 0.15, and one for certain
// while prepared level-ups remain. Each call uses up one of those, and the button shows the count
// that is left.
int Scene_Game::DrawExtraLevels()
{
    const float chance = static_cast<float>(GameManager::Get().GetBuildingEffect("GenLevelUpPer", 0)) / 100;
    int levels = Random::Value() < chance ? 1 : 0;
    if (_spawnLevelUpCount > 0)
    {
        mainUI->SetSummonChance(--_spawnLevelUpCount);
        ++levels;
    }
    return levels;
}

} // namespace ox
