#pragma once

#include <array>

#include "shell/Records.h"
#include "shell/Window.h"

class frmBreedingRules;

struct BreedingControls {
    explicit BreedingControls(QWidget* form) : f(form) {}
    QWidget* f;
    shell::Label lblGroup1{
        f, "lblGroup1", "Select a group to see pokémon in that group", {360, 240, 2415, 495}, {.font = {9.75, false}}};
    std::array<shell::ComboBox, 2> cboGroups{
        shell::ComboBox{
            f, shell::ArrayName("cboGroups", 0).constData(), {240, 960, 2655, 360}, shell::ComboBox::InOrderAdded},
        shell::ComboBox{
            f, shell::ArrayName("cboGroups", 1).constData(), {240, 3000, 2655, 360}, shell::ComboBox::InOrderAdded}};
    shell::Label Label1{
        f, "Label1", "Select a group to see pokémon in that group", {360, 2280, 2415, 495}, {.font = {9.75, false}}};
    shell::CommandButton cmdCompare{
        f, "cmdCompare", "Show pokémon which appear in both groups selected", {240, 3480, 2535, 975}};
    shell::CommandButton cmdBreedingRules{f, "cmdBreedingRules", "Breeding Rules", {240, 4560, 2535, 855}, {12}};
    std::array<shell::ListBox, 2> lstPokemon{
        shell::ListBox{f, shell::ArrayName("lstPokémon", 0).constData(), {3120, 120, 5535, 1740}, 3, {9.75, false}},
        shell::ListBox{f, shell::ArrayName("lstPokémon", 1).constData(), {3120, 2160, 5535, 1740}, 3, {9.75, false}}};
    // 3000 wide instead of 2655, into the free space on its right, so that "Colosseum Obtainables" shows whole.
    shell::ComboBox cboGame{f, "cboGame", {3120, 4440, 3000, 360}, shell::ComboBox::InOrderAdded};
    shell::Label lblGamePokemon{f, "lblGamePokémon", "", {2880, 4800, 3135, 615}, {.font = {8.25, false}}};
    // Hidden holders of the chosen EggGroup of each list, in the toolkit's own font.
    static constexpr shell::LabelStyle Holder{.font = shell::ToolkitFont, .visible = false};
    std::array<shell::Label, 2> txtGroup{
        shell::Label{f, shell::ArrayName("txtGroup", 0).constData(), "", {5880, 4320, 1215, 375}, Holder},
        shell::Label{f, shell::ArrayName("txtGroup", 1).constData(), "", {5880, 4320, 1215, 375}, Holder}};
    shell::CommandButton cmdExit{f, "cmdExit", "Back to navigation", {7440, 4680, 1335, 615}};
};

// The Pokémon of two egg groups side by side, each narrowed to a game, and those in both.
class frmBreeding : public shell::WindowWith<BreedingControls> {
public:
    explicit frmBreeding(frmBreedingRules& breedingRules);

    void SearchGroups(int Index);

protected:
    void CreateControls(QWidget* form) override;
    void Load() override;

private:
    void cboGroups_Click(int Index);
    void cboGame_Click();
    void cmdCompare_Click();

    frmBreedingRules& breedingRules_;
    RecordTable GroupTable{QLatin1Char(' ')};
    int Loaded = 0;
};
