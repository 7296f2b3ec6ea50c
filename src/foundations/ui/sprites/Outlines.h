#pragma once

#include "engine/graphics/SpriteRenderer.h"

#include <vector>

namespace ox
{

/// Keeps an outline on a unit's sprite for as long as it is enabled.
class SpriteOutline : public Component
{
public:
    Color color;
    /// Unless given: the first active sprite on or below its node that is not a shadow.
    Ref<SpriteRenderer> spriteRenderer;
    /// In place of that, the sprites of a figure that is made of several. One line runs round them all.
    std::vector<Ref<SpriteRenderer>> parts;

    void Set(bool set, Color outlineColor = {});

    void Bind(Binder& bind) override;

protected:
    void Update() override { Write(true); }

private:
    void Write(bool outlined);
    void OutlineParts(std::optional<Color> outline);

    /// By part: a copy of it that lies behind the whole figure, and carries the line.
    std::vector<Ref<SpriteRenderer>> _backings;
};

/// An outline made of white copies of the sprite on its node, shifted around it.
class FoolSpriteOutline : public Component
{
public:
    int width = 1;
    /// Eight copies instead of four.
    bool betterOutline = true;

    void MakeOutline();
    void RemoveOutline();
    void ShowOutline(bool show);
    /// For a sprite that has changed. The new copies show if the old ones did.
    void ReloadOutline();
    void ChangeWidth(int newWidth);

    void Bind(Binder& bind) override;

private:
    std::vector<Ref<Node>> _outlines;
};

/// Outlines the text on its node for as long as it is enabled.
class ZorvOutline : public Component
{
public:
    Color effectColor = Color::Black();
    /// The larger of the two is the outline's width.
    Vec2 effectDistance{1};

    void Bind(Binder& bind) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ox
