#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

// One row of game data: its fields stand between separators.
class RecordText {
public:
    RecordText() = default;
    RecordText(const QString& text, QChar separator) : text_(text), separator_(separator) {}

    const QString& Text() const { return text_; }
    int FieldCount() const { return int(text_.count(separator_)) + 1; }
    // Field n counted from 0; a field the record does not have is the empty text.
    QString Field(int n) const;
    int IntField(int n) const { return Field(n).toInt(); }

private:
    QString text_;
    QChar separator_ = QLatin1Char('@');
};

// The literal rows of a table, one record text each, as its data file holds them.
using TableRows = std::span<const char* const>;

// A window's fixed table, rows numbered from 1 to N.
class RecordTable {
public:
    explicit RecordTable(QChar separator = QLatin1Char('@')) : separator_(separator) {}

    // Writes the rows, in row order, from the program's literals.
    void Fill(TableRows rows);
    // Writes row r (from 1); a table is sized before its rows are written out of order.
    void Resize(int rows);
    void Write(int row, const QString& text);

    int Rows() const { return int(rows_.size()); }
    const RecordText& operator()(int row) const { return rows_[std::size_t(row - 1)]; }

    // The three lookup modes; each walks every row from 1 in order.
    // FirstMatch calls found(row) for the first row whose field equals the key.
    bool FirstMatch(int field, const QString& key, const std::function<void(const RecordText&)>& found) const;
    // LastMatch calls found(row) for every row whose field equals the key, so the last one wins.
    bool LastMatch(int field, const QString& key, const std::function<void(const RecordText&)>& found) const;
    // AllMatches calls add(row) for every row that passes, in table order.
    void AllMatches(const std::function<bool(const RecordText&)>& passes,
                    const std::function<void(const RecordText&)>& add) const;

private:
    QChar separator_;
    std::vector<RecordText> rows_;
};

// The criterion value that every record meets.
inline const QString AnyValue = QStringLiteral("N/A");

// The wanted value of a criterion: the chosen text, or the row's own field under AnyValue.
inline QString Wanted(const QString& chosen, const QString& own) { return chosen == AnyValue ? own : chosen; }

// A GameFlag ("0" or "-1") read as a whole number.
bool GameFlagIs(const QString& field, int value);

// Keys cut from a choice.
QString FirstChars(const QString& text, int n);
QString LastChars(const QString& text, int n);
QString BeforeDash(const QString& text);  // the part before the first " - "

// An integer written back: plain decimal, "-" when negative.
inline QString IntText(int value) { return QString::number(value); }
