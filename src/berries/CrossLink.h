#pragma once

#include <QString>
#include <cstddef>

#include "shell/Controls.h"
#include "shell/MessageBox.h"
#include "shell/Records.h"

// The key of a berry row is its field 0.
inline QString BerryKeyOf(TableRows rows, int number) {
    if (number < 1 || number > int(rows.size())) return {};
    return RecordText(QString::fromUtf8(rows[number - 1]), QLatin1Char('@')).Field(0);
}

// Appends the keys of the rows, in berry-number order.
inline void AddBerryKeys(shell::ComboBox& list, TableRows rows) {
    for (int number = 1; number <= int(rows.size()); ++number) list.AddItem(BerryKeyOf(rows, number));
}

// The berry number a key names: "#1 Cheri Berry" and "#01 Cheri Berry" both name berry 1.
inline int BerryNumber(const QString& key) {
    const qsizetype space = key.indexOf(QLatin1Char(' '));
    if (!key.startsWith(QLatin1Char('#')) || space < 0) return 0;
    return key.mid(1, space - 1).toInt();
}

// Carries the chosen berry from one of the two berry windows to the other. The two number
// berries 1 to 9 differently ("#1" and "#01"), so the berry goes across by its number and the
// twin is given its own key for it; copying the text would find nothing there.
template <class Own, class Twin>
void CarryBerry(Own& own, Twin& twin, void (Twin::*refillBerries)()) {
    const QString key = own.controls()->lblName.Text();
    if (key.isEmpty()) {
        ErrorBox(QStringLiteral("Please select a berry!"), own.Form());
        return;
    }
    twin.Show();
    twin.controls()->cboBerrys.Clear();
    (twin.*refillBerries)();
    const QString twinKey = Twin::BerryKey(BerryNumber(key));
    twin.controls()->lblName.SetText(twinKey.isEmpty() ? key : twinKey);
    twin.Berry();
    own.Hide();
}
