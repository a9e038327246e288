// One field of records written by number, under the table's lock.

#include <gtest/gtest.h>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "support/magazyny.h"

namespace {

// Runs over the fixture's parameterised stores, so the same locking rule is checked for each store
// that the NA_MAGAZYNACH line supplies.
class ZapisPola : public NaMagazynach {};

TEST_P(ZapisPola, TylkoPodBlokadaTabeliIWidocznyDlaInnych)
{
    std::vector<std::int64_t> rekordy;
    {
        auto k = OtworzZbior("KASA");
        for (int i = 1; i <= 3; ++i) {
            k.RecAppend();
            k.ustaw(SYMBOL, "KP");
            k.ustaw(NUMER, Liczba(i));
            k.ustaw(KWOTA, Liczba(i * 10));
            k.RecUnlock();
            // The record numbers are kept because the writes below name their record by number,
            // without first moving the handle to it.
            rekordy.push_back(k.rekord());
        }
    }
    auto k = OtworzZbior("KASA");
    // No table lock is held here, so the write must throw.
    EXPECT_THROW(k.zapiszPole(rekordy[1], SALDO, Liczba(5)), BladMagazynu);
    {
        Transakcja t;
        k.ForceFileLock();
        k.zapiszPole(rekordy[1], SALDO, Liczba::zTekstu("12.34"));
        k.zapiszPole(rekordy[2], SALDO, Liczba(-7));
        k.odblokujTabele();
        t.zatwierdz();
    }
    // Read through a second handle after the commit. Record 1 was never written and reads 0, and
    // the untouched KWOTA values 10, 20, 30 show that only the one field changed.
    auto inny = OtworzZbior("KASA");
    std::vector<Liczba> salda;
    std::vector<Liczba> kwoty;
    for (bool jest = inny.idzNaPoczatek(); jest; jest = inny.pomin()) {
        salda.push_back(inny[SALDO]);
        kwoty.push_back(inny[KWOTA]);
    }
    EXPECT_EQ(salda, (std::vector<Liczba>{0, Liczba::zTekstu("12.34"), -7}));
    EXPECT_EQ(kwoty, (std::vector<Liczba>{10, 20, 30}));
}

NA_MAGAZYNACH(ZapisPola);

}   // namespace
