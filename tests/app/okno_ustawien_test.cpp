// The dialog of the firm's data and settings: what is saved is what the next run reads.

#include "app/okno_ustawien.h"

#include <gtest/gtest.h>

#include "host/registers/opcje.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/zmienne.h"
#include "module/rozliczenie.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

class Ustawienia : public NaMagazynach {
protected:
    SterownikTestowy u;
};

TEST_P(Ustawienia, ZapisaneDaneIUstawieniaWracajaPrzyNastepnymUruchomieniu)
{
    Rozliczenie::inicjalizujZmienne();
    auto okno = OknoUstawien::nowe();
    auto& o = u.okno("Dane firmy i ustawienia");
    u.wpisz(o, "Nazwa pełna", "Meble \"Dąb\" sp. z o.o.");
    u.wpisz(o, "Miejscowość", "Łódź");
    u.wpisz(o, "Kopii KP i KW", "3");
    u.nacisnij(o, "OK");
    EXPECT_FALSE(u.otwarte("Dane firmy i ustawienia"));

    otworzPonownie();
    Rozliczenie::inicjalizujZmienne();
    EXPECT_EQ(ZmiennaLiczbowa("IloscDrukowanychKPKW"), Liczba(1));
    PrzywrocZmienne();
    EXPECT_EQ(ZmiennaLiczbowa("IloscDrukowanychKPKW"), Liczba(3));
    auto firma = OtworzZbior("FIRMA");
    ASSERT_TRUE(firma);
    EXPECT_EQ(firma[NAZWAPELNA], "Meble \"Dąb\" sp. z o.o.");
    EXPECT_EQ(firma[MIEJSCOWOS], "Łódź");
    EXPECT_EQ(firma.policz(), 1);
    firma.ZamknijZbior();

    // A second save changes the one record, and a bad number is refused.
    auto drugie = OknoUstawien::nowe();
    auto& d = u.okno("Dane firmy i ustawienia");
    EXPECT_EQ(u.odczytaj(d, "Nazwa pełna"), "Meble \"Dąb\" sp. z o.o.");
    u.wpisz(d, "Kopii KP i KW", "dwie");
    u.oczekuj('N', "nie jest liczbą");
    u.nacisnij(d, "OK");
    EXPECT_TRUE(u.otwarte("Dane firmy i ustawienia"));
    u.wpisz(d, "Kopii KP i KW", "2");
    u.nacisnij(d, "OK");
    EXPECT_EQ(OtworzZbior("FIRMA").policz(), 1);
    EXPECT_EQ(OdczytajOpcje("zmienna.IloscDrukowanychKPKW"), "2");
    u.sprawdzOczekiwane();
}

NA_MAGAZYNACH(Ustawienia);

}   // namespace
