#include "support/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

MessageBoxes::MessageBoxes() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start();
}

MessageBoxes::~MessageBoxes() = default;

void MessageBoxes::AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    const QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    seen_.append({box->windowTitle(), box->text(), box->icon() != QMessageBox::NoIcon,
                  box->standardButtons() == QMessageBox::Ok, box->windowModality() == Qt::ApplicationModal, owner,
                  box->frameGeometry(), owner ? owner->frameGeometry() : QRect(), box->windowIcon(),
                  !box->button(QMessageBox::Ok)->icon().isNull()});
    box->button(QMessageBox::Ok)->click();
}
