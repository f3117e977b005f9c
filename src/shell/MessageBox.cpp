#include "shell/MessageBox.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "shell/Application.h"
#include "shell/Window.h"

namespace {
void ShowBox(const QString& title, const QString& message, QWidget* owner) {
    QMessageBox box(owner ? owner->window() : nullptr);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowTitle(title);
    box.setWindowIcon(shell::ProgramIcon());
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.setStandardButtons(QMessageBox::Ok);
    // Some platform themes put a picture on the standard buttons; this OK button carries only its text.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
}  // namespace

void ErrorBox(const QString& message, QWidget* owner) { ShowBox(QStringLiteral("Error!"), message, owner); }

void NoticeBox(const QString& message, QWidget* owner) { ShowBox(QString::fromUtf8(App::Title), message, owner); }
