#pragma once

#include <cstddef>

#include "shell/Records.h"
#include "shell/Window.h"

struct RoutesControls {
    explicit RoutesControls(QWidget* form) : f(form) {}
    QWidget* f;
    shell::Label lblExplain{f, "lblExplain", "Find a pokémon located in a route you select!", {360, 240, 5055, 375}};
    shell::ComboBox cboGame{f, "cboGame", {120, 720, 5535, 360}, shell::ComboBox::Sorted};
    shell::ComboBox cboRoute{f, "cboRoute", {120, 1200, 5535, 360}, shell::ComboBox::Sorted};
    shell::ListBox lstPokemon{f, "lstPokémon", {1800, 1680, 2175, 2460}, 1, {9.75, false}};
    shell::CommandButton cmdReset{f, "cmdReset", "Reset", {120, 2280, 1455, 855}};
    shell::CommandButton cmdExit{f, "cmdExit", "Back to navigation", {4200, 2280, 1455, 855}};
};

// The rows that the Load writes into the two tables.
struct RouteRows {
    TableRows routes;
    TableRows encounters;
};

// Pokémon By Route: the places of a chosen game, and the Pokémon found at a chosen place.
class frmRoutes : public shell::WindowWith<RoutesControls> {
public:
    frmRoutes();
    // The same window over other rows, such as a test's own.
    explicit frmRoutes(RouteRows rows);

    void cboGame_Click();
    void cboRoute_Click();
    void cmdReset_Click();

protected:
    void CreateControls(QWidget* form) override;
    void Load() override;

private:
    void AddGames();
    RouteRows rows_;
    RecordTable RouteTable;      // place text @ GameGroup
    RecordTable EncounterTable;  // dex @ name @ place text @ the GameFlags of the six games
};
