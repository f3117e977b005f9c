#pragma once

#include <QComboBox>
#include <QStringList>
#include <QTest>

#include "support/ControlTable.h"
#include "support/Controls.h"
#include "support/Fixture.h"

namespace contesttest {

// What the detail labels and the picture show.
struct Detail {
    QString move, appeal, counter, description;
    bool pictureSeen;
    QStringList Texts() const { return {move, appeal, counter, description, pictureSeen ? "picture seen" : ""}; }
};
inline Detail Shown(ContestMoveDexControls& c) {
    return {c.lblMove.Text(), c.lblAppeal.Text(), c.lblCounter.Text(), c.lblDescription.Text(),
            c.imgType1.Visible() && HasPicture(c.imgType1)};
}
inline void CompareDetail(const Detail& actual, const Detail& expected) {
    QCOMPARE(actual.move, expected.move);
    QCOMPARE(actual.appeal, expected.appeal);
    QCOMPARE(actual.counter, expected.counter);
    QCOMPARE(actual.description, expected.description);
    QCOMPARE(actual.pictureSeen, expected.pictureSeen);
}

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
