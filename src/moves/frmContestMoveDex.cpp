#include "moves/frmContestMoveDex.h"

#include "moves/Tables.h"
#include "moves/frmCombos.h"
#include "shell/MessageBox.h"

using movedex::Fill;

frmContestMoveDex::frmContestMoveDex(frmMoveDex& moveDex, frmCombos& combos, QString programFolder)
    : WindowWith({"frmContestMoveDex", "MoveDex", 7485, 5385, shell::Frame::Sizable}),
      moveDex_(moveDex),
      combos_(combos),
      programFolder_(std::move(programFolder)) {}

void frmContestMoveDex::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    c->cmdExit.OnClick([this] { Hide(); });
    c->cmdFind.OnClick([this] { cmdFind_Click(); });
    c->cmdReset.OnClick([this] { Reset(); });
    c->cboMoves.OnClick([this] { cboMoves_Click(); });
    c->cmdContestMoves.OnClick([this] { cmdContestMoves_Click(); });
    c->cmdCombos.OnClick([this] { combos_.Show(); });
    SetTabOrder({c->cboType, c->cboCounter, c->cboAppeal, c->cboAZ, c->cmdFind, c->cmdContestMoves, c->cmdCombos,
                 c->cmdReset, c->cmdExit, c->cboMoves});
}

void frmContestMoveDex::Load() {
    Fill(c->cboType, {"Cool", "Cute", "Beauty", "Smart", "Tough"});
    // No "8" is offered, although four moves have 8 appeal points.
    Fill(c->cboAppeal, {"1", "2", "3", "4", "6"});
    Fill(c->cboCounter, {"0", "1", "2", "3", "4"});
    Fill(c->cboAZ, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"});
    ContestMoveTable.Fill(ContestMoveTableRows());
}

// Unlike the battle window, the search leaves the shown move where it is.
void frmContestMoveDex::cmdFind_Click() {
    c->cboMoves.Clear();
    const QString letter = c->cboAZ.Text();
    const QString condition = c->cboType.Text();
    const QString appeal = c->cboAppeal.Text();
    const QString counter = c->cboCounter.Text();
    ContestMoveTable.AllMatches(
        [&](const RecordText& row) {
            const QString first = row.Field(0).left(1);
            return first == Wanted(letter, first) && row.Field(1) == Wanted(condition, row.Field(1)) &&
                   row.Field(2) == Wanted(appeal, row.Field(2)) && row.Field(3) == Wanted(counter, row.Field(3));
        },
        [this](const RecordText& row) { c->cboMoves.AddItem(row.Field(0)); });
}

void frmContestMoveDex::cboMoves_Click() {
    c->lblMove.SetText(c->cboMoves.Text());
    Moves();
}

void frmContestMoveDex::Moves() {
    ContestMoveTable.FirstMatch(0, c->lblMove.Text(), [this](const RecordText& row) {
        CurrentMove = {row.Field(1), row.IntField(2), row.IntField(3), row.Field(4)};
        MoveStats();
    });
}

void frmContestMoveDex::MoveStats() {
    // Read from disk every time: a missing or broken picture only leaves the box empty.
    c->imgType1.LoadPicture(movedex::TypePicture(programFolder_, CurrentMove.condition));
    c->imgType1.SetVisible(true);
    c->lblAppeal.SetText("Appeal Points = " + IntText(CurrentMove.appeal));
    c->lblCounter.SetText("Counter Points = " + IntText(CurrentMove.counter));
    c->lblDescription.SetText(CurrentMove.description);
}

void frmContestMoveDex::Clear() {
    c->imgType1.SetVisible(false);
    for (shell::Label* label : {&c->lblAppeal, &c->lblCounter, &c->lblDescription, &c->lblMove})
        label->SetText(QString());
}

void frmContestMoveDex::Reset() {
    for (shell::ComboBox* list : {&c->cboType, &c->cboAZ, &c->cboCounter, &c->cboAppeal}) list->SetText(AnyValue);
}

void frmContestMoveDex::cmdContestMoves_Click() {
    if (c->lblMove.Text().isEmpty()) {
        ErrorBox("Please select a move!");
        return;
    }
    moveDex_.Show();
    moveDex_.controls()->cboMoves.Clear();
    moveDex_.Clear();
    moveDex_.controls()->lblMove.SetText(c->lblMove.Text());
    moveDex_.Moves();
    moveDex_.Reset();
    Hide();
}
