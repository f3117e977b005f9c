#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "support/Controls.h"
#include "support/Fixture.h"

namespace contesttest {

inline bool HasBorder(QWidget* widget) {
    auto* frame = qobject_cast<QFrame*>(widget);
    return frame && frame->frameShape() != QFrame::NoFrame;
}

inline bool Centred(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    return label && (label->alignment() & Qt::AlignHCenter);
}

// One row of a control table: caption, place, Verdana size and weight (points 0: not a text control),
// border and alignment. The caption of an image or of a label filled at run time is not compared.
inline void CheckControl(QWidget* form, const QString& name, const QString& caption, QRect place, double points,
                         bool bold, bool border, bool centred) {
    QWidget* w = form->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    if (auto* button = qobject_cast<QPushButton*>(w)) QCOMPARE(button->text(), caption);
    if (auto* label = qobject_cast<QLabel*>(w); label && !caption.isNull()) QCOMPARE(label->text(), caption);
    QCOMPARE(w->geometry(), place);
    if (points > 0) {
        QCOMPARE(w->font().family(), QString("Verdana"));
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
    }
    QCOMPARE(HasBorder(w), border);
    QCOMPARE(Centred(w), centred);
    QVERIFY(!w->isHidden());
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
