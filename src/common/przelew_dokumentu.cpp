/*
 * Fills a transfer order from one settled document; the side of the settlement decides who pays
 * whom and whose NIP goes with the VAT.
 */
#include "common/przelew_dokumentu.h"

#include "host/ledger/typy_dokumentow.h"
#include "host/registers/edycja_przelewu.h"
#include "host/registers/firma.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"

std::string NipPodzielonejPlatnosci(TypRozrachunku rozlTyp, const std::string& nazwaSkr)
{
    if (rozlTyp == TypRozrachunku::Naleznosc)
        return oFirma().nip;
    if (const auto klient = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(nazwaSkr)}))
        return klient[NIP];
    return {};
}

void UstawPrzelewDokumentu(EdycjaPrzelewu& przelew, const PrzelewDokumentu& d)
{
    przelew.ustawKwote(d.kwota);
    if (d.rozlTyp == TypRozrachunku::Naleznosc) {
        // The setters called without a name stand for the firm itself.
        przelew.ustawOdbiorce();
        przelew.ustawZleceniodawce(d.nazwaSkr);
    } else {
        przelew.ustawOdbiorce(d.nazwaSkr);
        przelew.ustawZleceniodawce();
    }
    // The whole number, however long, so that the transfer names its document.
    przelew.ustawTytulem(d.numerDok);
    przelew.ustawDokument(d.nazwaSkr, d.numerDok);
    // A split-payment document in a foreign currency gets neither VAT nor NIP, and the register is
    // not searched for it.
    if (FunkcjeMagazynu::MechanizmPodzielonejPlatnosci(d.typFakt) && d.kwota.krajowa())
        przelew.ustawPodzielonaPlatnosc(d.vat, NipPodzielonejPlatnosci(d.rozlTyp, d.nazwaSkr));
}
