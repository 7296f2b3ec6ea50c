#include "account/player/GameManager.h"

#include "account/player/EliteLevels.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Process.h"
#include "foundations/common/Constants.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceManager.h"

#include <algorithm>

namespace ox
{
namespace
{

constexpr const char* SettingsKey = "Settings";
constexpr int LocalHeartSeconds = 60;

} // namespace

GameManager& GameManager::Get()
{
    return Process::Get<GameManager>();
}

void GameManager::Init()
{
    if (_inited)
        return;
    ResourceManager::Load();
    data = PlayerData::Starting();
    lastHeartTime = DateTime::Now();
    LoadSetting();
    _inited = true;
}

void GameManager::LoadSetting()
{
    if (!FromJsonOverwrite(ZorvPrefs::GetString(SettingsKey, "", false), settings))
        SaveSetting();
    settings.bgmVolume = Clamp01(settings.bgmVolume);
    settings.fxVolume = Clamp01(settings.fxVolume);
    Localizer::Instance().SetSettingsSource([] { return Get().settings.locale; });
}

void GameManager::SaveSetting()
{
    ZorvPrefs::SetString(SettingsKey, ToJson(settings), false);
    ZorvPrefs::Save();
}

void GameManager::Subscribe(CallbackType type, Owner owner, std::function<void()> listener)
{
    if (_shootingDepth == 0)
        std::erase_if(_callbacks, [](const Listener& other) { return !other.callback; });
    _callbacks.push_back({type, {owner, std::move(listener)}});
}

void GameManager::Unsubscribe(CallbackType type, Owner owner)
{
    const auto found = std::ranges::find_if(_callbacks, [&](const Listener& listener) {
        return listener.type == type && listener.callback.owner() == owner;
    });
    if (found != _callbacks.end())
        found->callback = nullptr;
}

void GameManager::ShootCallback(CallbackType type)
{
    if (_holdDepth > 0)
    {
        if (std::ranges::find(_held, type) == _held.end())
            _held.push_back(type);
        return;
    }
    ++_shootingDepth;
    // By index, since a listener may add another.
    for (std::size_t i = 0; i < _callbacks.size(); ++i)
        if (_callbacks[i].type == type)
            Log::Guard(_callbacks[i].callback);
    --_shootingDepth;
}

// Mends a reload of every screen for each thing that one answer or one box changed, many in one frame.
GameManager::CallbackHold::CallbackHold() : _manager(&Get())
{
    ++_manager->_holdDepth;
}

GameManager::CallbackHold::~CallbackHold()
{
    if (!_manager || --_manager->_holdDepth > 0)
        return;
    for (const CallbackType type : std::exchange(_manager->_held, {}))
        _manager->ShootCallback(type);
}

void GameManager::ClearCallbacks()
{
    _callbacks.clear();
}

void GameManager::SetGold(int gold)
{
    data.gold = gold;
    ShootCallback(CallbackType::Gold);
}

void GameManager::AddGold(int gold)
{
    // Mends gold that wrapped round to the other end of the range of int when a sum went past it.
    SetGold(SaturatingAdd(data.gold, gold));
}

void GameManager::ConsumeGold(int gold)
{
    // Mends gold that wrapped round to the other end of the range of int when a sum went past it.
    SetGold(SaturatingAdd(data.gold, -gold));
}

void GameManager::SetCash(int cash)
{
    data.cash = cash;
    ShootCallback(CallbackType::Cash);
}

void GameManager::AddCash(int cash)
{
    // Mends gems that wrapped round to the other end of the range of int when a sum went past it.
    SetCash(SaturatingAdd(data.cash, cash));
}

void GameManager::ConsumeCash(int cash)
{
    // Mends gems that wrapped round to the other end of the range of int when a sum went past it.
    SetCash(SaturatingAdd(data.cash, -cash));
}

bool GameManager::CanBuy(int price, int cashPrice, bool isFree) const
{
    if (isFree)
        return true;
    return price > 0 ? HasGold(price) : cashPrice <= 0 || HasCash(cashPrice);
}

void GameManager::SetHeart(int heart)
{
    data.heart = heart;
    ShootCallback(CallbackType::Heart);
}

void GameManager::AddHeart(int value)
{
    // Mends hearts that wrapped round to the other end of the range of int when a sum went past it.
    if (value > 0)
        SetHeart(SaturatingAdd(data.heart, value));
}

void GameManager::ConsumeHeart(int value)
{
    if (IsMaxHeart() && data.heart - value < GetMaxHeart())
        lastHeartTime = DateTime::Now();
    // Mends hearts that wrapped round to the other end of the range of int when a sum went past it.
    SetHeart(SaturatingAdd(data.heart, -value));
}

void GameManager::RecoverHeart()
{
    if (IsMaxHeart())
        return;
    const DateTime now = DateTime::Now();
    const int gap = ToInt((now - lastHeartTime).totalSeconds());
    Log::Info("[RecoverHeart] Last Heart Time = {}", lastHeartTime.ToLocalText());
    Log::Info("[RecoverHeart] Gap seconds = {}", gap);

    lastHeartTime = now - TimeSpan::FromSeconds(gap % LocalHeartSeconds);
    const int recovered = std::min(gap / LocalHeartSeconds, GetMaxHeart() - data.heart);
    AddHeart(recovered);
    Log::Info("[RecoverHeart] Added {} hearts", recovered);
}

void GameManager::AddExp(int value)
{
    const int oldLevel = data.level;
    // Mends experience that wrapped round to the other end of the range of int when a sum went past it.
    data.exp = SaturatingAdd(data.exp, value);
    while (data.level < Constants::PlayerMaxLv && data.exp >= Constants::GetNextPlayerExp(data.level))
        data.exp -= Constants::GetNextPlayerExp(data.level++);

    ShootCallback(CallbackType::Exp);
    if (data.level != oldLevel)
        ShootCallback(CallbackType::LevelUp);
}

void GameManager::SetPlayerLevelExp(int level, int exp)
{
    level = Clamp(level, 1, Constants::PlayerMaxLv);
    if (level != data.level)
        ShootCallback(CallbackType::LevelUp);
    data.level = level;
    data.exp = exp;
    ShootCallback(CallbackType::Exp);
}

void GameManager::SetGachaKey(int key1, int key2, int key3)
{
    currentShop.box1Key = key1;
    currentShop.box2Key = key2;
    currentShop.box3Key = key3;
    ShootCallback(CallbackType::Gacha);
}

void GameManager::SetGachaStack(int box1, int box2, int box3)
{
    currentShop.box1Stack = box1;
    currentShop.box2Stack = box2;
    currentShop.box3Stack = box3;
    ShootCallback(CallbackType::Gacha);
}

int GameManager::GetEliteLevelSum() const
{
    return Elite::GetTotalLevel(eliteLevels);
}

int GameManager::GetBestClearElite(int theme) const
{
    const std::vector<int>& record = data.model.eliteRecord;
    return offlineMode || theme < 1 || theme > std::ssize(record) ? 0 : record[theme - 1];
}

void GameManager::ShowLoading(bool shown)
{
    if (currentScene)
        currentScene->ShowLoading(shown);
}

} // namespace ox
