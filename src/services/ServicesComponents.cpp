/*
 * Registers the component classes of the service windows and tutorials, each under a fixed text
 * name. The one public function runs three private ones, which split the list by subject and do
 * not depend on each other.
 */
#include "services/ServicesComponents.h"

#include "engine/scene/Components.h"
#include "services/elite/EliteItem.h"
#include "services/elite/ElitePanel.h"
#include "services/experience/SelectExpItem.h"
#include "services/experience/SelectExpPanel.h"
#include "services/missions/DailyMissionListItem.h"
#include "services/missions/MissionListItem.h"
#include "services/missions/MissionPanel.h"
#include "services/post/PostBoxPanel.h"
#include "services/post/PostListItem.h"
#include "services/profile/ProfilePanel.h"
#include "services/ranking/RankingItem.h"
#include "services/ranking/RankingTab.h"
#include "services/settings/NicknameChangePopup.h"
#include "services/settings/SettingsPanel.h"
#include "services/synergies/SynergyPanel.h"
#include "services/tutorials/IngameTutorialPanel.h"
#include "services/tutorials/OpeningScenePanel.h"
#include "services/tutorials/OutgameTutorialPanel.h"
#include "services/tutorials/TutorialHand.h"

namespace ox
{

namespace
{

using Components::Register;

// The text is the name that scene files use, so a class can be renamed without touching them as
// long as its text stays.
void RegisterSetUp()
{
    Register<ElitePanel>("ElitePanel");
    Register<EliteItem>("EliteItem");
    Register<SynergyPanel>("SynergyPanel");
    Register<SynergyItem>("SynergyItem");
    Register<SynergyInfoPanel>("SynergyInfoPanel");
    Register<SelectExpPanel>("SelectExpPanel");
    Register<SelectExpItem>("SelectExpItem");
}

// A window and its list rows are registered separately; a new kind of row needs its own line here.
void RegisterWindows()
{
    Register<MissionPanel>("MissionPanel");
    Register<DailyMissionListItem>("DailyMissionListItem");
    Register<ProfilePanel>("ProfilePanel");
    Register<MissionListItem>("MissionListItem");
    Register<PostBoxPanel>("PostBoxPanel");
    Register<PostListItem>("PostListItem");
    Register<RankingTab>("RankingTab");
    Register<RankingItem>("RankingItem");
    Register<SettingsPanel>("SettingsPanel");
    Register<NicknameChangePopup>("NicknameChangePopup");
}

// `TutorialStep` has no header of its own among the includes above; it comes in with one of the
// others.
void RegisterTutorials()
{
    Register<TutorialStep>("TutorialStep");
    Register<TutorialHand>("TutorialHand");
    Register<IngameTutorialPanel>("IngameTutorialPanel");
    Register<OutgameTutorialPanel>("OutgameTutorialPanel");
    Register<OpeningScenePanel>("OpeningScenePanel");
}

} // namespace

// Has to run before a scene that names one of these components is loaded.
void RegisterServicesComponents()
{
    RegisterSetUp();
    RegisterWindows();
    RegisterTutorials();
}

} // namespace ox
