#include "moves/frmMoveDex.h"

#include "moves/Tables.h"
#include "moves/frmContestMoveDex.h"
#include "shell/MessageBox.h"

namespace {
// The criteria lists ask "Yes" or "No"; the records hold "True" or "False".
QString RecordFlag(const QString& chosen) {
    if (chosen == QLatin1String("Yes")) return QStringLiteral("True");
    if (chosen == QLatin1String("No")) return QStringLiteral("False");
    return chosen;
}

QString YesNo(const QString& flag) {
    return flag == QLatin1String("True") ? QStringLiteral("Yes") : QStringLiteral("No");
}
}  // namespace

using movedex::Fill;

frmMoveDex::frmMoveDex(frmContestMoveDex& contestMoveDex, QString programFolder)
    : WindowWith({"frmMoveDex", "MoveDex", 7485, 8370, shell::Frame::Sizable}),
      contestMoveDex_(contestMoveDex),
      programFolder_(std::move(programFolder)) {}

void frmMoveDex::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    c->cmdExit.OnClick([this] { Hide(); });
    c->cmdFind.OnClick([this] { cmdFind_Click(); });
    c->cmdReset.OnClick([this] { Reset(); });
    c->cboMoves.OnClick([this] { cboMoves_Click(); });
    c->cmdContestMoves.OnClick([this] { cmdContestMoves_Click(); });
}

void frmMoveDex::Load() {
    Fill(c->cboType, {"Normal", "Bug", "Dragon", "Dark", "Electric", "Water", "Fire", "Grass", "Ghost", "Rock",
                      "Ground", "Steel", "Flying", "Fighting", "Ice", "Poison", "Psychic"});
    Fill(c->cboStrength, {"250", "200", "150", "140", "120", "100", "95", "90", "85", "80", "75", "70", "65", "60",
                          "55",  "50",  "40",  "35",  "30",  "25",  "20", "18", "15", "14", "10", "2",  "0"});
    Fill(c->cboPP, {"1", "5", "10", "15", "20", "25", "30", "35", "40"});
    Fill(c->cboDA, {"Yes", "No"});
    Fill(c->cboTMHM, {"Yes", "No"});
    Fill(c->cboAZ, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"});
    Fill(c->cboCat, {"Attack", "Defence", "Support"});
    MoveTable.Fill(MoveTableRows());
}

void frmMoveDex::cmdFind_Click() {
    Clear();
    c->cboMoves.Clear();
    const QString letter = c->cboAZ.Text();
    const QString type = c->cboType.Text();
    const QString strength = c->cboStrength.Text();
    const QString pp = c->cboPP.Text();
    const QString directAttack = RecordFlag(c->cboDA.Text());
    const QString tmhm = RecordFlag(c->cboTMHM.Text());
    const QString category = c->cboCat.Text();
    MoveTable.AllMatches(
        [&](const RecordText& row) {
            const QString first = row.Field(0).left(1);
            return first == Wanted(letter, first) && row.Field(1) == Wanted(type, row.Field(1)) &&
                   row.Field(2) == Wanted(strength, row.Field(2)) && row.Field(4) == Wanted(pp, row.Field(4)) &&
                   row.Field(6) == Wanted(directAttack, row.Field(6)) && row.Field(8) == Wanted(tmhm, row.Field(8)) &&
                   row.Field(9) == Wanted(category, row.Field(9));
        },
        [this](const RecordText& row) { c->cboMoves.AddItem(row.Field(0)); });
}

void frmMoveDex::cboMoves_Click() {
    c->lblMove.SetText(c->cboMoves.Text());
    Moves();
}

void frmMoveDex::Moves() {
    MoveTable.FirstMatch(0, c->lblMove.Text(), [this](const RecordText& row) {
        CurrentMove = {row.Field(1), row.Field(2), row.Field(3), row.Field(4), row.Field(5),
                       row.Field(6), row.Field(7), row.Field(8), row.Field(9)};
        MoveStats();
    });
}

void frmMoveDex::MoveStats() {
    const QString directAttack = YesNo(CurrentMove.directAttack);
    const QString tmhm = YesNo(CurrentMove.tmhm);
    // Read from disk every time: a missing or broken picture only leaves the box empty.
    c->imgType1.LoadPicture(movedex::TypePicture(programFolder_, CurrentMove.type));
    c->imgType1.SetVisible(true);
    c->lblStrength.SetText("Strength = " + CurrentMove.strength);
    c->lblRange.SetText("Range = " + CurrentMove.range);
    c->lblAccuracy.SetText("Accuracy = " + CurrentMove.accuracy + "%");
    c->lblPP.SetText("PP = " + CurrentMove.pp);
    c->lblDescription.SetText(CurrentMove.description);
    c->lblDA.SetText("Direct Attack? - " + directAttack);
    c->lblTMHM.SetText("TM/HM? - " + tmhm);
    c->lblCat.SetText("Move Cat - " + CurrentMove.category);
}

void frmMoveDex::Clear() {
    c->imgType1.SetVisible(false);
    for (shell::Label* label : {&c->lblMove, &c->lblStrength, &c->lblRange, &c->lblAccuracy, &c->lblPP,
                                &c->lblDescription, &c->lblCat, &c->lblDA, &c->lblTMHM})
        label->SetText(QString());
}

void frmMoveDex::Reset() {
    for (shell::ComboBox* list :
         {&c->cboType, &c->cboAZ, &c->cboPP, &c->cboDA, &c->cboStrength, &c->cboTMHM, &c->cboCat})
        list->SetText(AnyValue);
}

void frmMoveDex::cmdContestMoves_Click() {
    const QString move = c->lblMove.Text();
    if (move.isEmpty()) {
        ErrorBox("Please select a move!");
        return;
    }
    if (move == QLatin1String("Struggle")) {
        NoticeBox("The move struggle can never be used in a contest.");
        return;
    }
    contestMoveDex_.Show();
    contestMoveDex_.controls()->cboMoves.Clear();
    contestMoveDex_.Clear();
    contestMoveDex_.controls()->lblMove.SetText(move);
    contestMoveDex_.Moves();
    contestMoveDex_.Reset();
    Hide();
}
