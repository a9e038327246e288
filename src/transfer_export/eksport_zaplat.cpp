/*
 * Collects payables into aDane and completes them in steps: the constructor reads the firm's bank
 * and account, dodaj copies them into each row it accepts, uzupelnij looks up the recipients by
 * short name, and dialog hands the same rows to the user before ustawZlecenie stamps them.
 * uzupelnij works from the short names already in aDane, so it has to run after the last dodaj.
 */
#include "transfer_export/eksport_zaplat.h"

#include <unordered_map>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "transfer_export/okno_eksportu_zaplat.h"
#include "transfer_export/walidacja_przelewow.h"

namespace {

// Past this many contractors one pass over the register is cheaper than a query for each.
constexpr std::size_t KontrahenciNaJednoPrzejscie = 64;

struct RachunekKontrahenta {
    std::string bank;
    std::string konto;
};

}   // namespace

EksportZaplat::EksportZaplat() : EksportPlikuPrzelewow("Trwa zbieranie informacji o dokumentach")
{
    auto firma = OtworzZbior("FIRMA");
    // Without a firm record both strings stay empty, and the rows carry an empty sender until
    // ustawZlecenie sets the chosen account.
    if (firma) {
        cBank_ = Przytnij(firma[BANK]);
        cKonto_ = Przytnij(firma[KONTO]);
    }
}

void EksportZaplat::dodaj(const ObszarRoboczy& rekord)
{
    const Liczba doZaplaty = FunkcjeRozliczenia::doZaplaty(rekord).liczba();
    if (doZaplaty.zero() || TypRozrachunkuZ(rekord[ROZL_TYP]) != TypRozrachunku::Zobowiazanie)
        return;
    // Today is only a starting date: ustawZlecenie replaces it with the order date.
    aDane.push_back({.data = Dzisiaj(),
                     .kwota = doZaplaty,
                     .tytul = "Zapłata za fakturę " + Przytnij(rekord[NUMER_DOK]),
                     .nazwaSkrOdbiorcy = rekord[NAZWA_SKR],
                     .bankZleceniodawcy = cBank_,
                     .kontoZleceniodawcy = cKonto_});
}

void EksportZaplat::uzupelnij()
{
    // Keys lose their trailing blanks, so "ABC" and "ABC  " share one entry. The at() below must
    // trim the same way, or it throws on a name it cannot find.
    std::unordered_map<std::string, RachunekKontrahenta> kontrahenci;
    for (const auto& w : aDane)
        kontrahenci.emplace(PrzytnijPrawo(w.nazwaSkrOdbiorcy), RachunekKontrahenta{});
    if (kontrahenci.size() <= KontrahenciNaJednoPrzejscie) {
        for (auto& [nazwa, rachunek] : kontrahenci)
            if (auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(nazwa)}))
                rachunek = {Przytnij(k[BANK]), Przytnij(k[KONTO])};
    } else {
        // A contractor found with an empty account looks just like one not found yet, so the finds
        // are marked apart from the accounts.
        std::unordered_map<std::string, bool> znalezieni;
        auto k = OtworzZbior("KLIENT");
        k.czytajTylkoPola(NAZWA_SKR, BANK, KONTO);
        for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin()) {
            const auto it = kontrahenci.find(PrzytnijPrawo(k[NAZWA_SKR]));
            // The first of two records with one short name, as a query's first row would be.
            if (it != kontrahenci.end() && !znalezieni[it->first]) {
                znalezieni[it->first] = true;
                it->second = {Przytnij(k[BANK]), Przytnij(k[KONTO])};
            }
        }
    }
    // A contractor the register lacks leaves empty texts here; the user can type the account in
    // the list, and validation stops the export while it is empty.
    for (auto& w : aDane) {
        const auto& r = kontrahenci.at(PrzytnijPrawo(w.nazwaSkrOdbiorcy));
        w.bankOdbiorcy = r.bank;
        w.kontoOdbiorcy = r.konto;
    }
}

std::optional<WyborPliku> EksportZaplat::dialog()
{
    const auto wynik = OknoEksportuZaplat::pokaz(aDane);
    if (!wynik)
        return std::nullopt;
    // A cancel returns before this step, so no row is stamped, but edits and removals made in the
    // list are already in aDane.
    ustawZlecenie(wynik->dataZlecenia, wynik->konto);
    return wynik->plik;
}

void EksportZaplat::ustawZlecenie(const Data& dataZlecenia, const std::string& konto)
{
    const std::string rachunek = CyfryRachunku(konto);
    for (auto& w : aDane) {
        w.data = dataZlecenia;
        w.kontoZleceniodawcy = rachunek;
        w.kontoOdbiorcy = CyfryRachunku(w.kontoOdbiorcy);
    }
}

const OpisKlasy* EKSPORTZAPLAT()
{
    static const OpisKlasy opis{
        "EksportZaplat",
        nullptr,
        [] { return std::static_pointer_cast<Obiekt>(std::make_shared<EksportZaplat>()); },
        {},
        "Eksport przelewów zobowiązań otwiera się z okna Zapłaty → Zestawienie zapłat dla dokumentów (Przelew)."};
    return &opis;
}
