#include "shell/Records.h"

QString RecordText::Field(int n) const {
    qsizetype start = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype next = text_.indexOf(separator_, start);
        if (next < 0) return {};
        start = next + 1;
    }
    const qsizetype end = text_.indexOf(separator_, start);
    return text_.mid(start, end < 0 ? -1 : end - start);
}

void RecordTable::Fill(TableRows rows) {
    rows_.clear();
    rows_.reserve(rows.size());
    for (const char* row : rows) rows_.emplace_back(QString::fromUtf8(row), separator_);
}

void RecordTable::Resize(int rows) { rows_.assign(std::size_t(rows), RecordText(QString(), separator_)); }

void RecordTable::Write(int row, const QString& text) { rows_[std::size_t(row - 1)] = RecordText(text, separator_); }

bool RecordTable::FirstMatch(int field, const QString& key, const std::function<void(const RecordText&)>& found) const {
    for (const RecordText& row : rows_) {
        if (row.Field(field) == key) {
            found(row);
            return true;
        }
    }
    return false;
}

bool RecordTable::LastMatch(int field, const QString& key, const std::function<void(const RecordText&)>& found) const {
    bool any = false;
    for (const RecordText& row : rows_) {
        if (row.Field(field) == key) {
            found(row);
            any = true;
        }
    }
    return any;
}

void RecordTable::AllMatches(const std::function<bool(const RecordText&)>& passes,
                             const std::function<void(const RecordText&)>& add) const {
    for (const RecordText& row : rows_)
        if (passes(row)) add(row);
}

bool GameFlagIs(const QString& field, int value) {
    bool ok = false;
    const int number = field.toInt(&ok);
    return ok && number == value;
}

QString FirstChars(const QString& text, int n) { return text.left(n); }

QString LastChars(const QString& text, int n) { return text.right(n); }

QString BeforeDash(const QString& text) {
    const qsizetype at = text.indexOf(QStringLiteral(" - "));
    return at < 0 ? text : text.left(at);
}
