#include "cash/saldo_kasy.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "common/zapis_sald.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"

namespace {

// Stands the walk on its first document and gives the balance before it.
Liczba poczatekPrzebiegu(ObszarRoboczy& kasa, const std::optional<MiejsceWKasie>& od, bool& jest)
{
    const auto zPoczatku = [&] {
        jest = kasa.idzNaPoczatek();
        return Liczba();
    };
    if (!od)
        return zPoczatku();
    const std::vector<Wartosc> klucz = {Wartosc(od->data), Wartosc(od->godzina), Wartosc(od->minuta)};
    kasa.szukaj(klucz, true);
    if (kasa.eof()) {
        jest = false;
        return {};
    }
    // The document before the start seeds the run, unless the start is the first or the second.
    kasa.pomin(-1);
    if (kasa.bof())
        return zPoczatku();
    const Liczba przed = kasa[SALDO];
    kasa.pomin(-1);
    if (kasa.bof())
        return zPoczatku();
    kasa.szukaj(klucz, true);
    jest = !kasa.eof();
    return przed;
}

}   // namespace

std::size_t PrzeliczSaldaKasy(std::optional<MiejsceWKasie> od)
{
    Transakcja transakcja;
    ZmianySald zmiany;
    {
        // A walk that reads only the amounts, in pages.
        auto kasa = OtworzZbior("KASA");
        kasa.ustawPorzadek(1);
        kasa.czytajTylkoPola(KWOTA, SALDO);
        bool jest = false;
        Liczba saldo = poczatekPrzebiegu(kasa, od, jest);
        for (; jest; jest = kasa.pomin()) {
            saldo += kasa[KWOTA];
            if (kasa[SALDO] != saldo)
                zmiany.emplace_back(kasa.rekord(), saldo);
        }
    }
    ZapiszSalda("KASA", zmiany);
    transakcja.zatwierdz();
    return zmiany.size();
}

SaldaOkresuKasy SaldaOkresu(const std::optional<Data>& od, const std::optional<Data>& do_)
{
    SaldaOkresuKasy s;
    auto kasa = OtworzZbior("KASA");
    kasa.czytajTylkoPola(DATA, KWOTA);
    for (bool jest = kasa.idzNaPoczatek(); jest; jest = kasa.pomin()) {
        const Data data = kasa[DATA];
        if (od && data < *od)
            s.poczatkowe += kasa[KWOTA];
        if (!do_ || data <= *do_)
            s.koncowe += kasa[KWOTA];
    }
    return s;
}
