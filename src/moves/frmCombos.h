#pragma once

#include "shell/Window.h"

struct CombosControls {
    explicit CombosControls(QWidget* form) : f(form) {}
    QWidget* f;
    shell::Label lblCombo{f,
                          "lblCombo",
                          "In a Pokémon contest it is possible to use two moves in combination over two rounds to "
                          "gain extra appeal points. The move used first is known as the Combo Standby move. Using it "
                          "is a sign that a combo might follow. The second move is known as the Target Move, and it "
                          "completes the combo in the second round. When a combo succeeds, the Pokémon earns twice "
                          "the appeal points it would normally get.",
                          {360, 240, 5535, 1695},
                          {.border = true, .font = {8.25, true}}};
    shell::ComboBox cboStandby{f, "cboStandby", {360, 2160, 3255, 360}, shell::ComboBox::Sorted};
    shell::Label lblStandby{f, "lblStandby", "", {360, 2640, 3255, 375}, {.border = true, .font = {12, true}}};
    shell::CommandButton cmdExit{f, "cmdExit", "Back to Contest MoveDex", {4440, 2640, 1455, 735}};
    shell::Label Label2{f, "Label2", "Target Moves:-", {360, 3120, 2175, 375}, {.border = true, .font = {12, true}}};
    shell::Label lblTarget{f, "lblTarget", "", {360, 3600, 5535, 1695}, {.border = true, .font = {12, true}}};
};

// The standby moves of the contest combos and the moves that complete each.
class frmCombos : public shell::WindowWith<CombosControls> {
public:
    frmCombos();

    void Combo();
    void Display();

protected:
    void CreateControls(QWidget* form) override;
    void Load() override;

private:
    void cboStandby_Click();

    // Kept when the window is closed; Load does not set it.
    QString TargetText;
};
