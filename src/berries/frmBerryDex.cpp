#include "berries/frmBerryDex.h"

#include "berries/CrossLink.h"
#include "berries/Tables.h"
#include "berries/frmPokeblock.h"

frmBerryDex::frmBerryDex(frmPokéblock& pokeblock)
    : WindowWith({"frmBerryDex", "BerryDex", 6585, 6720, shell::Frame::Sizable}), pokeblock_(pokeblock) {}

void frmBerryDex::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    c->cboBerrys.OnClick([this] { cboBerrys_Click(); });
    c->cmdPokeblock.OnClick([this] { cmdPokeblock_Click(); });
    c->cmdExit.OnClick([this] { Hide(); });
}

void frmBerryDex::Load() {
    Add();
    BerryTable.Fill(BerryTableRows());
}

void frmBerryDex::Add() { AddBerryKeys(c->cboBerrys, BerryTableRows()); }

QString frmBerryDex::BerryKey(int number) { return BerryKeyOf(BerryTableRows(), number); }

void frmBerryDex::cboBerrys_Click() {
    c->lblName.SetText(c->cboBerrys.Text());
    Berry();
}

void frmBerryDex::Berry() {
    BerryTable.LastMatch(0, c->lblName.Text(), [this](const RecordText& row) {
        c->lblSize.SetText(row.Field(1) + QLatin1Char('"'));
        c->lblFirm.SetText(row.Field(2));
        c->lblTaste.SetText(row.Field(3));
        c->lblGrowthTime.SetText(row.Field(4) + QStringLiteral(" hours"));
        c->lblHarvest.SetText(row.Field(5));
        c->lblLocation.SetText(row.Field(6));
        c->lblObtained.SetText(row.Field(7));
        c->lblEffect.SetText(row.Field(8));
        c->lblBerryPowder.SetText(row.Field(9));
    });
}

void frmBerryDex::cmdPokeblock_Click() { CarryBerry(*this, pokeblock_, &frmPokéblock::AddBerries); }
