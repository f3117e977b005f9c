/*
 * Builds the windows, hands them references to the ones they work with, and gives the navigation a
 * callback into End, so its Exit button and its closing both arrive here. End marks the program as
 * ended, hides the forms, then runs the supplied ending or quits the Qt event loop.
 */
#include "program/Program.h"

#include <QCoreApplication>
#include <QFont>

namespace {
// Where Verdana is not installed, DejaVu Sans stands in with close metrics.
void SubstituteFonts() { QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")); }
}  // namespace

Program::Program(ProgramSetup setup)
    : endProgram_(std::move(setup.endProgram)),
      moveDex(contestMoveDex, setup.folder),
      contestMoveDex(moveDex, combos, setup.folder),
      berryDex(pokeblock),
      pokeblock(berryDex),
      breeding(breedingRules),
      navigation({typeCalculator, berryDex, itemDex, moveDex, natures, pokeblock, breeding, contestMoveDex, routes},
                 about, [this] { End(); }),
      about(navigation) {
    SubstituteFonts();
    if (setup.loaded)
        for (shell::Window* window : Windows()) window->ObserveLoads(setup.loaded);
}

Program::~Program() = default;

void Program::End() {
    ended_ = true;
    // A window may have no form, so the pointer is tested before use. The forms are hidden before
    // the ending runs.
    for (shell::Window* window : Windows())
        if (window->Form()) window->Form()->hide();
    if (endProgram_) endProgram_();
    else QCoreApplication::exit(0);
}

std::vector<shell::Window*> Program::Windows() {
    return {&navigation, &about,    &typeCalculator, &berryDex, &itemDex, &moveDex,      &natures,
            &pokeblock,  &breeding, &contestMoveDex, &routes,   &combos,  &breedingRules};
}
