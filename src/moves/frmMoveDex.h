#pragma once

#include <initializer_list>

#include "shell/Records.h"
#include "shell/Window.h"

class frmContestMoveDex;

namespace movedex {
inline constexpr shell::LabelStyle Centred{.align = shell::Align::Centre};
inline constexpr shell::LabelStyle Boxed{.border = true};

// A criteria list: AnyValue first and chosen, then the list's own items in order.
inline void Fill(shell::ComboBox& list, std::initializer_list<const char*> items) {
    list.AddItem(AnyValue);
    list.SetText(AnyValue);
    for (const char* item : items) list.AddItem(QString::fromUtf8(item));
}

// The picture of a type or contest condition, read anew each time a move is shown.
inline QString TypePicture(const QString& programFolder, const QString& name) {
    return programFolder + QStringLiteral("/Images/Types/") + name + QStringLiteral(".bmp");
}
}  // namespace movedex

struct MoveDexControls {
    explicit MoveDexControls(QWidget* form) : f(form) {}
    QWidget* f;
    using Order = shell::ComboBox::Order;
    shell::Label lblMoves{f, "lblMoves", "Select your search criteria", {240, 360, 5175, 255}, movedex::Centred};
    shell::CommandButton cmdExit{f, "cmdExit", "Back to navigation", {6000, 240, 1335, 615}};
    shell::Label lblT{f, "lblT", "TYPE", {240, 1080, 1695, 255}, movedex::Centred};
    shell::ComboBox cboType{f, "cboType", {2160, 1080, 1575, 360}, Order::InOrderAdded};
    shell::Label lblS{f, "lblS", "STRENGTH", {240, 1680, 1695, 255}, movedex::Centred};
    shell::ComboBox cboStrength{f, "cboStrength", {2160, 1680, 1575, 360}, Order::InOrderAdded};
    shell::Label lblP{f, "lblP", "PP", {240, 2280, 1695, 255}, movedex::Centred};
    shell::ComboBox cboPP{f, "cboPP", {2160, 2280, 1575, 360}, Order::InOrderAdded};
    shell::Label Label1{f, "Label1", "Category", {240, 2880, 1695, 255}, movedex::Centred};
    shell::ComboBox cboCat{f, "cboCat", {2160, 2880, 1575, 360}, Order::InOrderAdded};
    shell::Label lblD{f, "lblD", "DIRECT ATTACK?", {3840, 1080, 1815, 255}, movedex::Centred};
    shell::ComboBox cboDA{f, "cboDA", {5760, 1080, 1575, 360}, Order::InOrderAdded};
    shell::Label lblTM{f, "lblTM", "TM/HM?", {3840, 1680, 1815, 255}, movedex::Centred};
    shell::ComboBox cboTMHM{f, "cboTMHM", {5760, 1680, 1575, 360}, Order::InOrderAdded};
    shell::Label lblAZ{f, "lblAZ", "Alphabetical", {3840, 2280, 1815, 255}, movedex::Centred};
    shell::ComboBox cboAZ{f, "cboAZ", {5760, 2280, 1575, 360}, Order::InOrderAdded};
    shell::CommandButton cmdFind{f, "cmdFind", "Find Move", {3840, 2760, 1695, 495}};
    shell::CommandButton cmdReset{f, "cmdReset", "Reset", {5640, 2760, 1695, 495}};
    shell::CommandButton cmdContestMoves{
        f, "cmdContestMoves", "Go to this move's contest information", {3000, 3480, 2535, 495}};
    shell::ComboBox cboMoves{f, "cboMoves", {120, 3600, 2655, 360}, Order::Sorted};
    shell::Label lblMove{f, "lblMove", "", {120, 4200, 2655, 375}, {.border = true, .font = {12, true}}};
    shell::ImageBox imgType1{f, "imgType1", {3000, 4200, 1485, 405}};
    shell::Label lblCat{f, "lblCat", "", {4680, 4080, 2655, 615}, movedex::Boxed};
    shell::Label lblStrength{f, "lblStrength", "", {120, 4800, 2655, 615}, movedex::Boxed};
    shell::Label lblRange{f, "lblRange", "", {3000, 4800, 2415, 615}, movedex::Boxed};
    shell::Label lblDA{f, "lblDA", "", {5640, 4800, 1695, 615}, movedex::Boxed};
    shell::Label lblAccuracy{f, "lblAccuracy", "", {120, 5640, 2655, 615}, movedex::Boxed};
    shell::Label lblPP{f, "lblPP", "", {3000, 5640, 2415, 615}, movedex::Boxed};
    shell::Label lblTMHM{f, "lblTMHM", "", {5640, 5640, 1695, 615}, movedex::Boxed};
    shell::Label lblDescription{
        f, "lblDescription", "", {120, 6480, 7215, 975}, {.border = true, .font = {9.75, false}}};
};

class frmMoveDex : public shell::WindowWith<MoveDexControls> {
public:
    frmMoveDex(frmContestMoveDex& contestMoveDex, QString programFolder);

    // Also run by the Contest MoveDex when it carries a move over.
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

    frmContestMoveDex& contestMoveDex_;
    const QString programFolder_;

    RecordTable MoveTable;
    // Fields 1 to 9 of the shown move's record.
    struct MoveValues {
        QString type, strength, accuracy, pp, range, directAttack, description, tmhm, category;
    } CurrentMove;
};
