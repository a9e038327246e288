/*
 * Keeps the running balance stored in each BANK row equal to the sum of its account's amounts up
 * to that row. Whatever removes rows or moves them to an account notes the earliest date touched
 * for each account and then calls PrzeliczSaldaBanku from there, inside the same transaction. That
 * recalculation starts from the stored balance of the row before the date, so earlier balances
 * must already be right.
 */
#include "bank/saldo_banku.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common/zapis_sald.h"
#include "host/registers/firma.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

// Gives the account's operations from the date on, with the balance just before them; without a
// date, or with an empty one, all of them from a balance of zero.
PrzebiegSalda OperacjeKontaOd(const std::string& kontoDane, std::optional<Data> od)
{
    const std::string konto = Przytnij(kontoDane);
    PrzebiegSalda p;
    // Order 2 is the account, then the date: the walk reads only this account's rows, in pages.
    auto bank = OtworzZbior("BANK");
    bank.ustawPorzadek(2);
    bank.czytajTylkoPola(KWOTA, SALDO, DATA);
    bool jest = false;
    if (od && !od->pusta()) {
        const std::vector<Wartosc> klucz = {Wartosc(konto), Wartosc(*od)};
        bank.szukaj(klucz, true);
        // The account's operation before the start seeds the run.
        if (bank.pomin(-1) && !bank.bof() && Przytnij(bank[KONTO]) == konto)
            p.saldoPrzed = bank[SALDO];
        // Looking at the previous row moved the position, so the start is sought a second time.
        bank.szukaj(klucz, true);
        jest = !bank.eof();
    } else {
        bank.szukaj({Wartosc(konto)}, true);
        jest = !bank.eof();
    }
    for (; jest && Przytnij(bank[KONTO]) == konto; jest = bank.pomin())
        p.operacje.push_back({bank.rekord(), bank[DATA], bank[KWOTA], bank[SALDO]});
    return p;
}

// Adds up the amounts and does not read the stored balances, so the result does not depend on a
// recalculation. The end day is included; without one every operation counts.
Liczba SaldoKontaNaKoniec(const std::string& kontoDane, std::optional<Data> do_)
{
    const std::string konto = Przytnij(kontoDane);
    Liczba saldo;
    if (konto.empty())
        return saldo;
    auto bank = OtworzZbior("BANK");
    bank.ustawPorzadek(2);
    bank.czytajTylkoPola(KWOTA, DATA);
    for (bool jest = bank.ustawZakres({Wartosc(konto)}); jest; jest = bank.pomin()) {
        // Rows come by date within the account, so the first later one ends the sum.
        if (do_ && bank[DATA] > *do_)
            break;
        saldo += bank[KWOTA];
    }
    return saldo;
}

// With 500 before the start, amounts of 100 and -30 must carry 600 and 570. Only rows whose stored
// balance differs are written, and their number is returned.
std::size_t PrzeliczSaldaBanku(const std::string& kontoDane, std::optional<Data> od)
{
    const std::string konto = Przytnij(kontoDane);
    if (konto.empty())
        return 0;
    Transakcja transakcja;
    ZmianySald zmiany;
    {
        auto przebieg = OperacjeKontaOd(konto, od);
        Liczba saldo = przebieg.saldoPrzed;
        for (const auto& o : przebieg.operacje) {
            saldo += o.kwota;
            if (o.saldo != saldo)
                zmiany.emplace_back(o.rekord, saldo);
        }
    }
    ZapiszSalda("BANK", zmiany);
    transakcja.zatwierdz();
    return zmiany.size();
}

// Deletions and the corrected balances are committed together. The result counts the rows really
// deleted.
std::size_t UsunOperacjeBanku(const std::set<std::int64_t>& rekordy)
{
    if (rekordy.empty())
        return 0;
    Transakcja transakcja;
    std::map<std::string, Data> konta;
    std::size_t usuniete = 0;
    {
        auto bank = OtworzZbior("BANK");
        bank.ustawPorzadek(0);
        for (const std::int64_t rekord : rekordy) {
            // A record that can no longer be found is passed over and not counted.
            if (!bank.idzDo(rekord))
                continue;
            bank.ForceRecLock();
            // Account and date are read before the row goes, as the recalculation needs them.
            const std::string konto = Przytnij(bank[KONTO]);
            const Data data = bank[DATA];
            auto [i, nowe] = konta.emplace(konto, data);
            // Of rows deleted on 12 and 5 March the account keeps 5 March, so a single pass
            // corrects every later balance.
            if (!nowe)
                i->second = std::min(i->second, data);
            bank.UsunRekord();
            ++usuniete;
        }
        bank.ZamknijZbior();
    }
    for (const auto& [konto, od] : konta)
        PrzeliczSaldaBanku(konto, od);
    transakcja.zatwierdz();
    return usuniete;
}

// Gives blank accounts the firm's default and trims the others; the result counts accounts, not
// rows.
std::size_t PrzypiszKontaOperacji()
{
    const std::string domyslne = Przytnij(oFirma().konto);
    // Only a row whose account is empty (when the firm has one to give) or begins with a blank
    // needs it; one query finds whether there is any, so that an up-to-date register is not walked.
    {
        auto q = domyslne.empty() ? XQL("FROM BANK WHERE KONTO LIKE {1}", {Wartosc(std::string(" %"))})
                                  : XQL("FROM BANK WHERE KONTO={1} OR KONTO LIKE {2}",
                                        {Wartosc(std::string()), Wartosc(std::string(" %"))});
        if (!q.XqlNext())
            return 0;
    }
    std::map<std::string, Data> zmienione;
    {
        Transakcja transakcja;
        // Changes are collected in a full walk and written afterwards, so no row is altered while
        // the table is being walked.
        std::vector<std::pair<std::int64_t, std::string>> zmiany;
        {
            auto bank = OtworzZbior("BANK");
            bank.ustawPorzadek(0);
            bank.czytajTylkoPola(KONTO, DATA);
            for (bool jest = bank.idzNaPoczatek(); jest; jest = bank.pomin()) {
                const std::string k = bank[KONTO];
                // " 123" becomes "123" and a blank becomes the default; when the firm has no
                // default, the blank row is left alone.
                const std::string nowe = Przytnij(k).empty() ? domyslne : Przytnij(k);
                if (nowe == k || nowe.empty())
                    continue;
                zmiany.emplace_back(bank.rekord(), nowe);
                // The date is filed under the new account, since that is the one whose balances
                // the row now enters.
                auto [i, dodane] = zmienione.emplace(nowe, bank[DATA]);
                if (!dodane)
                    i->second = std::min(i->second, bank[DATA]);
            }
        }
        // Nothing has been written yet, so the transaction can be left without a commit.
        if (zmiany.empty())
            return 0;
        auto bank = OtworzZbior("BANK");
        bank.ustawPorzadek(0);
        for (const auto& [rekord, k] : zmiany) {
            // A row that another workstation holds keeps its account until the next opening.
            if (!bank.idzDo(rekord) || !bank.RecLock())
                continue;
            bank.ustaw(KONTO, k);
            bank.RecUnlock();
        }
        bank.ZamknijZbior();
        // Runs after all the rows have their accounts, so that each account is summed once over
        // its final set of rows.
        for (const auto& [k, od] : zmienione)
            PrzeliczSaldaBanku(k, od);
        transakcja.zatwierdz();
    }
    return zmienione.size();
}
