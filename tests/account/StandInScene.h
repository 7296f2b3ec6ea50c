#pragma once

#include "foundations/ui/windows/Popup.h"
#include "support/game/GameFixture.h"

namespace ox
{

/// The least that a scene's controller does: it has a message box, and notes what else it is asked for.
class StandInScene : public Component, public ISceneController
{
public:
    /// Makes one the current scene.
    static StandInScene& Open(GameFixture& fixture, Kind kind)
    {
        Node& canvas = fixture.BuildOnCanvas(R"(<Use template="MessageBox" name="Popup"/>)");
        auto& scene = canvas.Add<StandInScene>();
        scene._kind = kind;
        GameManager::Get().currentScene = &scene;
        return scene;
    }

    Kind kind() const override { return _kind; }
    Popup* GetPopup() const override { return node().GetInChildren<Popup>(true); }
    void ShowLoading(bool shown) override { loading = shown; }
    void ReloadPostBadge() override { reloads.push_back("posts"); }
    void ReloadMissionBadge() override { reloads.push_back("missions"); }
    void ReloadCardInfo() override { reloads.push_back("card"); }

    /// Empty while the box is closed.
    std::string message() const { return GetPopup()->IsActive() ? GetPopup()->contentText->text : ""; }

    bool loading = false;
    std::vector<std::string> reloads;

private:
    Kind _kind{};
};

} // namespace ox
