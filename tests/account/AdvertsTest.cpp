#include "account/StandInScene.h"
#include "account/adverts/AdManager.h"
#include "account/adverts/TapjoyManager.h"
#include "account/net/Session.h"
#include "engine/audio/Audio.h"
#include "engine/platform/AdNetwork.h"
#include "support/game/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <set>

namespace ox
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

/// A network that does only what the test tells it to.
class ScriptedNetwork : public AdNetwork
{
public:
    void Connect(const std::string&) override {}
    bool IsConnected() const override { return connected; }
    void Load(const std::string& placement) override { loading.insert(placement); }
    bool IsReady(const std::string& placement) const override { return _loaded.contains(placement); }
    void Show(const std::string& placement) override
    {
        if (broken)
            throw std::runtime_error("the network broke");
        // The assignment yields the string, so this records what is on screen and uses up its load
        // in one go: the placement is not ready again until another load finishes.
        _loaded.erase(showing = placement);
    }

    void FinishLoading() { _loaded.merge(loading); }
    void FailLoading()
    {
        // The set is emptied before the listener hears of it, so a Load made in reply lands in the
        // fresh set, not in the one being walked, and stays there for a test to see.
        for (const std::string& placement : std::exchange(loading, {}))
            listener.loadFailed(placement, "no fill");
    }
    // By the time the listener runs, showing is already empty, so a Show made from inside the call
    // is not wiped afterwards.
    void Close(AdResult result) { listener.closed(std::exchange(showing, ""), result); }

    bool connected = true;
    bool broken = false;
    std::set<std::string> loading;
    std::string showing;

private:
    std::set<std::string> _loaded;
};

class AdvertsTest : public GameFixture
{
protected:
    // The member initialisers further down have run before this body, so the scripted networks are
    // in their slots when the managers are initialised.
    AdvertsTest()
    {
        LogIn();
        StandInScene::Open(*this, ISceneController::Kind::Lobby);
        ads.Init();
        TapjoyManager::Instance().InitLobby();
    }

    static ScriptedNetwork& Install(AdNetwork::Slot slot)
    {
        AdNetwork::Install(slot, std::make_unique<ScriptedNetwork>());
        // The cast holds because the line before put a ScriptedNetwork in this slot; the reference
        // lasts only as long as that network stays installed.
        return static_cast<ScriptedNetwork&>(AdNetwork::Get(slot));
    }

    // Each answer is appended, so a caller answered twice shows up as a second element.
    void Show()
    {
        ads.ShowAd({Owner::Process(), [this](bool watched) { _answers.push_back(watched); }}, "BuyHeart");
    }

    /// What the callers hear in the next two frames.
    std::vector<bool> Answers()
    {
        EXPECT_THAT(_answers, IsEmpty()) << "answered outside the frame's update";
        for (int frame = 0; frame < 2; ++frame)
        {
            ads.Update();
            Step();
        }
        return std::exchange(_answers, {});
    }

    ScriptedPeer peer;
    ScriptedNetwork& first = Install(AdNetwork::Slot::First);
    ScriptedNetwork& second = Install(AdNetwork::Slot::Second);
    ScriptedNetwork& third = Install(AdNetwork::Slot::Third);
    AdManager& ads = AdManager::Instance();

private:
    std::vector<bool> _answers;
};

TEST_F(AdvertsTest, WhicheverNetworkShowsAnswersOnceUnmutesAndReportsOnlyAFullView)
{
    // The names are what the server is expected to read as the platform. Only the network in turn
    // finishes its loads, so no other can step in for it.
    for (const auto& [network, name] :
         {std::pair(&first, "Admob"), std::pair(&second, "Tapjoy"), std::pair(&third, "Placeholder")})
    {
        const std::size_t reportsBefore = peer.RequestsFor("/player/ad").size();
        // Finished comes last, so the single new report counted below also proves that Skipped and
        // Failed sent none.
        for (const AdResult result : {AdResult::Skipped, AdResult::Failed, AdResult::Finished})
        {
            EXPECT_FALSE(ads.IsReady()) << name;
            network->FinishLoading();
            EXPECT_TRUE(ads.IsReady()) << name;
            Show();
            EXPECT_THAT(Answers(), IsEmpty()) << name;
            EXPECT_EQ(Audio::GetGlobalVolume(), 0) << name;

            network->Close(result);
            // One expected element checks the count as well as the value: true for Finished, false
            // for the other two.
            EXPECT_THAT(Answers(), ElementsAre(result == AdResult::Finished)) << name;
            EXPECT_EQ(Audio::GetGlobalVolume(), 1) << name;
        }
        const auto reports = peer.RequestsFor("/player/ad");
        ASSERT_EQ(reports.size(), reportsBefore + 1) << name;
        EXPECT_EQ(reports.back().body, fmt::format(R"({{"platform":"{}","type":"BuyHeart"}})", name));
    }
}

TEST_F(AdvertsTest, NothingToShowAndABrokenNetworkBothAnswerNo)
{
    Show();
    EXPECT_THAT(Answers(), ElementsAre(false));

    ExpectError("the network broke");
    first.FinishLoading();
    first.broken = true;
    Show();
    EXPECT_THAT(Answers(), ElementsAre(false));
    // The advert that threw is never closed, so the sound has to be back without a call to closed.
    EXPECT_EQ(Audio::GetGlobalVolume(), 1);
}

// The server pays some adverts only when their report reaches it, so a report that fails is kept to be sent again,
// once, and only for the player who watched the advert.
TEST_F(AdvertsTest, AFailedReportIsHandedBackAndKeptToBeSentAgainForItsPlayer)
{
    constexpr const char* Type = "GameOverAdBonus";
    std::vector<int> codes;
    const Callback<ResponseModel> reported{Owner::Process(),
                                           [&](const ResponseModel& answer) { codes.push_back(answer.code); }};
    const auto watchFailing = [&] {
        peer.Disconnect("/player/ad");
        third.FinishLoading();
        ads.ShowAd({Owner::Process(), [](bool) {}}, Type, reported);
        third.Close(AdResult::Finished);
        // Called for its two frames; the list it returns is empty, as this advert's answer goes to
        // the lambda that ignores it.
        Answers();
        player.WaitUntil([&] { return !codes.empty(); });
    };

    watchFailing();
    EXPECT_THAT(std::exchange(codes, {}), ElementsAre(ResponseCode::None));
    ads.ReportAgain(Type, reported);
    player.WaitUntil([&] { return !codes.empty(); });
    EXPECT_THAT(std::exchange(codes, {}), ElementsAre(ResponseCode::Success));
    auto reports = peer.RequestsFor("/player/ad");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].body, reports[0].body);

    ads.ReportAgain(Type, reported);
    // No frame runs between the call and the check, so with nothing kept the callback is answered
    // at once.
    EXPECT_THAT(std::exchange(codes, {}), ElementsAre(ResponseCode::None)) << "it was taken: nothing is kept";
    watchFailing();
    codes.clear();
    Session::Get().signIn.Renew();
    ads.ReportAgain(Type, reported);
    EXPECT_THAT(codes, ElementsAre(ResponseCode::None)) << "a report left by a player who signed out";
    RunFor(1);
    // Two failed sendings and one that arrived make three; the call after Renew added none, even
    // with a second to do so.
    EXPECT_EQ(peer.RequestsFor("/player/ad").size(), 3u);
}

TEST_F(AdvertsTest, ASecondRequestTakesOverTheRunningAdvert)
{
    first.FinishLoading();
    second.FinishLoading();
    Show();
    // The second network is ready too, but the running advert is passed on instead: the earlier
    // caller hears no, and the later one gets the result when it closes.
    Show();
    EXPECT_THAT(second.showing, IsEmpty());
    EXPECT_THAT(Answers(), ElementsAre(false));
    first.Close(AdResult::Finished);
    EXPECT_THAT(Answers(), ElementsAre(true));
}

TEST_F(AdvertsTest, AFailedBackgroundLoadHandsNothingOverAndIsTriedAgain)
{
    Show();
    Answers();
    second.FinishLoading();
    first.FailLoading();
    EXPECT_THAT(second.showing, IsEmpty());

    Show();
    EXPECT_EQ(second.showing, "Lobby");
    // The load that failed has been asked for again.
    EXPECT_FALSE(first.loading.empty());
}

TEST_F(AdvertsTest, TheSecondNetworkOpensTheBattlesPlacementOnceItConnects)
{
    second.FinishLoading();
    StandInScene::Open(*this, ISceneController::Kind::Game);
    second.connected = false;
    TapjoyManager::Instance().InitGame();
    // The lobby's placement was loaded above, so readiness here must not count it in a battle.
    EXPECT_FALSE(ads.IsReady());

    second.connected = true;
    // Setting the flag tells nobody; the listener has to be called for the waiting placement to be
    // loaded.
    second.listener.connected();
    second.FinishLoading();
    Show();
    EXPECT_EQ(second.showing, "Ingame");
}

} // namespace
} // namespace ox
