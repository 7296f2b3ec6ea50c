/*
 * Draws outlines in three ways. `SpriteOutline` writes its line again in every update, either to
 * one renderer or to backing copies of several parts. `FoolSpriteOutline` keeps a set of shifted
 * child copies that is made on demand and then shown, hidden or moved. `ZorvOutline` sets the
 * outline of a text when enabled and takes its width away when disabled.
 */
#include "foundations/ui/sprites/Outlines.h"

#include "engine/core/Format.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "foundations/ui/sprites/Silhouette.h"

#include <algorithm>
#include <array>

namespace ox
{

namespace
{

// A positive depth lies further back.
constexpr float JustBehind = 0.01f;
/// Less than lies between two figures that stand side by side.
constexpr float BehindFigure = 0.002f;
/// The four sides, then the four corners.
constexpr std::array<Vec2, 8> Directions{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// Passes over renderers without a picture and those whose picture has "shadow" in its name, in
// upper or lower case. Null when nothing is left.
SpriteRenderer* FindBody(const Node& unit)
{
    for (SpriteRenderer* renderer : unit.GetAllInChildren<SpriteRenderer>())
        if (renderer->sprite && ToLower(renderer->sprite.name()).find("shadow") == std::string::npos)
            return renderer;
    return nullptr;
}

} // namespace

void SpriteOutline::Set(bool set, Color outlineColor)
{
    if (set)
        color = outlineColor;
    // Written here so that the change shows at once. Disabling then stops `Update`, which would
    // put the line back.
    Write(set);
    SetEnabled(set);
}

void SpriteOutline::Write(bool outlined)
{
    const auto outline = outlined ? std::optional(color) : std::nullopt;
    if (!parts.empty())
    {
        OutlineParts(outline);
        return;
    }
    // The search is repeated on later calls until it finds a body, which is then kept.
    if (!spriteRenderer)
        spriteRenderer = FindBody(node());
    if (spriteRenderer)
        spriteRenderer->outline = outline;
}

void SpriteOutline::OutlineParts(std::optional<Color> outline)
{
    // Backings are made when a line is first wanted. Backing i belongs to part i, so the order of
    // `parts` has to stay as it was.
    while (outline && _backings.size() < parts.size())
        _backings.push_back(&MakeSilhouette(*parts[_backings.size()], "Backing", BehindFigure));

    for (std::size_t i = 0; i < _backings.size(); ++i)
    {
        SpriteRenderer& backing = *_backings[i];
        backing.SetActive(outline.has_value());
        backing.outline = outline;
        // The silhouette is drawn wholly in its flash colour, so the backing matches its line.
        backing.flashColor = color;
        // Copied on each call, so that the backing follows a part that is animated or fading.
        backing.sprite = parts[i]->sprite;
        backing.color.a = parts[i]->color.a;
    }
}

void SpriteOutline::Bind(Binder& bind)
{
    bind.Field("color", color);
    bind.Optional("spriteRenderer", spriteRenderer);
    bind.Field("parts", parts);
}

void FoolSpriteOutline::MakeOutline()
{
    // Calling this again replaces the copies instead of piling up more.
    RemoveOutline();
    const auto* original = node().Get<SpriteRenderer>();
    if (!original)
        return;

    // The sides come first in `Directions`, so four copies cover just those.
    while (_outlines.size() < (betterOutline ? Directions.size() : Directions.size() / 2))
        _outlines.push_back(&MakeSilhouette(*original, "Outline", JustBehind).node());
    ChangeWidth(width);
}

void FoolSpriteOutline::RemoveOutline()
{
    // Goes by name, not by `_outlines`, so direct children called "Outline" that are not in the
    // list go too.
    for (Node* child : node().children())
        if (child->name == "Outline")
            child->Destroy();
    _outlines.clear();
}

void FoolSpriteOutline::ShowOutline(bool show)
{
    if (show && _outlines.empty())
        MakeOutline();
    for (const Ref<Node>& copy : _outlines)
        copy->SetActive(show);
}

void FoolSpriteOutline::ReloadOutline()
{
    // Has to be read before `MakeOutline` replaces the copies. The first one stands for the rest.
    const bool wasShown = !_outlines.empty() && _outlines.front()->IsActiveInHierarchy();
    MakeOutline();
    ShowOutline(wasShown);
}

void FoolSpriteOutline::ChangeWidth(int newWidth)
{
    width = newWidth;
    // A width of 2 puts the copy for {-1, 1} at (-2, 2).
    for (std::size_t i = 0; i < _outlines.size(); ++i)
        _outlines[i]->anchoredPosition = Directions[i] * static_cast<float>(width);
}

void FoolSpriteOutline::Bind(Binder& bind)
{
    bind.Field("width", width);
    bind.Field("betterOutline", betterOutline);
    bind.Handler("MakeOutline", &FoolSpriteOutline::MakeOutline);
    bind.Handler("RemoveOutline", &FoolSpriteOutline::RemoveOutline);
    bind.Handler("ShowOutline", &FoolSpriteOutline::ShowOutline);
    bind.Handler("ReloadOutline", &FoolSpriteOutline::ReloadOutline);
    bind.Handler("ChangeWidth", &FoolSpriteOutline::ChangeWidth);
}

void ZorvOutline::OnEnable()
{
    if (auto* text = node().Get<Text>())
    {
        text->outlineColor = effectColor;
        // Signs do not matter: (1, -3) gives a width of 3.
        text->outlineWidth = std::max(std::fabs(effectDistance.x), std::fabs(effectDistance.y));
    }
}

void ZorvOutline::OnDisable()
{
    if (auto* text = node().Get<Text>())
        text->outlineWidth = 0;
}

void ZorvOutline::Bind(Binder& bind)
{
    bind.Field("effectColor", effectColor);
    bind.Field("effectDistance", effectDistance);
}

} // namespace ox
