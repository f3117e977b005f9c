/*
 * Compares a live widget with one row of a control table, skipping whatever the row leaves unset.
 * CheckControl() finds the widget by its object name and passes font and caption to helpers. A
 * failing Qt Test macro only returns from the function it stands in, so after each helper
 * CheckControl() asks whether the test has failed and stops if so; its callers have to do the
 * same.
 */
#include "support/ControlTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "shell/Controls.h"

namespace {
QFrame::Shape FrameShape(QWidget* widget) {
    auto* frame = qobject_cast<QFrame*>(widget);
    // A widget that is no QFrame counts as having no border, so a row may set border to false for
    // it.
    return frame ? frame->frameShape() : QFrame::NoFrame;
}

bool Centred(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    return label && (label->alignment() & Qt::AlignHCenter);
}

void CheckFont(QWidget* w, const ControlFont& font) {
    // A row that sets no font holds std::monostate, matches neither branch and is not checked. For
    // Verdana the weight is compared even when the size is left out.
    if (const auto* verdana = std::get_if<Verdana>(&font)) {
        QCOMPARE(w->font().family(), QString("Verdana"));
        if (verdana->points) QCOMPARE(w->font().pointSizeF(), *verdana->points);
        QCOMPARE(w->font().bold(), verdana->bold);
    } else if (std::holds_alternative<ToolkitFont>(font)) {
        QCOMPARE(w->font(), shell::ToolkitDefaultFont());
        QCOMPARE(w->font(), QApplication::font());
        QVERIFY(w->font().family() != QString("Verdana"));
    }
}

void CheckCaption(QWidget* w, const QString& caption) {
    if (auto* label = qobject_cast<QLabel*>(w)) QCOMPARE(label->text(), caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) QCOMPARE(button->text(), caption);
    else if (auto* combo = qobject_cast<QComboBox*>(w)) QCOMPARE(combo->currentText(), caption);
    else if (auto* box = qobject_cast<QLineEdit*>(w)) QCOMPARE(box->text(), caption);
    else QFAIL(qPrintable(w->objectName() + " shows no caption"));
}
}  // namespace

void CheckControl(QWidget* form, const ControlRow& row) {
    QWidget* w = form->findChild<QWidget*>(row.name);
    QVERIFY2(w, qPrintable(row.name));
    // inherits() also accepts a derived class, so a subclass of QLabel passes as "QLabel".
    if (row.kind) QVERIFY2(w->inherits(row.kind), qPrintable(row.name + " is a " + w->metaObject()->className()));
    QCOMPARE(w->geometry(), row.place);
    if (row.caption) {
        CheckCaption(w, *row.caption);
        if (QTest::currentTestFailed()) return;
    }
    CheckFont(w, row.font);
    if (QTest::currentTestFailed()) return;
    if (row.border) QCOMPARE(FrameShape(w), *row.border ? QFrame::Panel : QFrame::NoFrame);
    if (row.centred) QCOMPARE(Centred(w), *row.centred);
    if (row.wordWrap) {
        auto* label = qobject_cast<QLabel*>(w);
        QVERIFY2(label, qPrintable(row.name));
        QCOMPARE(label->wordWrap(), *row.wordWrap);
    }
    if (row.plainText) {
        auto* label = qobject_cast<QLabel*>(w);
        QVERIFY2(label, qPrintable(row.name));
        QCOMPARE(label->textFormat() == Qt::PlainText, *row.plainText);
    }
    if (row.shown) {
        // isVisible() also needs the parents to be shown, so a row with shown set to true requires
        // a visible form. isHidden() tells a widget that is itself hidden from one whose parent is
        // merely not shown.
        if (*row.shown) QVERIFY2(w->isVisible(), qPrintable(row.name));
        else QVERIFY2(w->isHidden(), qPrintable(row.name));
    }
    if (row.items) {
        auto* list = qobject_cast<QListWidget*>(w);
        auto* combo = qobject_cast<QComboBox*>(w);
        QVERIFY2(list || combo, qPrintable(row.name));
        // The check above guarantees that one of the two pointers is set.
        QCOMPARE(list ? list->count() : combo->count(), *row.items);
    }
    if (row.editable) {
        auto* combo = qobject_cast<QComboBox*>(w);
        QVERIFY2(combo, qPrintable(row.name));
        QCOMPARE(combo->isEditable(), *row.editable);
    }
    if (row.defaultButton) {
        auto* button = qobject_cast<QPushButton*>(w);
        QVERIFY2(button, qPrintable(row.name));
        QCOMPARE(button->isDefault(), *row.defaultButton);
    }
}
