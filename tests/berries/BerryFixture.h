#pragma once

#include <QPushButton>
#include <QStringList>

#include "berries/Tables.h"
#include "support/Controls.h"
#include "support/Fixture.h"

// Clicks a button of the navigation window, as the user does.
inline void ClickNavigation(TestProgram& p, const char* button) {
    if (!p.navigation.Created()) p.navigation.Show();
    p.navigation.Form()->findChild<QPushButton*>(QString::fromUtf8(button))->click();
}

// The record rows a table file holds, one text each.
inline QStringList RowTexts(TableRows rows) {
    QStringList texts;
    for (const char* row : rows) texts << QString::fromUtf8(row);
    return texts;
}

inline QStringList FieldOf(const QStringList& rows, int field) {
    QStringList values;
    for (const QString& row : rows) values << row.split(QLatin1Char('@')).value(field);
    return values;
}
