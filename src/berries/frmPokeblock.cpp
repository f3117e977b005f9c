#include "berries/frmPokeblock.h"

#include "berries/CrossLink.h"
#include "berries/Tables.h"
#include "berries/frmBerryDex.h"

namespace {
struct BlockEffect {
    const char* colour;
    const char* effect;
};

// Tried in this order, which is also the order of cboBlocks.
const BlockEffect BlockEffectTable[] = {
    {"Black",
     "Make this thin-flavoured, low-level Pokéblock by putting two or more of the same type of Berry in the Berry Blender"},
    {"Blue", "This dry Pokéblock increases a Pokémon's Beauty"},
    {"Brown", "The strong sweet flavour increases a Pokémon's Cuteness"},
    {"Gold", "This Pokéblock is level 50 or above and made of one or two tastes. It raises two conditions"},
    {"Gray", "Blend of three tastes. Raises three stats."},
    {"Green", "This bitter Pokéblock raises a Pokémon's Smartness"},
    {"Indigo", "The strong dry taste increases a Pokémon's Beauty"},
    {"LiteBlue", "The strong bitter taste increases a Pokémon's Smartness"},
    {"Olive", "The strong sour taste raises a Pokémon's Toughness"},
    {"Pink", "The sweet taste raises a Pokémon'a Cuteness"},
    {"Purple", "The strong Spicey taste increases a Pokémon's Coolness"},
    {"Red", "The Spicey taste raises a Pokémon's Coolness"},
    {"White", "This Pokéblock is made of four tastes and raises four stats"},
    {"Yellow", "This sour tasting Pokéblock raises a Pokémon's Toughness"},
};
}  // namespace

frmPokéblock::frmPokéblock(frmBerryDex& berryDex)
    : WindowWith({"frmPokéblock", "Pokéblock information", 6705, 6030, shell::Frame::Sizable}), berryDex_(berryDex) {}

void frmPokéblock::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    c->cboBerrys.OnClick([this] { cboBerrys_Click(); });
    c->cmdBerry.OnClick([this] { cmdBerry_Click(); });
    c->cmdExit.OnClick([this] { Hide(); });
    c->cboBlocks.OnClick([this] { cboBlocks_Click(); });
}

void frmPokéblock::Load() {
    Add();
    BerryBlockTable.Fill(BerryBlockTableRows());
}

void frmPokéblock::Add() {
    AddBerries();
    for (const BlockEffect& block : BlockEffectTable) c->cboBlocks.AddItem(QString::fromUtf8(block.colour));
}

void frmPokéblock::AddBerries() { AddBerryKeys(c->cboBerrys, BerryBlockTableRows()); }

QString frmPokéblock::BerryKey(int number) { return BerryKeyOf(BerryBlockTableRows(), number); }

void frmPokéblock::cboBerrys_Click() {
    c->lblName.SetText(c->cboBerrys.Text());
    Berry();
}

void frmPokéblock::Berry() {
    BerryBlockTable.LastMatch(0, c->lblName.Text(), [this](const RecordText& row) {
        c->lbl2.SetText(row.Field(1));
        c->lbl3.SetText(row.Field(2));
        c->lbl4.SetText(row.Field(3));
        c->lblLevel.SetText(row.Field(4));
    });
}

void frmPokéblock::cboBlocks_Click() {
    c->lblBlock.SetText(c->cboBlocks.Text());
    Blocks();
}

void frmPokéblock::Blocks() {
    const QString colour = c->lblBlock.Text();
    for (const BlockEffect& block : BlockEffectTable) {
        if (colour == QString::fromUtf8(block.colour)) {
            c->lblEffect.SetText(QString::fromUtf8(block.effect));
            return;
        }
    }
    c->lblEffect.SetText(QString());
}

void frmPokéblock::cmdBerry_Click() { CarryBerry(*this, berryDex_, &frmBerryDex::Add); }
