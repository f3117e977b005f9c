#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

#include "shell/Controls.h"
#include "shell/Window.h"

// The items of a toolkit list (a ComboBox or a ListBox), in list order.
template <class List>
requires requires(const List& list) { list.List(0); }
QStringList ListItems(const List& list) {
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i) items << list.List(i);
    return items;
}

// The items of a Qt list widget, as it holds them.
inline QStringList ListItems(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}
inline QStringList ListItems(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// The objectNames of the first `count` widgets that the Tab key reaches, starting at `first`.
inline QStringList TabOrder(QWidget* first, int count) {
    QStringList order;
    QWidget* w = first;
    for (int i = 0; i < count; ++i, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
        order << w->objectName();
    }
    return order;
}

// What a control or window shows, read through its widget as the user sees it.
inline bool HasPicture(const shell::ImageBox& box) {
    auto* label = qobject_cast<const QLabel*>(box.Widget());
    return label && !label->pixmap().isNull();
}
inline QString CaptionOf(const shell::CommandButton& button) {
    auto* widget = qobject_cast<const QAbstractButton*>(button.Widget());
    return widget ? widget->text() : QString();
}
inline QString CaptionOf(const shell::Window& window) {
    return window.Form() ? window.Form()->windowTitle() : QString();
}
