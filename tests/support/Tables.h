#pragma once

#include "shell/Records.h"

// A record table filled from a folder's rows (its Tables.h) as the window's Load fills it, for
// data tests that need no window.
inline RecordTable FilledTable(TableRows rows, QChar separator = QLatin1Char('@')) {
    RecordTable table(separator);
    table.Fill(rows);
    return table;
}
