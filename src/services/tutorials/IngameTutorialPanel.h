#pragma once

#include "battle/flow/IBattleTutorial.h"
#include "services/tutorials/TutorialPanel.h"

#include <deque>

namespace ox
{

class GameUnit;

/// The tutorial of a player's first run. It locks most of the battle's controls, and gives one lesson a stage.
///
/// The player may stray from what a page asks: put other heroes on the field, sell the wrong one. So a page that
/// waits for a result also goes on once no move can bring that result about.
class IngameTutorialPanel : public TutorialPanel, public IBattleTutorial
{
public:
    /// By stage. The fourth is meant to be lost once, and has a script for each try.
    Pages steps1;
    Pages steps2;
    Pages steps3;
    Pages steps4_1;
    Pages steps4_2;
    Pages steps5;
    /// What the purchases bring, in order. The last one repeats.
    std::deque<int> heroQueue{10010, 10000, 10040, 10030, 10030, 10060, 10030, 10030, 10010, 10000};

    void StartTutorial() override;
    int GetHero() override;
    bool IsShown() const override { return isTeaching(); }
    bool BlocksInput() const override { return blockLaycast(); }

    /// Ends the lesson, and gives the camera, the pieces and the start button back.
    void Hide();

    static void SetTouchCamera(bool set);
    static void SetFieldTouch(bool set);
    static void SetStartButton(bool set);
    static void SetUnitSell(bool set);
    /// Leaves the pause button that offers to skip, and hides the damage meter until its lesson.
    static void SetTutorialUI();

    void Bind(Binder& bind) override;

private:
    // The scripts: IngameTutorialScripts.cpp.

    void TeachFirstBattle();
    void TeachPlacing();
    void TeachScouting();
    void TeachItemsAndMerging();
    void TeachSelling();
    void TeachSkills();
    void TeachItemFusion();
    void TeachDamageMeter();

    /// The heroes, the enemies and the items on the board, but not the one in the player's hand.
    static std::vector<Ref<Node>> BoardPieces();
    void ShowSkillOf(GameUnit& hero);
    void HandOverItem();

    /// The run's gold when the player was asked to sell a hero.
    int _goldBeforeSale = 0;
};

} // namespace ox
