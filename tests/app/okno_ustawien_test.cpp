// The dialog of the firm's data and settings: what is saved is what the next run reads.

#include "app/okno_ustawien.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "host/registers/opcje.h"
#include "host/registers/wykaz_podatnikow.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/windows/qt_impl.h"
#include "host/zmienne.h"
#include "module/rozliczenie.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

class Ustawienia : public NaMagazynach {
protected:
    // The module's settings are the process's: each test leaves their defaults behind.
    void TearDown() override
    {
        Rozliczenie::inicjalizujZmienne();
        NaMagazynach::TearDown();
    }
    SterownikTestowy u;
};

TEST_P(Ustawienia, ZapisaneDaneIUstawieniaWracajaPrzyNastepnymUruchomieniu)
{
    Rozliczenie::inicjalizujZmienne();
    auto okno = OknoUstawien::nowe();
    auto& o = u.okno("Dane firmy i ustawienia");
    u.wpisz(o, "Nazwa pełna", "Meble \"Dąb\" sp. z o.o.");
    u.wpisz(o, "Miejscowość", "Łódź");
    u.nacisnij(o, "Ustawienia modułu");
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
    u.nacisnij(d, "Ustawienia modułu");
    u.wpisz(d, "Kopii KP i KW", "dwie");
    u.nacisnij(d, "Dane firmy");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "nie jest liczbą");
    u.nacisnij(d, "OK");
    // The wrong field's page is turned to, for the user to mend it.
    EXPECT_EQ(u.odczytaj(d, "Kopii KP i KW"), "dwie");
    EXPECT_TRUE(u.otwarte("Dane firmy i ustawienia"));
    u.wpisz(d, "Kopii KP i KW", "2");
    u.nacisnij(d, "OK");
    EXPECT_EQ(OtworzZbior("FIRMA").policz(), 1);
    EXPECT_EQ(OdczytajOpcje("zmienna.IloscDrukowanychKPKW"), "2");
    u.sprawdzOczekiwane();
}

// Every setting the program reads has its field, with its help, on its page, and is kept where
// the program reads it: the module's settings as remembered public variables, the options by
// their names. What is saved is what the next run, and the windows that read them, find.
TEST_P(Ustawienia, KazdaUstawieniaIOpcjaMaPoleZPomoca)
{
    Rozliczenie::inicjalizujZmienne();
    auto okno = OknoUstawien::nowe();
    auto& o = u.okno("Dane firmy i ustawienia");
    u.nacisnij(o, "Ustawienia modułu");
    struct Wpis {
        const char* etykieta;
        const char* tekst;
        const char* zmienna;
    };
    const Wpis modul[] = {
        {"Kopii KP i KW", "2", "IloscDrukowanychKPKW"},
        {"Format adresu", "1", "FormatAdresuKontrahenta"},
        {"Szerokość adresu", "90", "FormatAdresuKontrahentaSz"},
        {"Wysokość adresu", "30", "FormatAdresuKontrahentaWy"},
        {"Adres od lewej", "120", "FormatAdresuKontrahentaX"},
        {"Adres od góry", "45", "FormatAdresuKontrahentaY"},
        {"Temat wezwania", "Wezwanie od „Dębu”", "cWezwanieDoZaplatyMailTemat"},
        {"Treść wezwania", "Dzień dobry,\nprosimy o zapłatę.", "cWezwanieDoZaplatyMailTresc"},
        {"Temat noty", "Nota odsetkowa", "cNotaOdsetkowaMailTemat"},
        {"Treść noty", "Dzień dobry,\nw załączniku nota.", "cNotaOdsetkowaMailTresc"},
    };
    for (const auto& w : modul)
        u.wpisz(o, w.etykieta, w.tekst);
    u.nacisnij(o, "Opcje programu");
    u.zaznacz(o, "Listy bez kolorów wierszy");
    u.zaznacz(o, "Rozrachunki z kontrahentami ze wszystkich lat");
    EXPECT_EQ(u.odczytaj(o, "Adres wykazu podatników"), AdresWykazuPodatnikow) << "the address in use is shown";
    u.wpisz(o, "Adres wykazu podatników", "https://wykaz.example.pl");
    u.wpisz(o, "Serwer poczty", "smtps://poczta.example.pl:465");
    // Each of them, and every field of the dialog, has its help.
    for (auto* pole : o.impl().dialog->findChildren<QWidget*>()) {
        const bool wlasne = (qobject_cast<QLineEdit*>(pole) && !qobject_cast<QComboBox*>(pole->parentWidget()))
                            || qobject_cast<QPlainTextEdit*>(pole) || qobject_cast<QCheckBox*>(pole);
        if (wlasne && pole->window() == o.impl().dialog) {
            EXPECT_FALSE(pole->toolTip().isEmpty()) << pole->metaObject()->className() << " bez pomocy";
        }
    }
    u.nacisnij(o, "OK");
    ASSERT_FALSE(u.otwarte("Dane firmy i ustawienia"));

    otworzPonownie();
    Rozliczenie::inicjalizujZmienne();
    PrzywrocZmienne();
    for (const auto& w : modul) {
        if (std::string(w.zmienna).front() == 'c') {
            EXPECT_EQ(ZmiennaTekstowa(w.zmienna), w.tekst) << w.zmienna;
        } else {
            EXPECT_EQ(ZmiennaLiczbowa(w.zmienna), Liczba::zTekstu(w.tekst)) << w.zmienna;
        }
    }
    EXPECT_TRUE(OdczytajOpcjeLogiczna("tabelaBezKoloru", false));
    EXPECT_TRUE(OdczytajOpcjeLogiczna("RozrachunkiZKontrahentamiWszystkieLata", false));
    EXPECT_EQ(OdczytajOpcje("wykaz.adres"), "https://wykaz.example.pl");
    EXPECT_EQ(OdczytajOpcje("poczta.serwer"), "smtps://poczta.example.pl:465");

    // Opened again, it shows them; a body longer than the settings hold is refused on its page,
    // and an address cleared is the office's own again.
    auto drugie = OknoUstawien::nowe();
    auto& d = u.okno("Dane firmy i ustawienia");
    u.nacisnij(d, "Ustawienia modułu");
    EXPECT_EQ(u.odczytaj(d, "Treść noty"), "Dzień dobry,\nw załączniku nota.");
    EXPECT_EQ(u.odczytaj(d, "Szerokość adresu"), "90");
    u.wpisz(d, "Treść wezwania", std::string(300, 'x'));
    u.nacisnij(d, "Opcje programu");
    EXPECT_TRUE(u.zaznaczone(d, "Listy bez kolorów wierszy"));
    u.zaznacz(d, "Listy bez kolorów wierszy", false);
    u.wpisz(d, "Adres wykazu podatników", "");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Pole \"Treść wezwania\" może mieć najwyżej 250 znaków.");
    u.nacisnij(d, "OK");
    EXPECT_TRUE(u.otwarte("Dane firmy i ustawienia"));
    EXPECT_EQ(u.odczytaj(d, "Treść wezwania").size(), 300U) << "its page is shown";
    EXPECT_EQ(OdczytajOpcje("zmienna.cWezwanieDoZaplatyMailTresc"), "Dzień dobry,\nprosimy o zapłatę.");
    u.wpisz(d, "Treść wezwania", "Krótko.");
    u.nacisnij(d, "OK");
    EXPECT_FALSE(u.otwarte("Dane firmy i ustawienia"));
    EXPECT_FALSE(OdczytajOpcjeLogiczna("tabelaBezKoloru", true));
    EXPECT_EQ(OdczytajOpcje("wykaz.adres"), AdresWykazuPodatnikow);
    EXPECT_EQ(ZmiennaTekstowa("cWezwanieDoZaplatyMailTresc"), "Krótko.");
    u.sprawdzOczekiwane();
}

NA_MAGAZYNACH(Ustawienia);

}   // namespace
