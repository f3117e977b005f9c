#include "moves/Tables.h"

namespace {
const char* const MoveTableTexts[] = {
#include "moves/MoveTable.inc"
};
const char* const ContestMoveTableTexts[] = {
#include "moves/ContestMoveTable.inc"
};
}  // namespace

TableRows MoveTableRows() { return MoveTableTexts; }
TableRows ContestMoveTableRows() { return ContestMoveTableTexts; }
