// The posted-document cursor: year first, the document's rows in DZIENNIK, writable.

#include <gtest/gtest.h>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"

namespace {

class DokumentKsiegowy : public NaMagazynach {};

TEST_P(DokumentKsiegowy, ZnajdujeWierszeZaksiegowanegoDokumentuRokuIZapisujeWNich)
{
    Magazyn::biezacy().dodajRok(2025);
    const WierszDokumentu w{.brutto = L("100"), .wartoscR = L("100"), .formaP = "gotówka"};
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/10", .brutto = L("1")});
    const auto pierwszy = DopiszWiersz("DZIENNIK", w);
    DopiszWiersz("DZIENNIK", {.rozlTyp = 0, .brutto = L("5"), .formaP = "inna"});
    DopiszWiersz("DZIENNIK", {.brutto = L("7"), .rok = 2025});
    DopiszWiersz("WPISY", {.numerDok = "W/1"});

    auto d = XQLDOKUMENTKSIEGOWY(BiezacyRokKsiegowy(), "ALFA", "FV/1", w.data);
    ASSERT_TRUE(d);
    EXPECT_EQ(d.rekord(), pierwszy);
    EXPECT_EQ(d[FORMA_P], "gotówka");
    int wiersze = 0;
    while (d.XqlNext())
        ++wiersze;
    EXPECT_EQ(wiersze, 2) << "the rows of the document, the first call staying on the first";
    d.ZamknijZbior();

    // A field written on the cursor's locked row reaches the stored document.
    {
        auto z = XQLDOKUMENTKSIEGOWY(KluczWiersza(w));
        z.ForceRecLock();
        z.ustaw(WARTOSC_Z, z[WARTOSC_Z] + L("12.5"));
        z.RecUnlock();
    }
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", pierwszy), L("12.5"));

    EXPECT_EQ(XQLDOKUMENTKSIEGOWY(Rok(2025), "ALFA", "FV/1", w.data)[BRUTTO], L("7"));
    EXPECT_TRUE(XQLDOKUMENTKSIEGOWY(BiezacyRokKsiegowy(), "ALFA", "FV/1"));   // without a date
    const KluczDokumentu brakujace[] = {{"ALFA", "FV/1", w.data, Rok(2019)},
                                        {"ALFA", "FV/1", w.data + 1, BiezacyRokKsiegowy()},
                                        {"ALFA", "W/1", w.data, BiezacyRokKsiegowy()},
                                        {"ALF", "FV/1", w.data, BiezacyRokKsiegowy()}};
    for (const auto& k : brakujace)
        EXPECT_FALSE(XQLDOKUMENTKSIEGOWY(k).otwarty()) << k.numerDok << " " << k.rok.numer() << ": nothing to close";
    // ROK 0 of a key is the current year, resolved before the cursor is asked; the cursor
    // itself takes only a real year.
    EXPECT_EQ(XQLDOKUMENTKSIEGOWY(KluczDokumentu{"ALFA", "FV/1", w.data, BiezacyRokKsiegowy()}).rekord(), pierwszy);
    EXPECT_THROW(XQLDOKUMENTKSIEGOWY(Rok(0), "ALFA", "FV/1", w.data), std::invalid_argument);
    const auto lata = Magazyn::biezacy().lata();
    EXPECT_EQ(std::count(lata.begin(), lata.end(), 2019), 0) << "asking makes no year";
}

NA_MAGAZYNACH(DokumentKsiegowy);

}   // namespace
