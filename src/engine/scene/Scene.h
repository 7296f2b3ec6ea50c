#pragma once

#include "engine/core/Callback.h"

#include <functional>
#include <string>

namespace ox
{

class Component;
class Node;

/// The tree of nodes that is running, and the loading of the next one.
class Scene
{
public:
    /// Replaces the scene by content/Scenes/<name>.xml at the end of the frame. The old one is torn down first.
    static void Load(std::string name);
    /// Tells that the scene is to be loaded in so many seconds, at the end of a fade, so that it makes ready ahead what
    /// its first frame will show. Nothing more comes of it if the scene never loads.
    static void Announce(const std::string& name, float seconds);
    /// How a scene makes ready what it shows first, when it is announced, given the seconds until it loads: one for
    /// each scene, the last given.
    using Herald = std::function<void(float seconds)>;
    static void SetHerald(const std::string& name, Herald herald);
    /// Empty before the first load.
    static const std::string& name();
    /// Holds the nodes at the top of the scene; it is nobody's `parent()`.
    static Node& root();
    /// Moves a node to the top of the scene and keeps it through scene loads.
    static void KeepAcrossLoads(Node& node);

    /// Emitted each frame after finished waits and before tweens: the place of a timer service.
    static Signal<>& timerStep();

    // The frame loop's side, in the order of a frame.
    static void NotifyFocus(bool focused);
    static void RunUpdates();
    /// True when it destroyed nodes or loaded a scene.
    static bool FinishFrame();
    static void TearDown();

private:
    friend class Component;
    friend class Node;

    static std::size_t AddRunning(Component& component);
    static void RemoveRunning(std::size_t index);
    static void DestroyLater(Node& node);
    static void DestroyPending();
    static void NotifyDestroyed(const Node& node);
    static void DestroyAllButKept();
    static void StartPending();
    static void RunStep(void (Component::*step)());
    static void CompactRunning();
    static void LoadPending();
};

} // namespace ox
