#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

#include <string>
#include <vector>

// The outlines of dialogues, achievements, further ranking windows and reward rows. Nothing fills or shows them yet.
namespace ox
{

class ImageTextPair;

enum class DialogueSelectionType
{
};

/// An answer that the player could give.
struct DialogueSelection
{
    int idx = 0;
    std::string content;
    DialogueSelectionType type{};
    int cost = 0;
};

struct NpcDialogueInfo
{
    std::string name;
    std::string content;
    std::vector<DialogueSelection> selections;
    bool success = false;
};

class NpcDialoguePanel : public Component
{
};

/// The row of one answer.
class NpcDialogueSelectionItem : public Component
{
public:
    Ref<Text> content;
    /// Shown for an answer that costs or pays something.
    Ref<Node> costBox;
    Ref<Text> costText;

    int idx() const { return _idx; }

    void Set(int idx, const DialogueSelection& selection);
    void OnClick() {}

private:
    int _idx = 0;
};

class AchievementToast : public Component
{
public:
    Ref<Image> iconImage;
    Ref<Text> nameText;

    void Show() {}
};

class RankingPanel : public Component
{
};

class RankingRegisterPanel : public Component
{
};

class RewardItem : public Component
{
public:
    Ref<ImageTextPair> pair;
};

} // namespace ox
