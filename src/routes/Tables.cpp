/*
 * Compiles the two included row lists into constant arrays and hands them out as TableRows.
 */
#include "routes/Tables.h"

namespace {
const char* const RouteTableTexts[] = {
#include "routes/RouteTable.inc"
};
const char* const EncounterTableTexts[] = {
#include "routes/EncounterTable.inc"
};
}  // namespace

TableRows RouteTableRows() { return RouteTableTexts; }
TableRows EncounterTableRows() { return EncounterTableTexts; }
