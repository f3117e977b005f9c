#include "shell/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "shell/PictureFile.h"

namespace shell {

namespace {

// A button whose caption wraps onto further lines when it is longer than the button is wide.
struct CaptionLook {
    QStyle::ControlElement control;
    QStyle::SubElement contents;
    Qt::Alignment alignment;
    QPalette::ColorRole role;
};

template <class Button>
class Wrapping : public Button {
public:
    Wrapping(const QString& caption, QWidget* parent, CaptionLook look) : Button(caption, parent), look_(look) {}

    int CaptionFlags() const { return int(look_.alignment) | Qt::TextWordWrap; }
    QRect CaptionArea() const {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        return CaptionArea(option);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.text.clear();
        painter.drawControl(look_.control, option);
        painter.drawItemText(CaptionArea(option), CaptionFlags(), this->palette(), this->isEnabled(), this->text(),
                             look_.role);
    }

private:
    QRect CaptionArea(const QStyleOptionButton& option) const {
        return this->style()->subElementRect(look_.contents, &option, this).adjusted(1, 0, -1, 0);
    }
    CaptionLook look_;
};

// As on every desktop, Enter and the keypad's Enter press the command button that has the focus.
class PushButton : public Wrapping<QPushButton> {
public:
    using Wrapping::Wrapping;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            click();
            return;
        }
        Wrapping::keyPressEvent(event);
    }
};

// A picture box takes the focus by Tab or click and then shows a focus frame round itself.
class FocusPicture : public QLabel {
public:
    explicit FocusPicture(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        // A dotted frame round the box, drawn the same under every style: some styles draw their
        // focus frame only after keyboard use, others so faintly that it is not seen.
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void focusInEvent(QFocusEvent* event) override {
        QLabel::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLabel::focusOutEvent(event);
        update();
    }
};

const CaptionLook CommandLook{QStyle::CE_PushButton, QStyle::SE_PushButtonContents, Qt::AlignCenter,
                              QPalette::ButtonText};
const CaptionLook OptionLook{QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter,
                             QPalette::WindowText};

// Verdana's stand-in runs a little wider than Verdana: a text that would be cut off in its control
// is drawn a little narrower instead, down to this stretch, and only when that makes it fit.
constexpr int NarrowestStretch = 85;

QFont Narrowed(QFont font, const std::function<bool(const QFontMetrics&)>& fits) {
    if (fits(QFontMetrics(font))) return font;
    for (int stretch = 95; stretch >= NarrowestStretch; stretch -= 5) {
        QFont narrower = font;
        narrower.setStretch(stretch);
        if (fits(QFontMetrics(narrower))) return narrower;
    }
    return font;
}

// Where QLabel puts its text: inside the frame, indented by half an "x" on the aligned sides of a framed label.
QRect TextRect(const QLabel* label) {
    QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft) box.setLeft(box.left() + indent);
        if (align & Qt::AlignRight) box.setRight(box.right() - indent);
        if (align & Qt::AlignTop) box.setTop(box.top() + indent);
        if (align & Qt::AlignBottom) box.setBottom(box.bottom() - indent);
    }
    return box;
}

// The width a closed list has for its chosen text.
int ComboTextRoom(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 4;
}

// Where a label draws its text: where QLabel puts it, except that a framed label whose text would
// lose the foot of its lines to the indent at the top starts its text at the frame instead.
QRect DrawnTextRect(const QLabel* label) {
    const QRect box = TextRect(label);
    if (label->frameWidth() == 0 || !(label->alignment() & Qt::AlignTop)) return box;
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    const QRect need = label->fontMetrics().boundingRect(box, flags, label->text());
    if (need.height() <= box.height()) return box;
    QRect raised = box;
    raised.setTop(label->contentsRect().top() + label->margin());
    return need.height() <= raised.height() ? raised : box;
}

// Plain text, wrapped at word boundaries, drawn as QLabel draws it but for the narrowing.
class FittingLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (text().isEmpty()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        painter.setFont(FittedFont(this));
        style()->drawItemText(&painter, DrawnTextRect(this), int(alignment()) | Qt::TextWordWrap, palette(),
                              isEnabled(), text(), foregroundRole());
    }
};

// The closed list shows its chosen text narrowed where it would be cut off.
class FittingCombo : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.setFont(FittedFont(this));
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

int InsertPosition(int count, const std::function<QString(int)>& itemAt, const QString& text) {
    // After every item that sorts before or equal to the text, so equal texts keep their order.
    int low = 0, high = count;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (QString::compare(itemAt(mid), text, Qt::CaseInsensitive) <= 0) low = mid + 1;
        else high = mid;
    }
    return low;
}

}  // namespace

QFont VerdanaFont(Font font) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
}

// The toolkit's own font, held explicitly so that the form's Verdana does not reach the control.
QFont ToolkitDefaultFont() {
    QFont f = QApplication::font();
    f.setResolveMask(QFont::AllPropertiesResolved);
    return f;
}

QByteArray ArrayName(const char* name, int index) { return QByteArray(name) + '(' + QByteArray::number(index) + ')'; }

bool Control::Visible() const { return widget_ && !widget_->isHidden(); }

void Control::SetVisible(bool visible) {
    if (widget_) widget_->setVisible(visible);
}

void Control::Place(QWidget* widget, const char* name, Twips place, Font font) {
    widget_ = widget;
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height));
    widget->setFont(font.toolkitDefault ? ToolkitDefaultFont() : VerdanaFont(font));
}

// Label

QFont FittedFont(const QLabel* label) {
    const QRect box = DrawnTextRect(label);
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    return Narrowed(label->font(), [&](const QFontMetrics& m) {
        const QRect need = m.boundingRect(box, flags, label->text());
        return need.height() <= box.height() && need.width() <= box.width();
    });
}

QFont FittedFont(const QComboBox* box) {
    const int room = ComboTextRoom(box);
    const QString text = box->currentText();
    return Narrowed(box->font(), [&](const QFontMetrics& m) { return m.horizontalAdvance(text) <= room; });
}

namespace {
// Whether text drawn in a box leaves no ink outside it, where the control's clipping would cut it.
// The line height holds room for accents and descenders, so a text a little taller than its box
// may still show whole; only what it draws counts.
bool InkWithin(const QWidget* control, const QRect& box, int flags, const QFont& font, const QString& text) {
    const QRect need = QFontMetrics(font, control).boundingRect(box, flags, text);
    if (need.width() <= box.width() && need.height() <= box.height()) return true;
    const QRect canvasRect = box.united(need).adjusted(-8, -8, 8, 8);
    QImage canvas(canvasRect.size(), QImage::Format_Grayscale8);
    canvas.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.translate(-canvasRect.topLeft());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, flags | Qt::TextDontClip, text);
    painter.end();
    for (int y = 0; y < canvas.height(); ++y) {
        const uchar* row = canvas.constScanLine(y);
        for (int x = 0; x < canvas.width(); ++x)
            if (row[x] < 128 && !box.contains(canvasRect.topLeft() + QPoint(x, y))) return false;
    }
    return true;
}
}  // namespace

bool ShowsWholeText(const QWidget* control) {
    if (const auto* label = dynamic_cast<const FittingLabel*>(control))
        return InkWithin(label, DrawnTextRect(label), int(label->alignment()) | Qt::TextWordWrap, FittedFont(label),
                         label->text());
    if (const auto* button = dynamic_cast<const Wrapping<QPushButton>*>(control))
        return InkWithin(button, button->CaptionArea(), button->CaptionFlags(), button->font(), button->text());
    if (const auto* option = dynamic_cast<const Wrapping<QRadioButton>*>(control))
        return InkWithin(option, option->CaptionArea(), option->CaptionFlags(), option->font(), option->text());
    if (const auto* box = dynamic_cast<const FittingCombo*>(control))
        return QFontMetrics(FittedFont(box)).horizontalAdvance(box->currentText()) <= ComboTextRoom(box);
    return true;
}

Label::Label(QWidget* form, const char* name, const QString& caption, Twips place, LabelStyle style) {
    auto* label = new FittingLabel(form);
    Place(label, name, place, style.font);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const Qt::Alignment horizontal = style.align == Align::Centre  ? Qt::AlignHCenter
                                     : style.align == Align::Right ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    if (style.border) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    label->setText(caption);
    label->setVisible(style.visible);
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget_.data()); }

QString Label::Text() const { return widget_ ? label()->text() : QString(); }

void Label::SetText(const QString& text) {
    if (widget_) label()->setText(text);
}

// CommandButton

CommandButton::CommandButton(QWidget* form, const char* name, const QString& caption, Twips place, Font font) {
    auto* button = new PushButton(caption, form, CommandLook);
    Place(button, name, place, font);
    button->setAutoDefault(false);
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget_.data()); }

void CommandButton::OnClick(std::function<void()> handler) {
    QObject::connect(button(), &QPushButton::clicked, button(), [handler = std::move(handler)] { handler(); });
}

void CommandButton::Click() {
    if (widget_) button()->click();
}

// ComboBox

ComboBox::ComboBox(QWidget* form, const char* name, Twips place, Order order, Font font) : sorted_(order == Sorted) {
    auto* combo = new FittingCombo(form);
    Place(combo, name, place, font);
    combo->setEditable(false);
    combo->setMaxVisibleItems(8);
    combo->setCurrentIndex(-1);
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget_.data()); }

void ComboBox::AddItem(const QString& text) {
    QComboBox* box = combo();
    const bool noneChosen = box->currentIndex() < 0;
    const int at = sorted_ ? InsertPosition(
                                 box->count(), [box](int i) { return box->itemText(i); }, text)
                           : box->count();
    box->insertItem(at, text);
    // Qt chooses the first item added to an empty list; nothing is chosen until the user or SetText does.
    if (noneChosen) box->setCurrentIndex(-1);
}

void ComboBox::Clear() {
    combo()->clear();
    combo()->setCurrentIndex(-1);
}

int ComboBox::ListCount() const { return widget_ ? combo()->count() : 0; }

QString ComboBox::List(int index) const { return widget_ ? combo()->itemText(index) : QString(); }

int ComboBox::ListIndex() const { return widget_ ? combo()->currentIndex() : -1; }

QString ComboBox::Text() const { return widget_ ? combo()->currentText() : QString(); }

void ComboBox::SetText(const QString& text) {
    QComboBox* box = combo();
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == text) {
            box->setCurrentIndex(i);
            emit box->activated(i);
            return;
        }
    }
}

void ComboBox::OnClick(std::function<void()> handler) {
    QObject::connect(combo(), &QComboBox::activated, combo(), [handler = std::move(handler)](int) { handler(); });
}

// ListBox

ListBox::ListBox(QWidget* form, const char* name, Twips place, int columns, Font font) {
    auto* list = new QListWidget(form);
    Place(list, name, place, font);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * list->frameWidth();
    const int rowHeight = list->fontMetrics().height() + 1;
    const int columnWidth = (list->width() - frame) / std::max(1, columns);
    list->setGridSize(QSize(columnWidth, rowHeight));
}

QListWidget* ListBox::list() const { return static_cast<QListWidget*>(widget_.data()); }

void ListBox::AddItem(const QString& text) {
    QListWidget* box = list();
    const int at = InsertPosition(
        box->count(), [box](int i) { return box->item(i)->text(); }, text);
    box->insertItem(at, text);
}

void ListBox::Clear() { list()->clear(); }

int ListBox::ListCount() const { return widget_ ? list()->count() : 0; }

QString ListBox::List(int index) const {
    if (!widget_ || index < 0 || index >= list()->count()) return {};
    return list()->item(index)->text();
}

// ImageBox

ImageBox::ImageBox(QWidget* form, const char* name, Twips place) {
    auto* label = new QLabel(form);
    Place(label, name, place, ToolkitFont);
    label->setScaledContents(true);
}

QLabel* ImageBox::label() const { return static_cast<QLabel*>(widget_.data()); }

void ImageBox::LoadPicture(const QString& path) {
    if (!widget_) return;
    const QImage image = ReadPictureFile(path);
    if (image.isNull()) label()->clear();
    else label()->setPixmap(QPixmap::fromImage(image));
}

// PictureBox

PictureBox::PictureBox(QWidget* form, const char* name, Twips place, const QPixmap& picture) {
    auto* label = new FocusPicture(form);
    Place(label, name, place, ToolkitFont);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// OptionButton

OptionButton::OptionButton(QWidget* form, const char* name, const QString& caption, Twips place, Font font) {
    auto* radio = new Wrapping<QRadioButton>(caption, form, OptionLook);
    Place(radio, name, place, font);
    radio->setAutoExclusive(true);
}

QRadioButton* OptionButton::radio() const { return static_cast<QRadioButton*>(widget_.data()); }

bool OptionButton::Value() const { return widget_ && radio()->isChecked(); }

void OptionButton::SetValue(bool on) {
    QRadioButton* button = radio();
    if (on) {
        button->setChecked(true);
        emit button->clicked(true);
    } else {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void OptionButton::OnClick(std::function<void()> handler) {
    QObject::connect(radio(), &QRadioButton::clicked, radio(), [handler = std::move(handler)] { handler(); });
}

}  // namespace shell
