#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The controls the windows are built from. Each one is a light handle on a
// Qt widget that its form owns; the handle is copied freely and outlives
// nothing. Places and sizes are in twips.
namespace shell {

// 15 twips to a pixel at 96 dpi; Qt scales the pixels for other screens.
constexpr int Pixels(int twips) { return (twips + 7) / 15; }

struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Font {
    double points = 9.75;
    bool bold = true;
    bool toolkitDefault = false;  // the toolkit's own font instead of Verdana
};
inline constexpr Font ToolkitFont{0, false, true};

enum class Align { Left, Centre, Right };

class Control {
public:
    QWidget* Widget() const { return widget_; }
    bool Visible() const;
    void SetVisible(bool visible);

protected:
    Control() = default;
    void Place(QWidget* widget, const char* name, Twips place, Font font);
    QPointer<QWidget> widget_;
};

struct LabelStyle {
    bool border = false;  // a single fixed border
    Align align = Align::Left;
    Font font = {};
    bool visible = true;
};

// Shows its whole text as plain characters ("&" marks nothing) and wraps at word boundaries.
class Label : public Control {
public:
    Label() = default;
    Label(QWidget* form, const char* name, const QString& caption, Twips place, LabelStyle style = {});
    QString Text() const;
    void SetText(const QString& text);

private:
    QLabel* label() const;
};

// A caption longer than the button is wide wraps onto a second line.
class CommandButton : public Control {
public:
    CommandButton() = default;
    CommandButton(QWidget* form, const char* name, const QString& caption, Twips place, Font font = {});
    void OnClick(std::function<void()> handler);
    void Click();  // presses it as the user does

private:
    QPushButton* button() const;
};

// A choose-only drop-down list, sorted without regard to case or kept in the order of adding.
class ComboBox : public Control {
public:
    enum Order { InOrderAdded, Sorted };
    ComboBox() = default;
    ComboBox(QWidget* form, const char* name, Twips place, Order order, Font font = {});

    void AddItem(const QString& text);
    void Clear();  // removes every item, leaves none chosen, raises no Click
    int ListCount() const;
    QString List(int index) const;
    int ListIndex() const;  // -1 while none is chosen
    QString Text() const;   // empty while none is chosen
    // Chooses the first item with this text and raises Click, as a choice by the user does.
    void SetText(const QString& text);
    // Click: the user chose an item, by mouse or keyboard, or SetText chose one.
    void OnClick(std::function<void()> handler);

private:
    QComboBox* combo() const;
    bool sorted_ = false;
};

// A sorted list box whose items run in newspaper columns, `columns` of them visible.
class ListBox : public Control {
public:
    ListBox() = default;
    ListBox(QWidget* form, const char* name, Twips place, int columns, Font font = {});

    void AddItem(const QString& text);
    void Clear();
    int ListCount() const;
    QString List(int index) const;

private:
    QListWidget* list() const;
};

// Stretches its bitmap to its own size. A missing file, or anything but a regular file holding a
// whole BMP (see PictureFile.h), leaves it empty.
class ImageBox : public Control {
public:
    ImageBox() = default;
    ImageBox(QWidget* form, const char* name, Twips place);
    void LoadPicture(const QString& path);

private:
    QLabel* label() const;
};

// Shows its picture at its top left; it takes the focus by Tab or click, with a focus frame.
class PictureBox : public Control {
public:
    PictureBox() = default;
    PictureBox(QWidget* form, const char* name, Twips place, const QPixmap& picture);
};

// Choosing one option button turns the others of its window off.
class OptionButton : public Control {
public:
    OptionButton() = default;
    OptionButton(QWidget* form, const char* name, const QString& caption, Twips place, Font font = {});
    bool Value() const;
    void SetValue(bool on);  // turning it on raises Click
    void OnClick(std::function<void()> handler);

private:
    QRadioButton* radio() const;
};

// The name a control of a control array carries: "cboGroups(0)".
QByteArray ArrayName(const char* name, int index);

QFont VerdanaFont(Font font);
QFont ToolkitDefaultFont();
// The font a label draws its text in: its own, or a little narrower where that alone makes the text fit.
QFont FittedFont(const QLabel* label);
QFont FittedFont(const QComboBox* box);  // for the chosen text of a closed list
// Whether a label, a button's caption or a closed list's chosen text shows whole as it is drawn. Only
// the tests ask; it stays here because it must measure with the same text areas and fonts as the drawing.
bool ShowsWholeText(const QWidget* control);

}  // namespace shell
