#pragma once

#include <QComboBox>
#include <QStringList>

#include "support/ControlTable.h"
#include "support/Controls.h"
#include "support/Fixture.h"

namespace contesttest {

// Opens the Contest MoveDex the way the user does, through the navigation window.
inline ContestMoveDexControls& OpenContest(Program& p) {
    p.navigation.Show();
    ControlsOf(p.navigation).cmdContest.Click();
    return ControlsOf(p.contestMoveDex);
}

// Sets the four criteria and presses "Find Move".
inline QStringList Search(ContestMoveDexControls& c, const QString& condition, const QString& appeal,
                          const QString& counter, const QString& letter) {
    c.cboType.SetText(condition);
    c.cboAppeal.SetText(appeal);
    c.cboCounter.SetText(counter);
    c.cboAZ.SetText(letter);
    c.cmdFind.Click();
    return ListItems(c.cboMoves);
}

}  // namespace contesttest
