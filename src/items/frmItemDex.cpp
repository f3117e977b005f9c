#include "items/frmItemDex.h"

#include "items/Tables.h"

namespace {
struct ItemType {
    const char* type;
    const char* kind;
};
// The "Sell" rows belong to no item type, so the window never lists them.
const ItemType ItemKinds[] = {
    {"Balls", "Ball"},          {"Exchange Items", "Exchange"},
    {"Health Items", "Health"}, {"Helpful Items", "Helpful"},
    {"Hold Items", "Hold"},     {"Key", "Key"},
    {"Mail", "Mail"},           {"Skill Increasing Items", "Skill"},
    {"TMs and HMs", "TM / HM"},
};
}  // namespace

frmItemDex::frmItemDex() : WindowWith({"frmItemDex", "ItemDex", 9420, 3285, shell::Frame::Sizable}) {}

void frmItemDex::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    c->cboGame.OnClick([this] { cboGame_Click(); });
    c->cboItems.OnClick([this] { cboItems_Click(); });
    c->cboType.OnClick([this] { cboType_Click(); });
    c->cmdExit.OnClick([this] { cmdExit_Click(); });
    SetTabOrder({c->cboGame, c->cboType, c->cboItems, c->cmdExit});
}

void frmItemDex::Load() {
    for (const char* game : {"Ruby/Sapphire/Emerald", "Fire Red/Leaf Green", "Pokémon Colosseum"})
        c->cboGame.AddItem(QString::fromUtf8(game));
    for (const ItemType& t : ItemKinds) c->cboType.AddItem(QString::fromUtf8(t.type));
    ItemTable.Fill(ItemTableRows());
}

void frmItemDex::cboGame_Click() {
    if (!c->lblDescription.Text().isEmpty()) Items();
}

void frmItemDex::cboItems_Click() { Items(); }

void frmItemDex::cboType_Click() {
    const QString type = c->cboType.Text();
    for (const ItemType& t : ItemKinds) {
        if (type == QString::fromUtf8(t.type)) {
            ItemKind = QString::fromUtf8(t.kind);
            break;
        }
    }
    c->cboItems.Clear();
    ItemTable.AllMatches([this](const RecordText& row) { return row.Field(0) == ItemKind; },
                         [this](const RecordText& row) {
                             ItemText = row.Field(1);
                             if (ItemKind == QStringLiteral("TM / HM"))
                                 ItemText += QStringLiteral(" - ") + row.Field(2);
                             c->cboItems.AddItem(ItemText);
                         });
}

void frmItemDex::cmdExit_Click() { Hide(); }

void frmItemDex::Items() {
    const QString game = c->cboGame.Text();
    if (game.startsWith(QLatin1Char('R'))) GameField = 4;
    else if (game.startsWith(QLatin1Char('F'))) GameField = 3;
    else if (game.startsWith(QLatin1Char('P'))) GameField = 5;
    // With no game shown, GameField names the kind field or a game chosen before a title-bar
    // close; neither is the place of the shown game, so the Location stays empty then.
    const bool gameShown = !game.isEmpty();
    ItemTable.LastMatch(1, BeforeDash(c->cboItems.Text()), [&](const RecordText& row) {
        c->lblDescription.SetText(row.Field(2));
        c->lblLocation.SetText(gameShown ? row.Field(GameField) : QString());
        c->lblPrice.SetText(row.Field(6));
    });
}
