/*
 * Declares the hub window, its buttons and the bundle of references through which it reaches the
 * tools. It owns none of those windows: whoever constructs it must keep them alive while its
 * handlers can run, and supplies the callback that ends the program.
 */
#pragma once

#include <functional>

#include "shell/Window.h"

// Forward declarations are enough here because only references are held; the source file includes
// the full classes, as it calls their methods.
class frmAbout;
class frmBerryDex;
class frmBreeding;
class frmContestMoveDex;
class frmItemDex;
class frmMoveDex;
class frmNatures;
class frmPokéblock;
class frmRoutes;
class frmTypeCalculator;

struct NavigationControls {
    explicit NavigationControls(QWidget* f);
    // Declared ahead of the controls because their initialisers read it as their parent.
    QWidget* f;
    shell::Label lblGame{f, "lblGame", "The Corvanta Navigation", {480, 240, 4215, 255}, {.font = {9}}};
    shell::CommandButton cmdMoveDex{f, "cmdMoveDex", "MoveDex", {240, 840, 1455, 735}, {9}};
    shell::CommandButton cmdContest{f, "cmdContest", "Contest MoveDex", {1920, 840, 1455, 735}, {9}};
    shell::CommandButton cmdItemdex{f, "cmdItemdex", "ItemDex", {3600, 840, 1455, 735}, {9}};
    shell::CommandButton cmdBerryDex{f, "cmdBerryDex", "BerryDex", {240, 1800, 1455, 735}, {9}};
    // The object name is spelt with é, unlike the member, so a lookup by object name has to use
    // that spelling.
    shell::CommandButton cmdPokeblock{f, "cmdPokéblock", "Pokéblock Information", {1920, 1800, 1455, 735}, {9}};
    shell::CommandButton cmdNatures{f, "cmdNatures", "Pokémon Nature Effects", {3600, 1800, 1455, 735}, {9}};
    shell::CommandButton cmdTypeCalculator{f, "cmdTypeCalculator", "Type Calculator", {240, 2760, 1455, 735}, {9}};
    shell::CommandButton cmdBreedingInfo{f, "cmdBreedingInfo", "Breeding Information", {1920, 2760, 1455, 735}, {9}};
    shell::CommandButton cmdRoutes{f, "cmdRoutes", "Pokémon by Routes", {3600, 2760, 1455, 735}, {9}};
    shell::CommandButton cmdExit{f, "cmdExit", "Exit", {1920, 3720, 1575, 735}, {9}};
    shell::CommandButton Command1{f, "Command1", "About", {4320, 4200, 735, 255}, shell::ToolkitFont};
};

// The start-up window and hub: opens one tool window at a time, the About box, and ends the program.
class frmNavigation : public shell::WindowWith<NavigationControls> {
public:
    // Program fills this by position, so a new member has to be added at the matching place in its
    // braces.
    struct ToolWindows {
        frmTypeCalculator& typeCalculator;
        frmBerryDex& berryDex;
        frmItemDex& itemDex;
        frmMoveDex& moveDex;
        frmNatures& natures;
        frmPokéblock& pokeblock;
        frmBreeding& breeding;
        frmContestMoveDex& contestMoveDex;
        frmRoutes& routes;
    };
    frmNavigation(ToolWindows tools, frmAbout& about, std::function<void()> endProgram);

    void Hideall();

protected:
    void CreateControls(QWidget* form) override;
    void Form_Unload() override;

private:
    ToolWindows tools_;
    frmAbout& about_;
    // Called without a test for empty, so the constructor must be given a real function; an empty
    // one would throw std::bad_function_call.
    std::function<void()> endProgram_;
};
