#include "routes/frmRoutes.h"

#include <iterator>

#include "routes/Tables.h"

namespace {

// In the order of adding, which is also the order of their GameFlag fields 3 to 8.
const char* const Games[] = {"Ruby", "Sapphire", "Emerald", "Fire Red", "Leaf Green", "Pokémon Colosseum"};

QString GameGroup(const QString& game) {
    if (game == QStringLiteral("Ruby") || game == QStringLiteral("Sapphire") || game == QStringLiteral("Emerald"))
        return QStringLiteral("RSE");
    if (game == QStringLiteral("Fire Red") || game == QStringLiteral("Leaf Green")) return QStringLiteral("FRLG");
    if (game == QStringLiteral("Pokémon Colosseum")) return QStringLiteral("PC");
    return {};
}

// 0 while no game is chosen: that field holds no GameFlag, so no row matches.
int GameField(const QString& game) {
    for (int i = 0; i < int(std::size(Games)); ++i)
        if (game == QString::fromUtf8(Games[i])) return 3 + i;
    return 0;
}

}  // namespace

frmRoutes::frmRoutes() : frmRoutes(RouteRows{RouteTableRows(), EncounterTableRows()}) {}

frmRoutes::frmRoutes(RouteRows rows)
    : WindowWith({"frmRoutes", "Pokémon By Route", 5775, 4425, shell::Frame::Sizable}), rows_(rows) {}

void frmRoutes::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    c->cboGame.OnClick([this] { cboGame_Click(); });
    c->cboRoute.OnClick([this] { cboRoute_Click(); });
    c->cmdReset.OnClick([this] { cmdReset_Click(); });
    c->cmdExit.OnClick([this] { Hide(); });
    SetTabOrder({c->cboGame, c->cboRoute, c->cmdReset, c->cmdExit, c->lblExplain, c->lstPokemon});
}

void frmRoutes::AddGames() {
    for (const char* game : Games) c->cboGame.AddItem(QString::fromUtf8(game));
}

void frmRoutes::Load() {
    AddGames();
    RouteTable.Fill(rows_.routes);
    EncounterTable.Fill(rows_.encounters);
}

void frmRoutes::cboGame_Click() {
    const QString group = GameGroup(c->cboGame.Text());
    c->cboRoute.Clear();
    c->lstPokemon.Clear();
    const auto addPlace = [this](const RecordText& row) { c->cboRoute.AddItem(row.Field(0)); };
    RouteTable.AllMatches([&](const RecordText& row) { return row.Field(1) == group; }, addPlace);
    // Emerald has places beyond Ruby and Sapphire.
    if (c->cboGame.Text() == QStringLiteral("Emerald"))
        RouteTable.AllMatches([](const RecordText& row) { return row.Field(1) == QStringLiteral("E"); }, addPlace);
}

void frmRoutes::cboRoute_Click() {
    const int field = GameField(c->cboGame.Text());
    c->lstPokemon.Clear();
    const QString place = c->cboRoute.Text();
    EncounterTable.AllMatches(
        [&](const RecordText& row) { return field != 0 && GameFlagIs(row.Field(field), 0) && row.Field(2) == place; },
        [this](const RecordText& row) { c->lstPokemon.AddItem(row.Field(0) + QStringLiteral(" - ") + row.Field(1)); });
}

void frmRoutes::cmdReset_Click() {
    c->cboGame.Clear();
    AddGames();
    c->cboRoute.Clear();
    c->lstPokemon.Clear();
}
