#include "breeding/Tables.h"

namespace {
const char* const GroupTableTexts[] = {
#include "breeding/GroupTable.inc"
};
}  // namespace

TableRows GroupTableRows() { return GroupTableTexts; }
