/*
 * Plays a burst of coins that scatter from the spawn point and then gather at this node. `Show`
 * launches one `Fly` for each coin, which takes an image from the pool, or copies the prefab when
 * the pool is empty, and puts it back on landing. The caller's callback is handed to a single
 * coin, so it runs once for a burst.
 */
#include "lobby/bars/GetMoneyEffect.h"

#include "account/player/GameManager.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{

namespace
{

/// More coins than this would only hide one another.
constexpr int MostCoins = 200;
constexpr float LongestWaitSeconds = 0.3f;
constexpr float ScatterSeconds = 0.5f;
/// From the start of the scattering.
constexpr float TakeOffSeconds = 0.4f;
constexpr float FlightSeconds = 1;
constexpr float ScatterReach = 50;
constexpr Vec2 LoneCoinRise{0, 30};

Vec2 RandomScatter()
{
    return {Random::Visual().Range(-ScatterReach, ScatterReach), Random::Visual().Range(-ScatterReach, ScatterReach)};
}

} // namespace

void GetMoneyEffect::SetSpawnPos(Vec3 position)
{
    _pos = Vec2(position);
    _skip = false;
}

void GetMoneyEffect::Show(int count, Callback<> callback)
{
    if (!GameManager::Get().IsCurrentScene(ISceneController::Kind::Lobby))
        return;

    // The exchange stands first so that the skip is used up even when the count is below one.
    if (std::exchange(_skip, false) || count < 1)
    {
        callback();
        return;
    }

    // Starts at 1 because the coin with the callback is launched after the loop: a count of 3
    // makes two here, and 500 makes 199.
    for (int coin = 1; coin < std::min(count, MostCoins); ++coin)
        Fly(RandomScatter(), {});
    Fly(count == 1 ? LoneCoinRise : RandomScatter(), std::move(callback));
}

Image& GetMoneyEffect::RentCoin()
{
    if (_pool.empty())
        return *Prefab(&prefab->node()).Instantiate(&node()).Get<Image>();

    Image& coin = *_pool.back();
    _pool.pop_back();
    return coin;
}

void GetMoneyEffect::Fly(Vec2 scatter, Callback<> onArrival)
{
    const Ref<Image> coin = &RentCoin();
    // A pooled coin still has its old picture, and the prefab's may have changed since.
    coin->sprite = prefab->sprite;
    Node& body = coin->node();
    body.SetPosition(_pos.value_or(Screen::size() / 2.f));

    const float wait = Random::Visual().Range(0.f, LongestWaitSeconds);
    // With a wait of 0.2 the coin appears at 0.2 s, would finish scattering at 0.7, takes off at
    // 0.6 and lands at 1.6.
    Sequence(this)
        .InsertCallback(wait, [coin] { coin->SetActive(true); })
        .Insert(wait,
                Tweens::MoveAnchored(body, body.anchoredPosition + scatter, ScatterSeconds).SetEase(Ease::OutCubic))
        .Insert(wait + TakeOffSeconds, Tweens::MoveAnchored(body, Vec2(0), FlightSeconds).SetEase(Ease::InOutQuad))
        .OnComplete(this, [this, coin, onArrival] {
            coin->SetActive(false);
            // Returned before the callback runs, so a burst started from there can reuse this
            // coin.
            _pool.push_back(coin);
            onArrival();
        });
}

void GetMoneyEffect::Bind(Binder& bind)
{
    bind.Field("prefab", prefab);
}

} // namespace ox
