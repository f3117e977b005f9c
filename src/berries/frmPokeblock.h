#pragma once

#include "shell/Records.h"
#include "shell/Window.h"

class frmBerryDex;

struct PokeblockControls {
    explicit PokeblockControls(QWidget* form) : f(form) {}
    QWidget* f;
    shell::Label lblTitle{f, "lblTitle", "Select a Berry to see what Pokéblock you could get", {240, 120, 6255, 255}};
    shell::ComboBox cboBerrys{f, "cboBerrys", {240, 600, 2535, 360}, shell::ComboBox::InOrderAdded};
    shell::Label lblName{f, "lblName", "", {2880, 600, 3615, 375}, {.border = true, .align = shell::Align::Centre}};
    shell::Label Label1{
        f, "Label1", "2 People at Verdanturf and Fallarbour", {240, 1200, 1935, 735}, {.align = shell::Align::Centre}};
    shell::Label lbl2{f, "lbl2", "", {2400, 1200, 1215, 735}, {.border = true, .align = shell::Align::Centre}};
    shell::CommandButton cmdBerry{f, "cmdBerry", "Go to berry information", {3840, 1200, 2655, 735}};
    shell::Label lbl3{f, "lbl3", "", {2400, 2160, 1215, 735}, {.border = true, .align = shell::Align::Centre}};
    shell::Label Label7{f, "Label7", "Level of Pokéblock", {3840, 2160, 1215, 615}, {.align = shell::Align::Centre}};
    shell::Label lblLevel{f, "lblLevel", "", {5280, 2160, 1215, 735}, {.border = true, .align = shell::Align::Centre}};
    shell::Label Label2{f, "Label2", "3 People at Slateport", {240, 2280, 1935, 495}, {.align = shell::Align::Centre}};
    shell::Label lbl4{f, "lbl4", "", {2400, 3120, 1215, 735}, {.border = true, .align = shell::Align::Centre}};
    shell::Label Label3{f, "Label3", "4 People at Lilycove", {240, 3240, 1935, 495}, {.align = shell::Align::Centre}};
    shell::CommandButton cmdExit{f, "cmdExit", "Back to navigation", {5160, 3240, 1335, 615}};
    shell::Label Label4{f, "Label4", "Select a Pokéblock to see is effect", {240, 4080, 3855, 255}};
    shell::ComboBox cboBlocks{f, "cboBlocks", {240, 4440, 1935, 360}, shell::ComboBox::InOrderAdded};
    shell::Label lblBlock{f, "lblBlock", "", {2280, 4440, 3855, 375}, {.border = true, .align = shell::Align::Centre}};
    shell::Label lblEffect{f, "lblEffect", "", {240, 5040, 6255, 855}, {.border = true, .align = shell::Align::Centre}};
};

// The Pokéblock colours and level a berry gives, and what a Pokéblock of each colour does.
class frmPokéblock : public shell::WindowWith<PokeblockControls> {
public:
    explicit frmPokéblock(frmBerryDex& berryDex);

    void Add();
    // The berry half of Add: the 43 keys, without the colours.
    void AddBerries();
    void Berry();
    void Blocks();
    // This window's own key for a berry number, or the empty text when there is no such berry.
    static QString BerryKey(int number);

protected:
    void CreateControls(QWidget* form) override;
    void Load() override;

private:
    void cboBerrys_Click();
    void cboBlocks_Click();
    void cmdBerry_Click();

    frmBerryDex& berryDex_;
    RecordTable BerryBlockTable;
};
