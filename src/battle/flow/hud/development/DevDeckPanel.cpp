/*
 * Edits the hero pool and the card levels while a run is going on. `Show` fills the controls from
 * the run with `_setted` off, so that the handlers ignore the panel's own writes. Afterwards
 * `OnChanged` reads all rows back, `OnGlobalLevelSet` spreads one level over the cards, and both
 * refresh the player's units.
 */
#include "battle/flow/hud/development/DevDeckPanel.h"

#include "account/player/GameManager.h"
#include "battle/flow/Scene_Game.h"
#include "battle/units/GameUnit.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "foundations/common/text/TextFormats.h"

namespace ox
{

namespace
{

int LevelIn(const InputField& field)
{
    // A number above `UnitMaxLv` becomes `UnitMaxLv`, and a negative one becomes 0.
    return Clamp(Utility::ToInt(field.text()), 0, Constants::UnitMaxLv);
}

void ApplyCardLevels()
{
    for (const Ref<GameUnit>& unit : Scene_Game::Instance->GetAllPlayerUnits())
    {
        unit->ReloadCardLevel();
        // The level stays the same; the unit goes through `SetLevel` again because its card level
        // has just been reloaded.
        unit->SetLevel(unit->level());
    }
}

} // namespace

void DevDeckPanel::Init()
{
    // `Show` calls this each time, and a second pass would append another set of lists.
    if (!_lists.empty())
        return;

    for (const Ref<Dropdown>& dropdown : dropdowns)
    {
        DevList& list = _lists.emplace_back();
        list.dropdown = dropdown;
        list.Fill(ResourceUnit::GetAll(), DevList::Label::IdAndName);
    }
}

void DevDeckPanel::Show()
{
    if (!Constants::DEVELOPMENT_MODE())
        return;

    SetActive(true);
    _setted = false;
    Init();
    for (std::size_t i = 0; i < _lists.size(); ++i)
    {
        const int id = Scene_Game::Instance->heroPool().at(i);
        const std::shared_ptr<CardData> card = GameManager::Get().GetCard(id);
        _lists[i].Select(id);
        // A hero without a card is shown at level 1.
        levels.at(i)->SetText(ToString(card ? card->level : 1));
    }
    _setted = true;
}

void DevDeckPanel::OnChanged()
{
    if (!_setted)
        return;

    Scene_Game::Deck pool{};
    for (std::size_t i = 0; i < pool.size(); ++i)
    {
        // Each slot is written, not just the changed one. A newly chosen hero therefore gets the
        // level that stands in its row.
        pool[i] = _lists.at(i).selectedId();
        GameManager::Get().CardLevelDevSet(pool[i], LevelIn(*levels.at(i)));
    }
    ApplyCardLevels();
    Scene_Game::Instance->SetHeroPool(pool);
}

void DevDeckPanel::OnGlobalLevelSet()
{
    if (!_setted)
        return;

    for (const Ref<InputField>& field : levels)
        field->SetText(globalLevel->text());
    for (const int id : ResourceUnit::GetAllID())
        GameManager::Get().CardLevelDevSet(id, LevelIn(*globalLevel));
    ApplyCardLevels();
}

void DevDeckPanel::Bind(Binder& bind)
{
    bind.Field("dropdowns", dropdowns);
    bind.Field("levels", levels);
    bind.Field("globalLevel", globalLevel);
    bind.Handler("OnChanged", &DevDeckPanel::OnChanged);
    bind.Handler("OnGlobalLevelSet", &DevDeckPanel::OnGlobalLevelSet);
    bind.Handler("Close", &DevDeckPanel::Close);
}

} // namespace ox
