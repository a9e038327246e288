#include "compensation/ksiegowanie_kompensaty.h"

#include "compensation/numeracja_kompensat.h"
#include "compensation/zaplaty_kompensaty.h"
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

    if (const auto* w = PierwszyNiezaksiegowany(d.listy, zrob))
        return niezaksiegowany(*w);

    const std::string uwagi = "Kompensata " + pelenNumer(d.numer);
    if (const auto* w = ZaplacWierszeKompensaty(d.listy, d.data, uwagi, zrob))
        return niezaksiegowany(*w);

    DokumentKompensaty zapisany = d;
    zapisany.waluta = waluty.empty() ? std::string() : waluty.front();
    zapiszKompensate(zapisany);
    transakcja.zatwierdz();
    return {};
}
