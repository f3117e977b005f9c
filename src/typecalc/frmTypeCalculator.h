#pragma once

#include <array>

#include "shell/Window.h"

namespace typecalc {

// The 17 attacking types, in the order of the value labels and of every chart row.
inline constexpr int TypeCount = 17;
inline constexpr const char* TypeNames[TypeCount] = {"Normal", "Bug",      "Dragon", "Dark",  "Electric", "Fire",
                                                     "Flying", "Fighting", "Ground", "Ghost", "Grass",    "Ice",
                                                     "Poison", "Psychic",  "Rock",   "Steel", "Water"};

}  // namespace typecalc

struct TypeCalculatorControls {
    explicit TypeCalculatorControls(QWidget* form);
    QWidget* f;
    shell::Label lbl1Type{
        f, "lbl1Type", "Choose the defending Pokémon's first type", {240, 240, 2535, 495}, {.font = {9}}};
    shell::ComboBox cboType1{f, "cboType1", {600, 720, 2295, 360}, shell::ComboBox::Sorted};
    shell::Label Label1{
        f, "Label1", "Choose the defending Pokémon's second type if it has one", {240, 1080, 2535, 615}, {.font = {9}}};
    shell::ComboBox cboType2{f, "cboType2", {600, 1800, 2295, 360}, shell::ComboBox::Sorted};
    shell::CommandButton cmdCalculate{f, "cmdCalculate", "Calculate", {600, 2280, 1815, 375}};
    shell::CommandButton cmdExit{f, "cmdExit", "Back to navigation", {600, 4440, 1335, 615}};
    shell::Label lblType1{f, "lblType1", "", {3240, 1080, 735, 255}, {.font = shell::ToolkitFont, .visible = false}};
    shell::Label lblType2{f, "lblType2", "", {3240, 1440, 735, 255}, {.font = shell::ToolkitFont, .visible = false}};
    // Drawn 720 high instead of 495, down to the first row, so that its three lines in Verdana's stand-in show whole.
    shell::Label lblAttack{
        f, "lblAttack", "These type of Attacks have these attack bonuses against this Pokémon", {4560, 240, 3135, 720}};
    // One pair per attacking type, in TypeNames order: lblNormal with lblNormalBonus to lblWater with
    // lblWaterBonus, down the left column and then down the right one.
    std::array<shell::Label, typecalc::TypeCount> lblType;
    std::array<shell::Label, typecalc::TypeCount> lblBonus;
};

// How effective each attacking type is against a defender of one or two types.
class frmTypeCalculator : public shell::WindowWith<TypeCalculatorControls> {
public:
    explicit frmTypeCalculator();

    // A chart row: the bonus of each attacking type, in TypeNames order.
    using Bonuses = std::array<double, typecalc::TypeCount>;
    // The row of the defending type with exactly this name; null for any other text.
    static const Bonuses* FirstTypeTable(const QString& type);
    static const Bonuses* SecondTypeTable(const QString& type);

    void cboType1_Click();
    void cboType2_Click();
    void cmdCalculate_Click();

protected:
    void CreateControls(QWidget* form) override;
    void Load() override;
};
