#include "bank/saldo_banku.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

std::size_t PrzeliczSaldaBanku(const std::string& kontoDane, std::optional<Data> od)
{
    const std::string konto = Przytnij(kontoDane);
    if (konto.empty())
        return 0;
    Transakcja transakcja;
    std::vector<std::pair<std::int64_t, Liczba>> zmiany;
    {
        // Order 2 is the account, then the date: the walk reads only this account's rows, in pages.
        auto bank = OtworzZbior("BANK");
        bank.ustawPorzadek(2);
        bank.czytajTylkoPola(KWOTA, SALDO);
        Liczba saldo;
        bool jest = false;
        if (od && !od->pusta()) {
            const std::vector<Wartosc> klucz = {Wartosc(konto), Wartosc(*od)};
            bank.szukaj(klucz, true);
            // The account's operation before the start seeds the run.
            if (bank.pomin(-1) && !bank.bof() && Przytnij(bank[KONTO]) == konto)
                saldo = bank[SALDO];
            bank.szukaj(klucz, true);
            jest = !bank.eof();
        } else {
            bank.szukaj({Wartosc(konto)}, true);
            jest = !bank.eof();
        }
        for (; jest && Przytnij(bank[KONTO]) == konto; jest = bank.pomin()) {
            saldo += bank[KWOTA];
            if (bank[SALDO] != saldo)
                zmiany.emplace_back(bank.rekord(), saldo);
        }
    }
    if (!zmiany.empty()) {
        auto zapis = OtworzZbior("BANK");
        zapis.ustawPorzadek(0);
        for (const auto& [rekord, saldo] : zmiany) {
            if (!zapis.idzDo(rekord))
                continue;
            zapis.ForceRecLock();
            zapis.ustaw(SALDO, saldo);
            zapis.RecUnlock();
        }
        zapis.ZamknijZbior();
    }
    transakcja.zatwierdz();
    return zmiany.size();
}
