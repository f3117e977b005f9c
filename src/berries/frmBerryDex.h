#pragma once

#include "shell/Records.h"
#include "shell/Window.h"

class frmPokéblock;

struct BerryDexControls {
    explicit BerryDexControls(QWidget* form) : f(form) {}
    QWidget* f;
    shell::ComboBox cboBerrys{f, "cboBerrys", {360, 240, 2295, 360}, shell::ComboBox::InOrderAdded};
    shell::CommandButton cmdPokeblock{
        f, "cmdPokéblock", "Go to this berry's Pokéblock information", {2760, 120, 3255, 615}};
    shell::Label lblName{f, "lblName", "", {360, 840, 2295, 375}, {.border = true}};
    shell::Label BerryPowder{f, "BerryPowder", "Max Berry Powder", {2760, 840, 2055, 375}, {.border = true}};
    shell::Label lblBerryPowder{f, "lblBerryPowder", "", {4920, 840, 1335, 375}, {.border = true}};
    shell::Label lblSize1{f, "lblSize1", "Size", {360, 1320, 855, 375}, {.border = true}};
    shell::Label lblSize{f, "lblSize", "", {1320, 1320, 1335, 375}, {.border = true}};
    shell::Label GrowthTime{f, "GrowthTime", "Growth Time", {2760, 1320, 2055, 375}, {.border = true}};
    shell::Label lblGrowthTime{f, "lblGrowthTime", "", {4920, 1320, 1335, 375}, {.border = true}};
    shell::Label lblFirm1{f, "lblFirm1", "Firm", {360, 1800, 855, 375}, {.border = true}};
    shell::Label lblFirm{f, "lblFirm", "", {1320, 1800, 1335, 375}, {.border = true}};
    shell::Label Label6{f, "Label6", "Harvest", {2760, 1800, 2055, 375}, {.border = true}};
    shell::Label lblHarvest{f, "lblHarvest", "", {4920, 1800, 1335, 375}, {.border = true}};
    shell::Label lblTaste1{f, "lblTaste1", "Taste", {360, 2280, 855, 375}, {.border = true}};
    shell::Label lblTaste{f, "lblTaste", "", {1320, 2280, 4935, 375}, {.border = true}};
    shell::Label lblLocation1{f, "lblLocation1", "RSE Location", {360, 2880, 1455, 855}, {.border = true}};
    shell::Label lblLocation{f, "lblLocation", "", {1920, 2880, 4455, 1095}, {.border = true}};
    shell::Label lblDescription1{f, "lblDescription1", "FR/LG location", {360, 4200, 1455, 855}, {.border = true}};
    shell::Label lblObtained{f, "lblObtained", "", {1920, 4200, 4455, 1095}, {.border = true}};
    shell::Label lblEffect1{f, "lblEffect1", "Effect", {360, 5520, 1455, 375}, {.border = true}};
    shell::Label lblEffect{f, "lblEffect", "", {1920, 5520, 4455, 975}, {.border = true}};
    shell::CommandButton cmdExit{f, "cmdExit", "Back to navigation", {360, 6000, 1335, 615}};
};

// The facts of one of the 43 berries, chosen in a list.
class frmBerryDex : public shell::WindowWith<BerryDexControls> {
public:
    explicit frmBerryDex(frmPokéblock& pokeblock);

    void Add();
    void Berry();
    // This window's own key for a berry number, or the empty text when there is no such berry.
    static QString BerryKey(int number);

protected:
    void CreateControls(QWidget* form) override;
    void Load() override;

private:
    void cboBerrys_Click();
    void cmdPokeblock_Click();

    frmPokéblock& pokeblock_;
    RecordTable BerryTable;
};
