/*
 * Copies the current KASA record into a plain value and derives from it the texts for the list,
 * the delete question and the printed form. Once czytaj returns, the value stands apart from the
 * work area; doDruku queries KLIENT for the contractor's name and address.
 */
#include "cash/dokument_kasowy.h"

#include <fmt/format.h>

#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

DokumentKasowy DokumentKasowy::czytaj(const ObszarRoboczy& k)
{
    DokumentKasowy d;
    // Past the last record the result keeps its defaults: rekord 0 and empty texts.
    if (k.eof())
        return d;
    d.rekord = k.rekord();
    d.data = k[DATA];
    d.godzina = static_cast<int>(k[GODZINA].calkowita());
    d.minuta = static_cast<int>(k[MINUTA].calkowita());
    d.symbol = Przytnij(k[SYMBOL]);
    d.numer = static_cast<int>(k[NUMER].calkowita());
    d.miesiac = static_cast<int>(k[MIESIAC].calkowita());
    d.kwota = k[KWOTA];
    d.saldo = k[SALDO];
    d.opis = PrzytnijPrawo(k[OPIS]);
    d.nazwaSkr = PrzytnijPrawo(k[NAZWA_SKR]);
    d.numerDok = PrzytnijPrawo(k[NUMER_DOK]);
    d.dataDok = k[DATA_DOK];
    return d;
}

KluczDokumentu DokumentKasowy::kluczDokumentu() const
{
    return {nazwaSkr, numerDok, dataDok, BiezacyRokKsiegowy()};
}

std::string DokumentKasowy::numerNaLiscie(int rok) const
{
    // Month 0 marks yearly numbering. Padding to 4 places plus "/03" takes as much room as padding
    // to 7, so the years line up in the list under either numbering.
    if (miesiac != 0)
        return fmt::format("{} {:>4}/{:02}/{:04}", symbol, numer, miesiac, rok);
    return fmt::format("{} {:>7}/{:04}", symbol, numer, rok);
}

std::string DokumentKasowy::numerKrotki(int rok) const
{
    if (miesiac != 0)
        return fmt::format("{} {}/{:02}/{:04}", symbol, numer, miesiac, rok);
    return fmt::format("{} {}/{:04}", symbol, numer, rok);
}

std::string DokumentKasowy::dataIGodzina() const
{
    return fmt::format("{} {:02}:{:02}", data.tekst(), godzina, minuta);
}

DokumentKasowyDoDruku DokumentKasowy::doDruku(int rok) const
{
    DokumentKasowyDoDruku d;
    d.symbol = symbol;
    d.numer = numerKrotki(rok);
    d.data = data;
    // The form shows the amount as entered: a disbursement positive too.
    d.kwota = symbol == "KW" ? -kwota : kwota;
    d.opis = opis;
    d.numerDok = numerDok;
    d.dataDok = dataDok;
    // The short name stays on the form when KLIENT has no such record or its full name is blank.
    d.kontrahent = nazwaSkr;
    if (!Przytnij(nazwaSkr).empty()) {
        auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Przytnij(nazwaSkr)});
        if (k) {
            if (!Przytnij(k[NAZWA_PEL]).empty())
                d.kontrahent = Przytnij(k[NAZWA_PEL]);
            // The outer trim drops the joining space when KOD or MIASTO is blank; with both blank
            // the piece is empty and is skipped, so no stray comma appears.
            for (const auto& czesc : {Przytnij(k[ADRES]), Przytnij(Przytnij(k[KOD]) + " " + Przytnij(k[MIASTO]))})
                if (!czesc.empty())
                    d.adresKontrahenta += (d.adresKontrahenta.empty() ? "" : ", ") + czesc;
        }
    }
    return d;
}
