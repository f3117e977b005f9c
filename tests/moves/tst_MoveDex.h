#pragma once

#include <QStringList>
#include <map>

#include "support/Controls.h"
#include "support/Fixture.h"

// The battle MoveDex opened from the navigation window, as the user opens it.
struct MoveDexFixture {
    TestProgram p;
    MoveDexControls& c;

    explicit MoveDexFixture(const QString& folder = App::Path()) : p(folder), c(Open(p)) {}

    static MoveDexControls& Open(TestProgram& program) {
        program.navigation.Show();
        ControlsOf(program.navigation).cmdMoveDex.Click();
        return ControlsOf(program.moveDex);
    }

    shell::ComboBox& List(const QString& name) {
        static const std::map<QString, shell::ComboBox MoveDexControls::*> lists = {
            {"cboType", &MoveDexControls::cboType}, {"cboStrength", &MoveDexControls::cboStrength},
            {"cboPP", &MoveDexControls::cboPP},     {"cboCat", &MoveDexControls::cboCat},
            {"cboDA", &MoveDexControls::cboDA},     {"cboTMHM", &MoveDexControls::cboTMHM},
            {"cboAZ", &MoveDexControls::cboAZ},     {"cboMoves", &MoveDexControls::cboMoves}};
        return c.*lists.at(name);
    }

    QStringList Found() const { return ListItems(c.cboMoves); }

    // Each setting is "list=value"; the other criteria stay as they are.
    void Search(const QStringList& settings = {}) {
        for (const QString& setting : settings) List(setting.section('=', 0, 0)).SetText(setting.section('=', 1));
        c.cmdFind.Click();
    }

    // Lists every move and chooses one in the result list, as the user does.
    void ShowMove(const QString& name) {
        c.cmdReset.Click();
        Search();
        c.cboMoves.SetText(name);
    }

    // The nine detail labels in the order the detail view is read.
    QStringList Details() const { return DetailsOf(c); }
    static QStringList DetailsOf(const MoveDexControls& c) {
        return {c.lblMove.Text(),        c.lblStrength.Text(), c.lblRange.Text(), c.lblAccuracy.Text(), c.lblPP.Text(),
                c.lblDescription.Text(), c.lblDA.Text(),       c.lblTMHM.Text(),  c.lblCat.Text()};
    }
};
