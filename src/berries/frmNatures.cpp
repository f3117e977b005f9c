#include "berries/frmNatures.h"

#include <iterator>

#include "berries/Tables.h"

namespace {
struct Flavour {
    const char* liked;
    const char* disliked;
    const char* stat;
};

// Indexed by FlavourCode 0 to 5.
const Flavour FlavourCode[] = {
    {"All equal", "All equal", "All Stats equal"},
    {"Spicey (Cool)", "Spicey (Red)", "Attack"},
    {"Sour (Tough)", "Sour (Yellow)", "Defence"},
    {"Dry (Beauty)", "Dry (Blue)", "Special Attack"},
    {"Bitter (Smart)", "Bitter (Green)", "Special Defence"},
    {"Sweet (Cute)", "Sweet (Pink)", "Speed"},
};

// A code outside the table gives the empty text for all of its texts.
Flavour FlavourOf(int code) {
    if (code < 0 || code >= int(std::size(FlavourCode))) return {"", "", ""};
    return FlavourCode[code];
}
}  // namespace

frmNatures::frmNatures() : WindowWith({"frmNatures", "Pokémon Natures", 5415, 5475, shell::Frame::Sizable}) {}

void frmNatures::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    c->cmdExit.OnClick([this] { Hide(); });
    c->cboNature.OnClick([this] { cboNature_Click(); });
}

void frmNatures::Load() {
    for (const char* row : NatureTableRows())
        c->cboNature.AddItem(RecordText(QString::fromUtf8(row), QLatin1Char('@')).Field(0));
    NatureTable.Fill(NatureTableRows());
}

void frmNatures::cboNature_Click() {
    c->lblName.SetText(c->cboNature.Text());
    Nature();
}

void frmNatures::Nature() {
    NatureTable.LastMatch(0, c->cboNature.Text(), [this](const RecordText& row) {
        LikedFlavour = qint16(row.IntField(1));
        DislikedFlavour = qint16(row.IntField(2));
        PalaceAttack = qint16(row.IntField(3));
        PalaceDefence = qint16(row.IntField(4));
        PalaceSupport = qint16(row.IntField(5));
        PalaceChange = row.Field(6);
    });
    Check();
}

void frmNatures::Check() {
    const Flavour liked = FlavourOf(LikedFlavour);
    c->lblPP.SetText(QString::fromUtf8(liked.liked));
    c->lblPS.SetText(QString::fromUtf8(liked.stat));
    const Flavour disliked = FlavourOf(DislikedFlavour);
    c->lblNP.SetText(QString::fromUtf8(disliked.disliked));
    c->lblNS.SetText(QString::fromUtf8(disliked.stat));
    c->lblAttack.SetText(IntText(PalaceAttack));
    c->lblDefence.SetText(IntText(PalaceDefence));
    c->lblSupport.SetText(IntText(PalaceSupport));
    c->lblChange.SetText(PalaceChange);
}
