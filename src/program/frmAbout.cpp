/*
 * Sets up the About box in two steps. CreateControls makes OK both the default and the cancel
 * button and has it unload the window, while Load writes the caption, title and version, so those
 * texts come from the App constants alone.
 */
#include "program/frmAbout.h"

#include <QLabel>

#include "shell/Application.h"
#include "shell/Icon.h"

AboutControls::AboutControls(QWidget* form)
    : f(form), picIcon(form, "picIcon", {240, 240, 540, 540}, QPixmap::fromImage(shell::IconImage(32))) {
    for (shell::Label* label : {&lblTitle, &lblDescription})
        label->Widget()->setStyleSheet(QStringLiteral("color: black;"));
}

frmAbout::frmAbout(shell::Window& owner)
    : WindowWith({"frmAbout", "", 5340, 2805, shell::Frame::FixedDialog}), owner_(owner) {}

void frmAbout::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    c->cmdOK.OnClick([this] { Unload(); });
    SetDefaultAndCancel(c->cmdOK);
    SetTabOrder({c->cmdOK, c->picIcon});
}

void frmAbout::Load() {
    const QString title = QString::fromUtf8(App::Title);
    SetCaption(QStringLiteral("About ") + title);
    // Each arg() fills the lowest marker left: 2, 0 and 5 would give "Version 2.0.5".
    c->lblVersion.SetText(QStringLiteral("Version %1.%2.%3").arg(App::Major).arg(App::Minor).arg(App::Revision));
    c->lblTitle.SetText(title);
}
