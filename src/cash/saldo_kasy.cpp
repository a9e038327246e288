#include "cash/saldo_kasy.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/zapis_sald.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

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

// The run over one year from a place, written; `zamkniecie` gets the year's closing balance
// after it.
std::size_t przeliczRok(int rok, const std::optional<MiejsceWKasie>& od, Liczba& zamkniecie)
{
    ZmianySald zmiany;
    bool przebieg = false;
    {
        // A walk that reads only the amounts, in pages.
        auto kasa = ObszarRoboczy::otworz("KASA", Rok(rok));
        kasa.ustawPorzadek(1);
        kasa.czytajTylkoPola(KWOTA, SALDO);
        bool jest = false;
        Liczba saldo = poczatekPrzebiegu(kasa, od, jest);
        przebieg = jest;
        for (; jest; jest = kasa.pomin()) {
            saldo += kasa[KWOTA];
            if (kasa[SALDO] != saldo)
                zmiany.emplace_back(kasa.rekord(), saldo);
        }
        if (przebieg)
            zamkniecie = saldo;
    }
    ZapiszSalda("KASA", rok, zmiany);
    // A place after the last document leaves every balance as it stands, the last one included.
    if (!przebieg)
        zamkniecie = ZamkniecieKasy(rok);
    return zmiany.size();
}

// The year's opening balance: its first document in date-and-time order, when that is a BO.
struct Otwarcie {
    std::int64_t rekord = 0;
    Liczba kwota;
};

std::optional<Otwarcie> otwarcie(int rok)
{
    auto kasa = ObszarRoboczy::otworz("KASA", Rok(rok));
    kasa.ustawPorzadek(1);
    if (!kasa.idzNaPoczatek() || Przytnij(kasa[SYMBOL]) != "BO")
        return std::nullopt;
    return Otwarcie{kasa.rekord(), kasa[KWOTA]};
}

}   // namespace

Liczba ZamkniecieKasy(int rok)
{
    auto kasa = ObszarRoboczy::otworz("KASA", Rok(rok));
    kasa.ustawPorzadek(1);
    return kasa.idzNaKoniec() ? kasa[SALDO] : Liczba();
}

std::size_t PrzeliczSaldaKasy(int rok, std::optional<MiejsceWKasie> od, Liczba zamkniecieWczesniej)
{
    Transakcja transakcja;
    Liczba zamkniecie;
    std::size_t zapisanych = przeliczRok(rok, od, zamkniecie);
    auto lata = Magazyn::biezacy().lata();
    std::sort(lata.begin(), lata.end());
    for (const int nastepny : lata) {
        if (nastepny <= rok)
            continue;
        // The year after carries the balance on when it opens with what this one closed with
        // before the write; then it opens with what this one closes with now.
        if (zamkniecie == zamkniecieWczesniej)
            break;
        const auto bo = otwarcie(nastepny);
        if (!bo || bo->kwota != zamkniecieWczesniej)
            break;
        // Its own closing balance before the change, which only its opening balance makes.
        zamkniecieWczesniej = ZamkniecieKasy(nastepny);
        {
            auto kasa = ObszarRoboczy::otworz("KASA", Rok(nastepny));
            if (!kasa.idzDo(bo->rekord))
                break;
            kasa.ForceRecLock();
            kasa.ustaw(KWOTA, zamkniecie);
            kasa.RecUnlock();
            ++zapisanych;
        }
        zapisanych += przeliczRok(nastepny, std::nullopt, zamkniecie);
        rok = nastepny;
    }
    transakcja.zatwierdz();
    return zapisanych;
}

std::size_t PrzeliczSaldaKasy(std::optional<MiejsceWKasie> od)
{
    const int rok = RokKsiegowy();
    return PrzeliczSaldaKasy(rok, od, ZamkniecieKasy(rok));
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
