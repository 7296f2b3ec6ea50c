/*
 * Writes one row of a ranking, with its medal, and colours the player's own row apart from the
 * rest.
 */
#include "services/ranking/RankingItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Colors.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/TextFormats.h"

namespace ox
{
namespace
{

constexpr Color OwnColor{1, 0.78f, 0.2f};

} // namespace

void RankingItem::Set(int num, std::string name, int score, bool my)
{
    // Below 0 the score is ignored in favour of the NoRecord text, while the name is still shown.
    numText->text = num < 0 ? "-" : Format(L("RankFormat"), num);
    nameText->text = std::move(name);
    scoreText->text = num < 0 ? L("NoRecord") : Utility::ToMoneyNum(score);
    medal->SetValue(num);

    // White is set explicitly too, or a row filled again for someone else would keep the player's
    // colour.
    for (const Ref<Text>& text : {numText, nameText, scoreText})
        text->color = my ? OwnColor : Colors::white;
}

void RankingItem::Bind(Binder& bind)
{
    bind.Field("numText", numText);
    bind.Field("nameText", nameText);
    bind.Field("scoreText", scoreText);
    bind.Field("medal", medal);
}

} // namespace ox
