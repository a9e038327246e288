#include "compensation/ksiegowanie_kompensaty.h"

#include "compensation/numeracja_kompensat.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "payments/nowa_zaplata.h"

namespace {

WynikKsiegowania odmowa(Odmowa powod, std::string komunikat)
{
    return {powod, std::move(komunikat)};
}

WynikKsiegowania niezaksiegowany(const WierszKompensaty& w)
{
    return odmowa(Odmowa::Niezaksiegowany,
                  "Nie można obecnie wprowadzić kompensaty, ponieważ nie można automatycznie wprowadzić zapłaty za "
                  "dokument "
                      + Przytnij(w.numerDok)
                      + ". Dokument nie jest zaksięgowany.\r\n\r\nZaksięguj dokument i spróbuj "
                        "ponownie.");
}

std::string listaWalut(const std::vector<std::string>& waluty)
{
    std::string tekst;
    for (const auto& w : waluty)
        tekst += (tekst.empty() ? "" : ", ") + nazwaWaluty(w);
    return tekst;
}

// The paid amount of the document's first posted row, then its payment. False when the
// document is not posted (any more).
bool rozliczDokument(const WierszKompensaty& w, const Data& data, const std::string& uwagi)
{
    const Liczba kwota = w.rozlicz * w.znak;
    {
        auto dokument = XQLDOKUMENTKSIEGOWY(w.rok, w.nazwaSkr, w.numerDok, w.dataDok);
        if (!dokument)
            return false;
        dokument.ForceRecLock();
        dokument.ustaw(WARTOSC_Z, dokument[WARTOSC_Z] + kwota);
        dokument.RecUnlock();
        dokument.XqlClose();
    }
    // The payment keeps the empty form, currency and rate of a new payment row: it moves no
    // money, and its amount is in the document's currency as every KWOTA is.
    Zaplata zaplata;
    zaplata.data = data;
    zaplata.kwota = kwota;
    zaplata.uwagi = uwagi;
    NowaZaplata::dopiszZaplate({w.nazwaSkr, w.numerDok, w.dataDok, w.rok}, zaplata);
    return true;
}

}   // namespace

bool moznaWprowadzicDokument(const WierszKompensaty& w)
{
    if (Przytnij(w.numerDok).empty() || w.rok == 0)
        return false;
    return static_cast<bool>(XQLDOKUMENTKSIEGOWY(w.rok, w.nazwaSkr, w.numerDok, w.dataDok));
}

WynikKsiegowania zaksiegujKompensate(const DokumentKompensaty& d, const std::function<void()>& krok)
{
    auto zrob = [&] {
        if (krok)
            krok();
    };
    Transakcja transakcja;
    if (d.numer == 0)
        return odmowa(Odmowa::NumerZerowy, "Proszę wprowadzić dodatni numer dokumentu.");
    if (!numerWolny(d.numer))
        return odmowa(Odmowa::NumerZajety, "Kompensata o numerze " + pelenNumer(d.numer) + " została już wprowadzona.");
    if (d.data.pusta())
        return odmowa(Odmowa::BrakDaty, "Proszę podać datę dokumentu kompensaty.");
    // 100 EUR netted against 100 zł would settle neither.
    const auto waluty = walutyRozliczen(d.listy);
    if (waluty.size() > 1)
        return odmowa(Odmowa::RozneWaluty, "Nie można wprowadzić kompensaty, ponieważ kompensowane kwoty są w różnych "
                                           "walutach ("
                                               + listaWalut(waluty)
                                               + "). Kompensować można tylko dokumenty w jednej walucie.");
    const Liczba naleznosci = sumaRozliczen(d.listy.naleznosci);
    const Liczba zobowiazania = sumaRozliczen(d.listy.zobowiazania);
    if (naleznosci != zobowiazania)
        return odmowa(Odmowa::RozneSumy, "Kwota razem należności nie odpowiada kwocie razem zobowiązań. Różnica wynosi "
                                             + (naleznosci - zobowiazania).polski(2, false) + " zł.");
    if (zobowiazania.zero())
        return odmowa(Odmowa::ZeroweSumy, "Proszę wprowadzić wartość rozliczeń dla kompensowanych dokumentów.");
    for (const auto* lista : {&d.listy.naleznosci, &d.listy.zobowiazania})
        for (const auto& w : *lista)
            if (!w.kwotaWStroneReszty())
                return odmowa(Odmowa::InnyZnak, "Nie można wprowadzić kompensaty, ponieważ kwota rozliczenia dokumentu "
                                                    + Przytnij(w.numerDok)
                                                    + " ma inny znak niż kwota pozostała do rozliczenia.");

    for (const auto* lista : {&d.listy.naleznosci, &d.listy.zobowiazania})
        for (const auto& w : *lista) {
            if (!moznaWprowadzicDokument(w))
                return niezaksiegowany(w);
            zrob();
        }

    const std::string uwagi = "Kompensata " + pelenNumer(d.numer);
    for (const auto* lista : {&d.listy.naleznosci, &d.listy.zobowiazania})
        for (const auto& w : *lista) {
            // A row the compensation does not settle pays nothing.
            if (!w.rozlicz.zero() && !rozliczDokument(w, d.data, uwagi))
                return niezaksiegowany(w);
            zrob();
        }

    DokumentKompensaty zapisany = d;
    zapisany.waluta = waluty.empty() ? std::string() : waluty.front();
    zapiszKompensate(zapisany);
    transakcja.zatwierdz();
    return {};
}
