#include "items/Tables.h"

namespace {
const char* const ItemTableTexts[] = {
#include "items/ItemTable.inc"
};
}  // namespace

TableRows ItemTableRows() { return ItemTableTexts; }
