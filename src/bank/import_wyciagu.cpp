#include "bank/import_wyciagu.h"

#include <algorithm>
#include <numeric>

#include "bank/mt940.h"
#include "bank/saldo_banku.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

WyborOperacji WybierzOperacjeMT940(const MT940& czytnik, const Data& dzis, const PytanieImportu& pytaj)
{
    WyborOperacji wybor;
    for (const Wyciag& w : czytnik.odczyt().wyciagi) {
        if (!czytnik.zgodnyRachunek(w.konto) && !pytaj(czytnik.pytanieORachunek(w.konto))) {
            wybor.przerwany = true;
            return wybor;
        }
        for (const OperacjaBankowa& o : w.operacje) {
            if (o.data > dzis && !pytaj(MT940::pytanieODacie(o.data))) {
                wybor.przerwany = true;
                return wybor;
            }
            wybor.operacje.push_back(&o);
        }
    }
    return wybor;
}

WyborOperacji WszystkieOperacje(const OdczytWyciagu& odczyt)
{
    WyborOperacji wybor;
    for (const Wyciag& w : odczyt.wyciagi)
        for (const OperacjaBankowa& o : w.operacje)
            wybor.operacje.push_back(&o);
    return wybor;
}

std::size_t ZapiszOperacje(const std::string& kontoDane, const std::vector<const OperacjaBankowa*>& operacje)
{
    const std::string konto = Przytnij(kontoDane);
    if (operacje.empty())
        return 0;
    // The new rows' balances are reckoned before they are written, together with those of the
    // account's operations dated on or after the earliest of them: the new rows come after the
    // old ones of their day (their record numbers are higher) and after each other in the order
    // given.
    std::vector<std::size_t> kolejnosc(operacje.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), std::size_t{0});
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](std::size_t a, std::size_t b) { return operacje[a]->data < operacje[b]->data; });
    Transakcja transakcja;
    auto przebieg = OperacjeKontaOd(konto, operacje[kolejnosc.front()]->data);
    Liczba saldo = przebieg.saldoPrzed;
    std::vector<std::pair<std::int64_t, Liczba>> zmiany;
    std::vector<Liczba> salda(operacje.size());
    std::size_t j = 0;
    const auto doDnia = [&](const Data* dzien) {
        for (; j < przebieg.operacje.size() && (!dzien || przebieg.operacje[j].data <= *dzien); ++j) {
            const auto& o = przebieg.operacje[j];
            saldo += o.kwota;
            if (o.saldo != saldo)
                zmiany.emplace_back(o.rekord, saldo);
        }
    };
    for (std::size_t i : kolejnosc) {
        doDnia(&operacje[i]->data);
        // KWOTA keeps two decimals.
        saldo += operacje[i]->kwota.zaokraglij(2);
        salda[i] = saldo;
    }
    doDnia(nullptr);
    {
        auto bank = OtworzZbior("BANK");
        bank.ustawPorzadek(0);
        bank.ForceFileLock();
        for (const auto& [rekord, s] : zmiany)
            bank.zapiszPole(rekord, SALDO, s);
        for (std::size_t i = 0; i < operacje.size(); ++i) {
            const OperacjaBankowa* o = operacje[i];
            bank.RecAppend();
            bank.ustaw(KONTO, konto);
            bank.ustaw(DATA, o->data);
            bank.ustaw(OPIS, o->opis);
            bank.ustaw(TYTUL, o->tytul);
            bank.ustaw(KWOTA, o->kwota);
            bank.ustaw(SALDO, salda[i]);
            bank.ustaw(NAZWA_SKR, o->nazwaSkr);
            bank.ustaw(NUMER_DOK, o->numerDok);
            bank.ustaw(NUMER_DOK2, o->numerDok2);
            bank.ustaw(NUMER_DOK3, o->numerDok3);
            bank.ustaw(NUMER_DOK4, o->numerDok4);
            bank.ustaw(NUMER_DOK5, o->numerDok5);
            bank.ustaw(BANK_UWAGI, o->uwagi);
            bank.RecUnlock();
        }
        bank.odblokujTabele();
        bank.ZamknijZbior();
    }
    transakcja.zatwierdz();
    return operacje.size();
}
