#include "shell/Window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

#include "shell/MessageBox.h"

namespace shell {

class FormWidget : public QWidget {
public:
    FormWidget(Window& window, QWidget* owner, Qt::WindowFlags flags) : QWidget(owner, flags), window_(window) {}
    QPointer<QPushButton> defaultAndCancel;

protected:
    // Keys that no control took reach the form.
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (defaultAndCancel && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
            defaultAndCancel->click();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        event->accept();
        window_.TitleBarClose();
    }

private:
    Window& window_;
};

Window::Window(Design design) : design_(std::move(design)) {}

Window::~Window() { delete form_.data(); }

bool Window::Shown() const { return form_ && form_->isVisible(); }

QWidget* Window::Form() const { return form_.data(); }

void Window::Create() {
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::CustomizeWindowHint;
    switch (design_.frame) {
        case Frame::Sizable: flags |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint; break;
        case Frame::SizableNoMaximise: flags |= Qt::WindowMinimizeButtonHint; break;
        case Frame::FixedDialog: flags = (flags & ~Qt::Window) | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint; break;
    }
    auto* form = new FormWidget(*this, Owner(), flags);
    form->setObjectName(QString::fromUtf8(design_.className));
    form->setWindowTitle(design_.caption);
    form->setWindowIcon(ProgramIcon());
    form->setFont(VerdanaFont({}));
    const QSize client(Pixels(design_.width), Pixels(design_.height));
    if (design_.frame == Frame::FixedDialog) form->setFixedSize(client);
    else form->resize(client);
    form_ = form;
    CreateControls(form);
    Load();
    if (loaded_) loaded_(*this);
}

void Window::Show() {
    if (!Created()) Create();
    if (!form_->isVisible() && placement_.normal.isValid()) {
        // Shown again, a window comes back as the user left it; its first showing is the window
        // manager's to place. Qt passes on only a place that changed, and one left unchanged would
        // be the window manager's to choose again, so the native window is told as well.
        form_->setGeometry(placement_.normal);
        if (QWindow* native = form_->windowHandle()) native->setGeometry(placement_.normal);
        // The window manager forgets a hidden window's state; a minimised one comes back as it was before.
        form_->setWindowState(placement_.maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    } else if (form_->windowState() & Qt::WindowMinimized) {
        form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
    }
    form_->show();
    form_->raise();
    form_->activateWindow();
}

void Window::Hide() {
    if (!Created()) Create();
    if (form_->isVisible()) placement_ = {form_->normalGeometry(), form_->windowState().testFlag(Qt::WindowMaximized)};
    form_->hide();
}

void Window::Unload() {
    if (!Created()) return;
    DropControls();
    QWidget* form = form_;
    form_ = nullptr;
    placement_ = {};
    form->hide();
    // We may be inside the form's own close handling: delete it once that is over.
    form->deleteLater();
}

void Window::TitleBarClose() { Form_Unload(); }

void Window::SetCaption(const QString& caption) {
    if (form_) form_->setWindowTitle(caption);
}

void Window::SetTabOrder(std::initializer_list<Control> order) {
    QWidget* previous = nullptr;
    for (const Control& control : order) {
        if (previous) QWidget::setTabOrder(previous, control.Widget());
        previous = control.Widget();
    }
    if (order.size() > 0) order.begin()->Widget()->setFocus();
}

void Window::SetDefaultAndCancel(CommandButton button) {
    auto* pushButton = static_cast<QPushButton*>(button.Widget());
    pushButton->setDefault(true);
    static_cast<FormWidget*>(form_.data())->defaultAndCancel = pushButton;
}

void Window::ErrorBox(const QString& message) const { ::ErrorBox(message, form_); }

void Window::NoticeBox(const QString& message) const { ::NoticeBox(message, form_); }

}  // namespace shell
