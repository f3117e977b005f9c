#include "berries/Tables.h"

namespace {
const char* const BerryTableTexts[] = {
#include "berries/BerryTable.inc"
};
const char* const BerryBlockTableTexts[] = {
#include "berries/BerryBlockTable.inc"
};
const char* const NatureTableTexts[] = {
#include "berries/NatureTable.inc"
};
}  // namespace

TableRows BerryTableRows() { return BerryTableTexts; }
TableRows BerryBlockTableRows() { return BerryBlockTableTexts; }
TableRows NatureTableRows() { return NatureTableTexts; }
