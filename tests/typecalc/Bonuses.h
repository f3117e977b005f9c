#pragma once

#include <QStringList>

#include "shell/Controls.h"

#include "typecalc/frmTypeCalculator.h"

using typecalc::TypeCount;
using typecalc::TypeNames;

// The types as the two drop-down lists offer them, sorted.
const QStringList ShownTypes = {"Bug",    "Dark", "Dragon", "Electric", "Fighting", "Fire", "Flying", "Ghost", "Grass",
                                "Ground", "Ice",  "Normal", "Poison",   "Psychic",  "Rock", "Steel",  "Water"};

// The bonus labels before any calculation.
const QStringList AllX(TypeCount, QStringLiteral("x"));

// The 17 bonus labels in TypeNames order.
inline QStringList BonusTexts(const frmTypeCalculator::Controls& c) {
    QStringList texts;
    for (const shell::Label& label : c.lblBonus) texts << label.Text();
    return texts;
}

inline int TypeIndex(const QString& type) {
    for (int i = 0; i < TypeCount; ++i)
        if (type == QString::fromUtf8(TypeNames[i])) return i;
    qFatal("no type %s", qPrintable(type));
}

// The 17 values in TypeNames order, written as "Fighting 2, Ghost 0": every type not named has "1".
inline QStringList BonusesExcept(const QString& named) {
    QStringList values(TypeCount, QStringLiteral("1"));
    if (named.isEmpty()) return values;
    for (const QString& entry : named.split(", ")) {
        const QStringList parts = entry.split(' ');
        values[TypeIndex(parts.value(0))] = parts.value(1);
    }
    return values;
}
