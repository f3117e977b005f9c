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

// The nine value labels in the order Berry fills them.
inline QStringList BerryValues(frmBerryDex& w) {
    auto& c = ControlsOf(w);
    return {c.lblSize.Text(),     c.lblFirm.Text(),     c.lblTaste.Text(),  c.lblGrowthTime.Text(), c.lblHarvest.Text(),
            c.lblLocation.Text(), c.lblObtained.Text(), c.lblEffect.Text(), c.lblBerryPowder.Text()};
}

// lblName, then the eight value labels in the order Check fills them.
inline QStringList NatureValues(frmNatures& w) {
    auto& c = ControlsOf(w);
    return {c.lblName.Text(),   c.lblPP.Text(),      c.lblPS.Text(),      c.lblNP.Text(),    c.lblNS.Text(),
            c.lblAttack.Text(), c.lblDefence.Text(), c.lblSupport.Text(), c.lblChange.Text()};
}

// The berry half of the window: the berry, its three blocks and their level.
inline QStringList BerryHalf(frmPokéblock& w) {
    auto& c = ControlsOf(w);
    return {c.lblName.Text(), c.lbl2.Text(), c.lbl3.Text(), c.lbl4.Text(), c.lblLevel.Text()};
}

// The colour half: the colour chosen, as listed and as read, and its effect.
inline QStringList ColourHalf(frmPokéblock& w) {
    auto& c = ControlsOf(w);
    return {c.cboBlocks.Text(), c.lblBlock.Text(), c.lblEffect.Text()};
}
