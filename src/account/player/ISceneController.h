#pragma once

namespace ox
{

class Popup;

/// What the account needs of whichever scene is running. A scene's controller makes itself
/// `GameManager::currentScene` when it is created.
class ISceneController
{
public:
    enum class Kind
    {
        Login,
        Lobby,
        Game,
    };

    virtual Kind kind() const = 0;
    /// The scene's message box.
    virtual Popup* GetPopup() const = 0;
    /// Fades the loading overlay in or out.
    virtual void ShowLoading(bool shown) = 0;

    // Only the lobby has these to redraw.
    virtual void ReloadPostBadge() {}
    virtual void ReloadMissionBadge() {}
    virtual void ReloadCardInfo() {}
    /// The building screen shows levels that the server may not hold yet, and that go out with its next save.
    virtual bool HasUnsavedBuildingLevels() const { return false; }

protected:
    ~ISceneController() = default;
};

namespace SceneName
{
inline constexpr const char* Logo = "Scene_Logo";
inline constexpr const char* Login = "Scene_Login";
inline constexpr const char* Lobby = "Scene_Lobby";
inline constexpr const char* Game = "Scene_Game";
} // namespace SceneName

} // namespace ox
