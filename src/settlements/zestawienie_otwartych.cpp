/*
 * Shows, prints and searches a statement of open documents per contractor and currency, in a
 * variant set by the description a derived class passes to init. The sums come from SumyOtwartych,
 * are copied into the temporary table ZDLUZN by przygotuj, and are then read from there by the
 * browser, the filter and the printout. init has to run first, since the other methods use the
 * browser and table it makes.
 */
#include "settlements/zestawienie_otwartych.h"

#include "common/okno_filtru.h"
#include "common/wizytowka_wiersza.h"
#include "host/ledger/blok_pola.h"
#include "host/print/drukuj_terminarz.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/okno_szukania.h"
#include "settlements/filtr_zestawienia.h"
#include "settlements/sumy_zestawienia.h"

namespace {

// The home currency is kept as the empty code and shown by its name.
Wartosc walutaWiersza(const ObszarRoboczy& r)
{
    // Trimming comes first, so a field holding only blanks also counts as the empty code.
    const std::string kod = Przytnij(r[WALUTA]);
    return {kod.empty() ? std::string("PLN") : kod};
}

}   // namespace

// The bounds test POZOST_ZL, a field without a column here, and not the POZOSTALO shown in the
// row's own currency.
ZestawienieOtwartych::ZestawienieOtwartych()
{
    // The two bounds of the remainder.
    filtr = FiltrListy(FiltrZestawienia({{"POZOST_ZL", "Pozostało do zapłaty"}}));
}

// The description is stored before anything else because the window title, the columns and
// przygotuj read it. The fill comes last, as it refreshes a browser that must already exist. On
// false no browser has been made, so the object must not be used further.
bool ZestawienieOtwartych::init(Okno* rodzic, OpisZestawienia opis)
{
    opis_ = std::move(opis);
    if (!Init(rodzic, {795, 500}, opis_.tytul, 0, opis_.numer))
        return false;
    auto& lista = utworzPrzegladarke({5, 57}, ObszarRoboczy::tymczasowa("ZDLUZN"));
    lista.Wiersze = 2;
    const auto& t = lista.WorkSpace();
    lista.addColumn(BLOKPOLA(t, "NAZWA_SKR"), opis_.szerokoscKontrahenta, "Kontrahent", Typ::Tekst, 1);
    lista.addColumn(walutaWiersza, 6, "Waluta", Typ::Tekst, opis_.porzadekWaluty);
    lista.addColumn(BLOKPOLAR("BRUTTO"), 15, "Suma kwot\rdo zapłaty", Typ::Liczba, 3);
    lista.addColumn(BLOKPOLAR("WARTOSC_Z"), 15, "Dotychczas\rzapłacono", Typ::Liczba);
    lista.addColumn(BLOKPOLA(t, "POZOSTALO"), 15, "Pozostało do \rzapłaty", Typ::Liczba, 2);
    lista.itemSelected = [this] { wizytowka(); };
    lista.create();
    Ramka->dodaj("Drukuj", 4, "Wydrukuj zestawienie.", [this] { drukuj(); }).skrotKlawiszowy(Klawisz::F5);
    Ramka->dodaj("Wizytówka", 111, "Pokaż dane wybranego kontrahenta.", [this] { wizytowka(); });
    Ramka
        ->dodaj("Filtry", 16, "Pokaż tylko wiersze z kwotą pozostałą do zapłaty w podanych granicach.",
                [this] { OknoFiltru::pokaz(*this); })
        .skrotKlawiszowy(Klawisz::F6);
    Ramka->dodaj("Wyszukaj", 5, "Wyszukaj kontrahenta.", [this] { szukaj(); }).skrotKlawiszowy(Klawisz::F9);
    Ramka->rozmiesc();
    show();
    przygotuj();
    return true;
}

ZestawienieOtwartych& ZestawienieOtwartych::przygotuj()
{
    OknoOczekiwania czekaj(opis_.czekaj);
    auto& t = WorkSpace();
    t.wyczysc();
    const auto sumy = SumyOtwartych(opis_.rozlTyp);
    t.dopiszWsadowo([&] {
        for (const auto& s : sumy) {
            t.RecAppend();
            t.ustaw(ROK, Liczba(s.rok));
            t.ustaw(NAZWA_SKR, s.nazwaSkr);
            t.ustaw(WALUTA, s.waluta);
            t.ustaw(BRUTTO, s.wartosc);
            t.ustaw(WARTOSC_Z, s.zaplacono);
            // The remainder is not cut off at zero: 1000 with 400 paid leaves 600, while 1000 with
            // 1200 paid gives -200.
            t.ustaw(POZOSTALO, s.wartosc - s.zaplacono);
            t.ustaw(POZOST_ZL, s.pozostaloZl);
            t.RecUnlock();
        }
    });
    t.ustawPorzadek(1);
    t.idzNaPoczatek();
    // The wait window is closed here explicitly, before the browser redraws, and not left until
    // the method returns.
    czekaj.destroy();
    Przegladarka->refreshAll();
    Przegladarka->skoczNaPoczatek();
    return *this;
}

// The currency goes to print as stored, so home-currency rows carry an empty code here and not the
// "PLN" of the browser column.
void ZestawienieOtwartych::drukuj()
{
    ZestawienieDoDruku z;
    z.tytul = opis_.tytul;
    z.filtr = filtr.opisWarunkow();
    WorkSpace().przejdzWiersze([&z](const ObszarRoboczy& o) {
        z.wiersze.push_back({Przytnij(o[NAZWA_SKR]), Przytnij(o[WALUTA]), o[BRUTTO], o[WARTOSC_Z], o[POZOSTALO]});
    });
    DrukujRozliczenieZestawienieNaleznosci(z);
}

ZestawienieOtwartych& ZestawienieOtwartych::szukaj()
{
    OknoSzukania::nowe({"NAZWA_SKR"}, {"Kontrahent"}, *Przegladarka, this);
    return *this;
}

void ZestawienieOtwartych::wizytowka()
{
    // Nothing opens at the end of the table or when the browser shows no rows.
    if (!WorkSpace().eof() && Przegladarka->liczbaWierszy() > 0)
        WizytowkaWiersza(WorkSpace()[NAZWA_SKR], this);
}
