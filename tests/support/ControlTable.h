#pragma once

#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>
#include <optional>
#include <variant>

// The font a control table gives a control: Verdana at a size (a table may leave the size out)
// and weight, or the toolkit's own font.
struct Verdana {
    std::optional<double> points{};
    bool bold = true;
};
struct ToolkitFont {};
using ControlFont = std::variant<std::monostate, Verdana, ToolkitFont>;

// One row of a window's control table. Only the fields a table sets are checked.
struct ControlRow {
    QString name{};                    // the objectName
    QRect place{};                     // in pixels: PixelRect() turns a place in twips into these
    std::optional<QString> caption{};  // what a label, button, text box or drop-down list shows
    ControlFont font{};
    std::optional<bool> border{};     // a single sunken border, or none
    std::optional<bool> centred{};    // a label's text centred across it; nothing else centres
    std::optional<bool> wordWrap{};   // of a label
    std::optional<bool> shown{};      // visible, or hidden
    const char* kind = nullptr;       // the Qt class the control is or derives from
    std::optional<int> items{};       // how many items a list holds
    std::optional<bool> editable{};   // of a drop-down list
    std::optional<bool> plainText{};  // a label shows its text as it is, never as rich text
    std::optional<bool> defaultButton{};
};
Q_DECLARE_METATYPE(ControlRow)

// The one column of a control table's _data(), "control".
inline void AddControlColumn() { QTest::addColumn<ControlRow>("control"); }

// A data row for one control, tagged with its name.
inline void AddControlRow(const ControlRow& row) { QTest::newRow(row.name.toUtf8().constData()) << row; }

// Checks the control that the row names, on the form, against every field the row sets.
void CheckControl(QWidget* form, const ControlRow& row);

// Checks each row in turn, stopping at the first that fails.
inline void CheckControls(QWidget* form, const QList<ControlRow>& rows) {
    for (const ControlRow& row : rows) {
        CheckControl(form, row);
        if (QTest::currentTestFailed()) return;
    }
}
