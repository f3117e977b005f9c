/*
 * Declares the About box and its controls. The title and version labels start empty and get their
 * text when the window loads; the description is fixed here.
 */
#pragma once

#include "shell/Window.h"

struct AboutControls {
    explicit AboutControls(QWidget* f);
    // Must stay the first member: members are initialised in declaration order, and the controls
    // below take f as their parent.
    QWidget* f;
    shell::PictureBox picIcon;
    shell::Label lblTitle{f, "lblTitle", "", {1050, 240, 4005, 480}, {.font = {9.75, false}}};
    shell::Label lblVersion{f, "lblVersion", "", {1050, 780, 4005, 225}, {.font = {9.75, false}}};
    shell::CommandButton cmdOK{f, "cmdOK", "OK", {240, 960, 660, 345}, shell::ToolkitFont};
    shell::Label lblDescription{f,
                                "lblDescription",
                                "Corvanta was made to be an interactive reference that holds all the "
                                "information a player of these games will need, apart from information "
                                "on individual Pokémon.",
                                {1080, 1125, 4125, 1530},
                                {.font = {9.75, false}}};
};

// The About box: the program's icon, title, version and what it is for.
class frmAbout : public shell::WindowWith<AboutControls> {
public:
    explicit frmAbout(shell::Window& owner);

protected:
    void CreateControls(QWidget* form) override;
    void Load() override;
    // Reads the owner's form at the time of the call, so this window can be constructed before
    // that form exists.
    QWidget* Owner() const override { return owner_.Form(); }

private:
    shell::Window& owner_;
};
