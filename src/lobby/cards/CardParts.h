#pragma once

#include "engine/graphics/Image.h"

#include <vector>

namespace ox
{

class ConditionalImage;
class Gauge;
class ResourceUnit;
struct CardData;

/// What every view of a hero card draws alike.
namespace CardParts
{

/// The values of the switch that gives an experience gauge its look.
enum GaugeLook
{
    Collecting,
    Ready,
};

bool IsMaxLevel(const CardData& card);
/// It has the experience for its next level, whatever that costs.
bool IsReady(const CardData& card);

/// At the picture's own size; grey for a hero that the player does not own.
void ShowPortrait(Image& image, const ResourceUnit& resUnit, bool own = true);
/// Has the gauge read "3/8", or say that the level is the highest.
void LabelExp(Gauge& gauge);
/// At the highest level the gauge reads its label for a maximum of 0 on an empty bar, and keeps its look.
void ShowExp(Gauge& gauge, ConditionalImage& look, const CardData& card, bool force);
/// Replaces `icons` by a copy of `original` for each synergy of the current deck that the hero takes part in.
void ShowSynergies(std::vector<Ref<Image>>& icons, Image& original, const ResourceUnit* resUnit);

} // namespace CardParts

} // namespace ox
