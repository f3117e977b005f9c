#pragma once

#include <functional>
#include <vector>

#include "berries/frmBerryDex.h"
#include "berries/frmNatures.h"
#include "berries/frmPokeblock.h"
#include "breeding/frmBreeding.h"
#include "breeding/frmBreedingRules.h"
#include "items/frmItemDex.h"
#include "moves/frmCombos.h"
#include "moves/frmContestMoveDex.h"
#include "moves/frmMoveDex.h"
#include "program/frmAbout.h"
#include "program/frmNavigation.h"
#include "routes/frmRoutes.h"
#include "typecalc/frmTypeCalculator.h"

// What a program is made with: main passes the real folder; a test its own folder and observers.
struct ProgramSetup {
    QString folder = {};                                    // the program's folder, holding Images/Types/
    std::function<void()> endProgram = {};                  // when empty, ending quits the event loop
    std::function<void(const shell::Window&)> loaded = {};  // told after every window's Load
};

// Owns the one instance of every window and wires the twins to each other.
class Program {
public:
    explicit Program(ProgramSetup setup);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Ends the program at once: every window disappears and no window's closing step runs.
    void End();
    bool Ended() const { return ended_; }

    // Every window, the navigation first.
    std::vector<shell::Window*> Windows();

private:
    std::function<void()> endProgram_;
    bool ended_ = false;

public:
    // Built in this order and destroyed in reverse. A window keeps its twins by reference and
    // uses them only in its handlers, so a twin may be declared after it; the About box, whose
    // form the navigation's owns, comes after the navigation so that it goes first.
    frmCombos combos;
    frmBreedingRules breedingRules;
    frmTypeCalculator typeCalculator;
    frmItemDex itemDex;
    frmNatures natures;
    frmRoutes routes;
    frmMoveDex moveDex;
    frmContestMoveDex contestMoveDex;
    frmBerryDex berryDex;
    frmPokéblock pokeblock;
    frmBreeding breeding;
    frmNavigation navigation;
    frmAbout about;
};
