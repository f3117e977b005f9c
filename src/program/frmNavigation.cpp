/*
 * Connects the hub's buttons to the windows behind them. A tool button first hides the nine tools
 * and then shows its own, while About opens without hiding anything. Exit and closing the window
 * both run the endProgram_ callback, so there is one way of ending.
 */
#include "program/frmNavigation.h"

#include "berries/frmBerryDex.h"
#include "berries/frmNatures.h"
#include "berries/frmPokeblock.h"
#include "breeding/frmBreeding.h"
#include "items/frmItemDex.h"
#include "moves/frmContestMoveDex.h"
#include "moves/frmMoveDex.h"
#include "program/frmAbout.h"
#include "routes/frmRoutes.h"
#include "typecalc/frmTypeCalculator.h"

NavigationControls::NavigationControls(QWidget* form) : f(form) {}

frmNavigation::frmNavigation(ToolWindows tools, frmAbout& about, std::function<void()> endProgram)
    : WindowWith({"frmNavigation", "Corvanta", 5205, 4605, shell::Frame::SizableNoMaximise}),
      tools_(tools),
      about_(about),
      endProgram_(std::move(endProgram)) {}

void frmNavigation::CreateControls(QWidget* form) {
    WindowWith::CreateControls(form);
    // The inner lambda outlives this call, yet capturing the parameter tool by reference is sound:
    // the capture refers to the window itself, which must live as long as the button can be
    // clicked.
    auto opens = [this](shell::CommandButton& button, shell::Window& tool) {
        button.OnClick([this, &tool] {
            Hideall();
            tool.Show();
        });
    };
    opens(c->cmdMoveDex, tools_.moveDex);
    opens(c->cmdContest, tools_.contestMoveDex);
    opens(c->cmdItemdex, tools_.itemDex);
    opens(c->cmdBerryDex, tools_.berryDex);
    opens(c->cmdPokeblock, tools_.pokeblock);
    opens(c->cmdNatures, tools_.natures);
    opens(c->cmdTypeCalculator, tools_.typeCalculator);
    opens(c->cmdBreedingInfo, tools_.breeding);
    opens(c->cmdRoutes, tools_.routes);
    c->cmdExit.OnClick([this] { endProgram_(); });
    c->Command1.OnClick([this] { about_.Show(); });
    SetTabOrder({c->cmdMoveDex, c->cmdContest, c->cmdItemdex, c->cmdBerryDex, c->cmdPokeblock, c->cmdNatures,
                 c->cmdTypeCalculator, c->cmdBreedingInfo, c->cmdRoutes, c->Command1, c->cmdExit});
}

// Covers the members of ToolWindows and leaves the About box alone. A tool added to that struct
// needs a line here too, or it stays on screen when another one opens.
void frmNavigation::Hideall() {
    tools_.typeCalculator.Hide();
    tools_.berryDex.Hide();
    tools_.itemDex.Hide();
    tools_.moveDex.Hide();
    tools_.natures.Hide();
    tools_.pokeblock.Hide();
    tools_.breeding.Hide();
    tools_.contestMoveDex.Hide();
    tools_.routes.Hide();
}

// Closing the navigation window ends the program; the close is never refused.
void frmNavigation::Form_Unload() { endProgram_(); }
