#include "breeding/frmBreeding.h"

#include "breeding/Tables.h"
#include "breeding/frmBreedingRules.h"
#include "shell/MessageBox.h"

namespace {
const char* const GroupItems[] = {"Group 01", "Group 02", "Group 03", "Group 04", "Group 05", "Group 06",
                                  "Group 07", "Group 08", "Group 09", "Group 10", "Group 11", "Group 12",
                                  "Group 13", "Group 14", "Group 15", "Group XX"};

const char* const GameFilters[] = {"All Pokémon", "RSE Obtainables", "FR/LG Obtainables", "Colosseum Obtainables"};

const QString ColosseumNote = QStringLiteral("Include those which can be bred from traded Colosseum Pokémon");

constexpr int NoGameField = -1;
}  // namespace

frmBreeding::frmBreeding(frmBreedingRules& breedingRules)
    : WindowWith({"frmBreeding", "Breeding Groups and Information", 8925, 5475, shell::Frame::Sizable}),
      breedingRules_(breedingRules) {}

void frmBreeding::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    for (int Index = 0; Index < 2; ++Index) c->cboGroups[Index].OnClick([this, Index] { cboGroups_Click(Index); });
    c->cboGame.OnClick([this] { cboGame_Click(); });
    c->cmdCompare.OnClick([this] { cmdCompare_Click(); });
    c->cmdBreedingRules.OnClick([this] { breedingRules_.Show(); });
    c->cmdExit.OnClick([this] { Hide(); });
    SetTabOrder({c->cboGroups[0], c->cboGroups[1], c->cboGame, c->cmdCompare, c->cmdBreedingRules, c->cmdExit,
                 c->lstPokemon[0], c->lstPokemon[1]});
}

void frmBreeding::Load() {
    for (const char* item : GroupItems) c->cboGroups[0].AddItem(QString::fromUtf8(item));
    for (const char* item : GroupItems) c->cboGroups[1].AddItem(QString::fromUtf8(item));
    Loaded = 0;
    for (const char* filter : GameFilters) c->cboGame.AddItem(QString::fromUtf8(filter));
    c->cboGame.SetText(QStringLiteral("All Pokémon"));
    Loaded = 1;
    GroupTable.Fill(GroupTableRows());
}

void frmBreeding::cboGroups_Click(int Index) { SearchGroups(Index); }

void frmBreeding::SearchGroups(int Index) {
    shell::ListBox& list = c->lstPokemon[Index];
    list.Clear();
    c->txtGroup[Index].SetText(LastChars(c->cboGroups[Index].Text(), 2));

    const QString game = FirstChars(c->cboGame.Text(), 2);
    int GameField = NoGameField;
    if (game == QLatin1String("RS")) {
        GameField = 3;
    } else if (game == QLatin1String("FR")) {
        GameField = 5;
    } else if (game == QLatin1String("Co")) {
        GameField = 4;
        c->lblGamePokemon.SetText(ColosseumNote);
    }

    const QString group = c->txtGroup[Index].Text();
    GroupTable.AllMatches(
        [&](const RecordText& row) {
            return row.Field(2) == group && (GameField == NoGameField || GameFlagIs(row.Field(GameField), -1));
        },
        [&](const RecordText& row) { list.AddItem(row.Field(0) + ' ' + row.Field(1)); });
}

void frmBreeding::cboGame_Click() {
    c->lblGamePokemon.SetText(QString());
    if (Loaded == 1) {
        SearchGroups(0);
        SearchGroups(1);
    }
}

void frmBreeding::cmdCompare_Click() {
    const shell::ListBox& upper = c->lstPokemon[0];
    const shell::ListBox& lower = c->lstPokemon[1];
    QString common;
    for (int i = 0; i < upper.ListCount(); ++i)
        for (int j = 0; j < lower.ListCount(); ++j)
            if (upper.List(i) == lower.List(j)) common += QStringLiteral(", ") + upper.List(i);
    if (common.isEmpty()) NoticeBox(QStringLiteral("There are no Pokémon in both groups"));
    else NoticeBox(QStringLiteral("These pokémon are in both selected groups:- ") + common);
}
