#pragma once

#include <QString>
#include <QtGlobal>

#include "shell/Records.h"
#include "shell/Window.h"

struct ItemDexControls {
    explicit ItemDexControls(QWidget* form) : f(form) {}
    QWidget* f;
    shell::Label Label1{f, "Label1", "1. Select Game", {120, 120, 2775, 375}};
    shell::ComboBox cboGame{f, "cboGame", {120, 600, 2775, 360}, shell::ComboBox::InOrderAdded};
    shell::Label Label2{f, "Label2", "2. Select Item Type", {120, 1140, 2775, 375}};
    shell::ComboBox cboType{f, "cboType", {120, 1620, 2775, 360}, shell::ComboBox::InOrderAdded};
    shell::Label Label3{f, "Label3", "3. Select Item", {120, 2160, 2775, 375}};
    shell::ComboBox cboItems{f, "cboItems", {120, 2640, 4215, 360}, shell::ComboBox::InOrderAdded};
    shell::Label lblDescription1{f, "lblDescription1", "Description", {3000, 240, 1335, 375}, {.border = true}};
    shell::Label lblDescription{f, "lblDescription", "", {4440, 240, 4815, 735}, {.border = true, .font = {8.25}}};
    shell::Label lblLocation1{f, "lblLocation1", "Location", {3000, 1200, 1335, 375}, {.border = true}};
    shell::Label lblLocation{f, "lblLocation", "", {4440, 1200, 4815, 735}, {.border = true, .font = {8.25}}};
    shell::Label lblPrice1{f, "lblPrice1", "Price", {3000, 2160, 1335, 375}, {.border = true}};
    shell::Label lblPrice{f, "lblPrice", "", {4440, 2160, 3135, 615}, {.border = true, .font = {8.25}}};
    shell::CommandButton cmdExit{f, "cmdExit", "Back to navigation", {7800, 2160, 1335, 615}};
};

// The item reference: an item's description, where it is found in the chosen game and its price.
class frmItemDex : public shell::WindowWith<ItemDexControls> {
public:
    explicit frmItemDex();

    void cboGame_Click();
    void cboItems_Click();
    void cboType_Click();
    void cmdExit_Click();
    void Items();

    // Window state, kept across a title-bar close; public so that tests can see what a close keeps.
    QString ItemKind;
    QString ItemText;
    qint16 GameField = 0;  // set only by Items

protected:
    void CreateControls(QWidget* form) override;
    void Load() override;

private:
    RecordTable ItemTable;
};
