#include "typecalc/frmTypeCalculator.h"

#include <QLocale>
#include <optional>
#include <string_view>

using namespace typecalc;

namespace {

struct ChartRow {
    std::string_view defender;
    frmTypeCalculator::Bonuses bonus;
};

// Defending type, then the bonus of each attacking type in TypeNames order:
//                  Nor  Bug  Dra  Dar  Ele  Fir  Fly  Fig  Gro  Gho  Gra  Ice  Poi  Psy  Roc  Ste  Wat
constexpr ChartRow TypeChart[TypeCount] = {
    {"Normal", {{1, 1, 1, 1, 1, 1, 1, 2, 1, 0, 1, 1, 1, 1, 1, 1, 1}}},
    {"Bug", {{1, 1, 1, 1, 1, 2, 2, 0.5, 0.5, 1, 0.5, 1, 1, 1, 2, 1, 1}}},
    {"Dragon", {{1, 1, 2, 1, 0.5, 0.5, 1, 1, 1, 1, 0.5, 2, 1, 1, 1, 1, 0.5}}},
    {"Dark", {{1, 2, 1, 0.5, 1, 1, 1, 2, 1, 0.5, 1, 1, 1, 0, 1, 1, 1}}},
    {"Electric", {{1, 1, 1, 1, 0.5, 1, 0.5, 1, 2, 1, 1, 1, 1, 1, 1, 0.5, 1}}},
    {"Fire", {{1, 0.5, 1, 1, 1, 0.5, 1, 1, 2, 1, 0.5, 0.5, 1, 1, 2, 0.5, 2}}},
    {"Flying", {{1, 0.5, 1, 1, 2, 1, 1, 0.5, 0, 1, 0.5, 2, 1, 1, 2, 1, 1}}},
    {"Fighting", {{1, 0.5, 1, 0.5, 1, 1, 2, 1, 1, 1, 1, 1, 1, 2, 0.5, 1, 1}}},
    {"Ground", {{1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 2, 2, 0.5, 1, 0.5, 1, 2}}},
    {"Ghost", {{0, 0.5, 1, 2, 1, 1, 1, 0, 1, 2, 1, 1, 0.5, 1, 1, 1, 1}}},
    {"Grass", {{1, 2, 1, 1, 0.5, 2, 2, 1, 0.5, 1, 0.5, 2, 2, 1, 1, 1, 0.5}}},
    {"Ice", {{1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 0.5, 1, 1, 2, 2, 1}}},
    {"Poison", {{1, 0.5, 1, 1, 1, 1, 1, 0.5, 2, 1, 0.5, 1, 0.5, 2, 1, 1, 1}}},
    {"Psychic", {{1, 2, 1, 2, 1, 1, 1, 0.5, 1, 2, 1, 1, 1, 0.5, 1, 1, 1}}},
    {"Rock", {{0.5, 1, 1, 1, 1, 0.5, 0.5, 2, 2, 1, 2, 1, 0.5, 1, 1, 2, 2}}},
    {"Steel", {{0.5, 0.5, 0.5, 0.5, 1, 2, 0.5, 2, 2, 0.5, 0.5, 0.5, 0, 0.5, 0.5, 0.5, 1}}},
    {"Water", {{1, 1, 1, 1, 2, 0.5, 1, 1, 1, 1, 2, 0.5, 1, 1, 1, 0.5, 0.5}}},
};

constexpr bool KeysAreTypeNames() {
    for (int i = 0; i < TypeCount; ++i)
        if (TypeChart[i].defender != TypeNames[i]) return false;
    return true;
}
static_assert(KeysAreTypeNames());

// The keys are tried in order; the first equal one decides.
const frmTypeCalculator::Bonuses* ChartLookup(const QString& type) {
    for (const ChartRow& row : TypeChart)
        if (type == QLatin1String(row.defender.data(), qsizetype(row.defender.size()))) return &row.bonus;
    return nullptr;
}

// Shortest decimal form, with a point and never an exponent: 0, 0.25, 4.
QString ValueText(double value) { return QString::number(value, 'f', QLocale::FloatingPointShortest); }

struct Column {
    int captionLeft, valueLeft, first, last;
};
constexpr Column Columns[] = {{4200, 5280, 0, 8}, {6360, 7320, 9, 16}};

}  // namespace

TypeCalculatorControls::TypeCalculatorControls(QWidget* form) : f(form) {
    for (const Column& column : Columns) {
        for (int i = column.first; i <= column.last; ++i) {
            const QByteArray name = QByteArray("lbl") + TypeNames[i];
            const int top = 960 + 480 * (i - column.first);
            const int width = name == "lblFighting" ? 855 : 735;
            lblType[std::size_t(i)] =
                shell::Label(f, name, TypeNames[i], {column.captionLeft, top, width, 255}, {.font = {9}});
            lblBonus[std::size_t(i)] =
                shell::Label(f, name + "Bonus", "x", {column.valueLeft, top, 735, 255}, {.font = {9}});
        }
    }
}

// One store of the chart serves as both tables.
const frmTypeCalculator::Bonuses* frmTypeCalculator::FirstTypeTable(const QString& type) { return ChartLookup(type); }
const frmTypeCalculator::Bonuses* frmTypeCalculator::SecondTypeTable(const QString& type) { return ChartLookup(type); }

frmTypeCalculator::frmTypeCalculator()
    : WindowWith({"frmTypeCalculator", "Type Calculator", 8325, 5250, shell::Frame::SizableNoMaximise}) {}

void frmTypeCalculator::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    c->cboType1.OnClick([this] { cboType1_Click(); });
    c->cboType2.OnClick([this] { cboType2_Click(); });
    c->cmdCalculate.OnClick([this] { cmdCalculate_Click(); });
    c->cmdExit.OnClick([this] { Hide(); });
    SetTabOrder({c->cboType1, c->cboType2, c->cmdCalculate, c->cmdExit});
}

void frmTypeCalculator::Load() {
    for (const char* type : {"Normal", "Electric", "Grass", "Ice", "Poison", "Flying", "Psychic", "Bug", "Rock",
                             "Ghost", "Dragon", "Dark", "Steel", "Fire", "Fighting", "Ground", "Water"}) {
        c->cboType1.AddItem(type);
        c->cboType2.AddItem(type);
    }
    c->cboType2.AddItem("No 2nd Type");
}

void frmTypeCalculator::cboType1_Click() { c->lblType1.SetText(c->cboType1.Text()); }

void frmTypeCalculator::cboType2_Click() { c->lblType2.SetText(c->cboType2.Text()); }

void frmTypeCalculator::cmdCalculate_Click() {
    std::array<std::optional<double>, TypeCount> values;
    if (const Bonuses* multipliers = FirstTypeTable(c->lblType1.Text()))
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = (*multipliers)[i];
    // Without a first type, the second one is the defender's only type.
    if (const Bonuses* factors = SecondTypeTable(c->lblType2.Text()))
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = values[i].value_or(1) * (*factors)[i];
    for (std::size_t i = 0; i < values.size(); ++i)
        c->lblBonus[i].SetText(QStringLiteral("x") + (values[i] ? ValueText(*values[i]) : QString()));
}
