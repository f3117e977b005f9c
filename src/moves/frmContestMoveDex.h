#pragma once

#include "moves/frmMoveDex.h"
#include "shell/Records.h"
#include "shell/Window.h"

class frmCombos;

struct ContestMoveDexControls {
    explicit ContestMoveDexControls(QWidget* form) : f(form) {}
    QWidget* f;
    using Order = shell::ComboBox::Order;
    shell::Label lblMoves{f, "lblMoves", "Select your search criteria", {240, 360, 5175, 255}, movedex::Centred};
    shell::CommandButton cmdExit{f, "cmdExit", "Back to navigation", {6000, 240, 1335, 615}};
    // The label reads "TYPE" although the list holds contest conditions.
    shell::Label lblT{f, "lblT", "TYPE", {240, 1080, 1695, 255}, movedex::Centred};
    shell::ComboBox cboType{f, "cboType", {2160, 1080, 1575, 360}, Order::InOrderAdded};
    shell::Label lblC{f, "lblC", "COUNTER POINTS", {3840, 1080, 1935, 255}, movedex::Centred};
    shell::ComboBox cboCounter{f, "cboCounter", {5760, 1080, 1575, 360}, Order::InOrderAdded};
    shell::Label lblA{f, "lblA", "APPEAL POINTS", {240, 1680, 1695, 255}, movedex::Centred};
    shell::ComboBox cboAppeal{f, "cboAppeal", {2160, 1680, 1575, 360}, Order::InOrderAdded};
    shell::Label lblAZ{f, "lblAZ", "Alphabetical", {3840, 1680, 1815, 255}, movedex::Centred};
    shell::ComboBox cboAZ{f, "cboAZ", {5760, 1680, 1575, 360}, Order::InOrderAdded};
    shell::CommandButton cmdFind{f, "cmdFind", "Find Move", {3000, 2160, 1695, 495}};
    shell::CommandButton cmdReset{f, "cmdReset", "Reset", {4800, 2160, 1695, 495}};
    shell::ComboBox cboMoves{f, "cboMoves", {120, 2280, 2655, 360}, Order::Sorted};
    shell::CommandButton cmdContestMoves{
        f, "cmdContestMoves", "Go to this move's battle information", {4800, 2760, 2535, 495}};
    shell::Label lblMove{f, "lblMove", "", {120, 2880, 2655, 375}, {.border = true, .font = {12, true}}};
    shell::ImageBox imgType1{f, "imgType1", {3000, 2880, 1485, 405}};
    shell::Label lblAppeal{f, "lblAppeal", "", {120, 3480, 2655, 615}, movedex::Boxed};
    shell::Label lblCounter{f, "lblCounter", "", {3000, 3480, 2415, 615}, movedex::Boxed};
    shell::CommandButton cmdCombos{f, "cmdCombos", "Move Combos", {5520, 3480, 1815, 495}};
    shell::Label lblDescription{
        f, "lblDescription", "", {120, 4200, 7215, 975}, {.border = true, .font = {9.75, false}}};
};

class frmContestMoveDex : public shell::WindowWith<ContestMoveDexControls> {
public:
    frmContestMoveDex(frmMoveDex& moveDex, frmCombos& combos, QString programFolder);

    // Also run by the battle MoveDex when it carries a move over.
    void Moves();
    void Clear();
    void Reset();

protected:
    void CreateControls(QWidget* form) override;
    void Load() override;

private:
    void cmdFind_Click();
    void cboMoves_Click();
    void cmdContestMoves_Click();
    void MoveStats();

    frmMoveDex& moveDex_;
    frmCombos& combos_;
    const QString programFolder_;

    RecordTable ContestMoveTable;
    // Fields 1 to 4 of the shown move's record; appeal and counter kept as numbers.
    struct ContestMoveValues {
        QString condition;
        int appeal = 0;
        int counter = 0;
        QString description;
    } CurrentMove;
};
