#pragma once

#include <QtGlobal>

#include "shell/Records.h"
#include "shell/Window.h"

struct NaturesControls {
    explicit NaturesControls(QWidget* form) : f(form) {}
    QWidget* f;
    shell::Label lblTitle{f, "lblTitle", "Select a Pokémon nature to see its information", {120, 240, 5175, 255}};
    shell::CommandButton cmdExit{f, "cmdExit", "Back to navigation", {3960, 600, 1335, 615}};
    shell::ComboBox cboNature{f, "cboNature", {120, 720, 1935, 360}, shell::ComboBox::InOrderAdded};
    shell::Label lblName{f, "lblName", "", {1320, 1320, 2415, 375}, {.border = true}};
    shell::Label lbl2{f, "lbl2", "Favourite Pokéblock", {120, 1800, 2415, 375}, {.border = true}};
    shell::Label lbl4{f, "lbl4", "Most hated Pokéblock", {2760, 1800, 2535, 375}, {.border = true}};
    shell::Label lblPP{f, "lblPP", "", {120, 2280, 2415, 375}, {.border = true}};
    shell::Label lblNP{f, "lblNP", "", {2760, 2280, 2535, 375}, {.border = true}};
    shell::Label Label1{f, "Label1", "Easy Stat to raise", {120, 2760, 2415, 375}, {.border = true}};
    shell::Label Label3{f, "Label3", "Hard Stat to raise", {2760, 2760, 2535, 375}, {.border = true}};
    shell::Label lblPS{f, "lblPS", "", {120, 3240, 2415, 375}, {.border = true}};
    shell::Label lblNS{f, "lblNS", "", {2760, 3240, 2535, 375}, {.border = true}};
    shell::Label Label2{f,
                        "Label2",
                        "Move Tendancies for Battle Palace                      "
                        "2 = Favourtite, 0 = Basic, -2 = Least Favourite",
                        {120, 3720, 5175, 495},
                        {.align = shell::Align::Centre}};
    shell::Label Label9{f, "Label9", "Attack", {120, 4440, 975, 375}, {.border = true}};
    shell::Label lblAttack{f, "lblAttack", "", {1200, 4440, 1335, 375}, {.border = true}};
    shell::Label Label5{f, "Label5", "Defence", {2760, 4440, 975, 375}, {.border = true}};
    shell::Label lblDefence{f, "lblDefence", "", {3840, 4440, 1335, 375}, {.border = true}};
    shell::Label Label7{f, "Label7", "Support", {120, 4920, 975, 375}, {.border = true}};
    shell::Label lblSupport{f, "lblSupport", "", {1200, 4920, 1335, 375}, {.border = true}};
    shell::Label Label11{f, "Label11", "Change", {2760, 4920, 975, 375}, {.border = true}};
    shell::Label lblChange{f, "lblChange", "", {3840, 4920, 1335, 375}, {.border = true}};
};

// A nature's liked and disliked flavours, easy and hard stats and Battle Palace tendencies.
class frmNatures : public shell::WindowWith<NaturesControls> {
public:
    explicit frmNatures();

    void Nature();
    void Check();

protected:
    void CreateControls(QWidget* form) override;
    void Load() override;

private:
    void cboNature_Click();

    RecordTable NatureTable;
    // What Nature found, kept for Check; a close by the title bar does not reset it.
    qint16 LikedFlavour = 0;
    qint16 DislikedFlavour = 0;
    qint16 PalaceAttack = 0;
    qint16 PalaceDefence = 0;
    qint16 PalaceSupport = 0;
    QString PalaceChange;
};
