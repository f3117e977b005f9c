#pragma once

#include <QStringList>
#include <QTest>

#include "routes/frmRoutes.h"
#include "support/Controls.h"

const QStringList SortedGames{"Emerald", "Fire Red", "Leaf Green", "Pokémon Colosseum", "Ruby", "Sapphire"};

// The window as its Load leaves it: the games listed, nothing chosen and nothing listed.
inline void ExpectFresh(RoutesControls& c) {
    QCOMPARE(ListItems(c.cboGame), SortedGames);
    QCOMPARE(c.cboGame.ListIndex(), -1);
    QCOMPARE(c.cboGame.Text(), QString());
    QCOMPARE(c.cboRoute.ListCount(), 0);
    QCOMPARE(c.lstPokemon.ListCount(), 0);
}
