#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

#include "shell/Controls.h"

namespace shell {

enum class Frame {
    Sizable,            // resizable, minimise and maximise buttons
    SizableNoMaximise,  // resizable, minimise button only
    FixedDialog,        // fixed size, no minimise or maximise, not in the task bar
};

struct Design {
    const char* className;
    QString caption;
    int width;   // client area, twips
    int height;  // client area, twips
    Frame frame = Frame::Sizable;
};

class FormWidget;

// A window of the program: not created, created and hidden, or created and shown.
// Its controls exist only while it is created; the members of the window class
// (tables, remembered values) live as long as the window object.
class Window {
public:
    explicit Window(Design design);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Both create the window first (controls, then Load) when it is not created.
    void Show();  // shows it modeless, in front and active
    void Hide();
    void Unload();  // destroys the controls; the window object stays

    bool Created() const { return form_ != nullptr; }
    bool Shown() const;
    QWidget* Form() const;
    const char* ClassName() const { return design_.className; }

    // Told after every Load of this window, with the window.
    void ObserveLoads(std::function<void(const Window&)> observer) { loaded_ = std::move(observer); }

protected:
    virtual void CreateControls(QWidget* form) = 0;
    virtual void DropControls() = 0;
    virtual void Load() {}
    // The title-bar close button; by default it destroys the window.
    virtual void Form_Unload() { Unload(); }
    // A top-level owner keeps a dialog out of the task bar.
    virtual QWidget* Owner() const { return nullptr; }

    void SetCaption(const QString& caption);
    void SetTabOrder(std::initializer_list<Control> order);
    // Enter and Esc press this button.
    void SetDefaultAndCancel(CommandButton button);
    // The program's message boxes, raised by this window's actions: owned by it and centred over it.
    void ErrorBox(const QString& message) const;
    void NoticeBox(const QString& message) const;

private:
    friend class FormWidget;
    void Create();
    void TitleBarClose();

    Design design_;
    QPointer<QWidget> form_;
    std::function<void(const Window&)> loaded_;
    struct Placement {
        QRect normal;  // inside the frame, as when neither minimised nor maximised
        bool maximised = false;
    };
    Placement placement_;  // how the user left the window when it was last hidden
};

// A window whose controls are the struct C, built from the form widget.
template <class C>
class WindowWith : public Window {
public:
    using Window::Window;
    using Controls = C;
    // The controls while the window is created, else null.
    C* controls() const { return c.get(); }

protected:
    void CreateControls(QWidget* form) override { c = std::make_unique<C>(form); }
    void DropControls() override { c.reset(); }
    std::unique_ptr<C> c;
};

// The icon every window carries, the same object each time.
const QIcon& ProgramIcon();

}  // namespace shell
