#include "shell/Controls.h"

#include <QApplication>
#include <QComboBox>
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

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.text.clear();
        painter.drawControl(look_.control, option);
        const QRect area = this->style()->subElementRect(look_.contents, &option, this).adjusted(1, 0, -1, 0);
        painter.drawItemText(area, look_.alignment | Qt::TextWordWrap, this->palette(), this->isEnabled(),
                             this->text(), look_.role);
    }

private:
    CaptionLook look_;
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
    if (indent < 0 && label->frameWidth() > 0) indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft) box.setLeft(box.left() + indent);
        if (align & Qt::AlignRight) box.setRight(box.right() - indent);
        if (align & Qt::AlignTop) box.setTop(box.top() + indent);
        if (align & Qt::AlignBottom) box.setBottom(box.bottom() - indent);
    }
    return box;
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
        style()->drawItemText(&painter, TextRect(this), int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(),
                              text(), foregroundRole());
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
        if (QString::compare(itemAt(mid), text, Qt::CaseInsensitive) <= 0)
            low = mid + 1;
        else
            high = mid;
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

QByteArray ArrayName(const char* name, int index) {
    return QByteArray(name) + '(' + QByteArray::number(index) + ')';
}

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
    const QRect box = TextRect(label);
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    return Narrowed(label->font(), [&](const QFontMetrics& m) {
        const QRect need = m.boundingRect(box, flags, label->text());
        return need.height() <= box.height() && need.width() <= box.width();
    });
}

QFont FittedFont(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    const int room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 4;
    const QString text = box->currentText();
    return Narrowed(box->font(), [&](const QFontMetrics& m) { return m.horizontalAdvance(text) <= room; });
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
    auto* button = new Wrapping<QPushButton>(caption, form, CommandLook);
    Place(button, name, place, font);
    button->setAutoDefault(false);
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget_.data()); }

QString CommandButton::Caption() const { return widget_ ? button()->text() : QString(); }

void CommandButton::OnClick(std::function<void()> handler) {
    QObject::connect(button(), &QPushButton::clicked, button(), [handler = std::move(handler)] { handler(); });
}

void CommandButton::Click() {
    if (widget_) button()->click();
}

// ComboBox

ComboBox::ComboBox(QWidget* form, const char* name, Twips place, Order order, Font font)
    : sorted_(order == Sorted) {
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
    const int at = sorted_ ? InsertPosition(box->count(), [box](int i) { return box->itemText(i); }, text)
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
    const int at = InsertPosition(box->count(), [box](int i) { return box->item(i)->text(); }, text);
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
    if (image.isNull())
        label()->clear();
    else
        label()->setPixmap(QPixmap::fromImage(image));
}

bool ImageBox::HasPicture() const { return widget_ && !label()->pixmap().isNull(); }

// PictureBox

PictureBox::PictureBox(QWidget* form, const char* name, Twips place, const QPixmap& picture) {
    auto* label = new QLabel(form);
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
