#pragma once

#include "shell/Records.h"

// The rows of this folder's record tables, kept one record a line in the data files beside them.
TableRows MoveTableRows();
TableRows ContestMoveTableRows();
