// The VAT total of a posted document: its rows in DZIENNIK of its year, and no others.

#include "host/ledger/stawki_vat.h"

#include <gtest/gtest.h>

#include "support/dokumenty.h"
#include "support/magazyny.h"

namespace {

class StawkiVatTest : public NaMagazynach {};

TEST_P(StawkiVatTest, SumaVatWierszyDokumentuWJegoRoku)
{
    const Data marzec = Data::zDnia(2026, 3, 2);
    // The document: three rows, one of them a correction.
    for (const char* vat : {"23,00", "11,50", "-4,60"})
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .data = marzec, .vat = L(vat)});
    // What must not count: an entered row, another contractor, number, date and year.
    DopiszWiersz("WPISY", {.numerDok = "FV/1", .data = marzec, .vat = L("100")});
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "BETA", .numerDok = "FV/1", .data = marzec, .vat = L("200")});
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/10", .data = marzec, .vat = L("300")});
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .data = Data::zDnia(2026, 3, 9), .vat = L("400")});
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .data = marzec, .vat = L("500"), .rok = 2025});

    struct Przypadek {
        KluczDokumentu klucz;
        const char* vat;
    };
    for (const auto& p : {Przypadek{{"ALFA", "FV/1", marzec, BiezacyRokKsiegowy()}, "29,90"},
                          Przypadek{{"ALFA", "FV/1", marzec, Rok(2026)}, "29,90"},
                          // Blanks after the key's texts do not make another document.
                          Przypadek{{"ALFA  ", "FV/1 ", marzec, BiezacyRokKsiegowy()}, "29,90"},
                          // Without its date, every posted document of that number.
                          Przypadek{{"ALFA", "FV/1", Data(), BiezacyRokKsiegowy()}, "429,90"},
                          Przypadek{{"ALFA", "FV/1", marzec, Rok(2025)}, "500"},
                          Przypadek{{"ALFA", "FV/2", marzec, BiezacyRokKsiegowy()}, "0"},
                          // A year without data has no documents.
                          Przypadek{{"ALFA", "FV/1", marzec, Rok(2019)}, "0"}}) {
        EXPECT_EQ(StawkiVat::FieldTotalVAT(p.klucz), L(p.vat)) << p.klucz.numerDok << " " << p.klucz.rok.numer();
    }
}

NA_MAGAZYNACH(StawkiVatTest);

}   // namespace
