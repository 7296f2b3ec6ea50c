#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// A layer of the picture: everything below it draws in tree order. Canvases and world sprites share one scale of
/// sorting orders. A canvas within another is a layer of its own in the outer one's space, free of its masks, whenever
/// its sorting order is not 0.
class Canvas : public Component
{
public:
    enum class Space
    {
        /// Its node covers the screen.
        Screen,
        World,
    };

    Space space = Space::Screen;
    int sortingOrder = 0;

    /// Whether positions at this node are screen points, which the outermost canvas above it decides.
    static bool IsOnScreen(const Node& node);
    /// Makes the node of an outermost screen canvas cover the screen.
    void FitToScreen();

    void Bind(Binder& bind) override;

protected:
    void Awake() override { FitToScreen(); }
    void Update() override { FitToScreen(); }
};

/// Fades everything below it, sprites too, and can switch off its input. At alpha 0 it still catches taps.
class CanvasGroup : public Component
{
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Bind(Binder& bind) override;
};

/// Clips what lies below it, for drawing and for the pointer, to its node's rectangle.
class Mask : public Component
{
public:
    /// Whether an image on the same node is drawn.
    bool showMaskGraphic = true;

    void Bind(Binder& bind) override;
};

/// Fits its node to the screen's safe area.
class SafeArea : public Component
{
protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

} // namespace ox
