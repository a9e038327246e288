/*
 * Sets receivables and payables side by side per contractor and currency, for a period the user
 * picks. init shows the window still empty and calls utworz, whose small window asks for the
 * dates; its "Utwórz" button passes them to przygotuj, which refills the temporary table ZROZRACH
 * from SumyRozrachunkow. The browser, the filter and the contractor card then work on that table.
 * The same period window can be reopened from the frame to build the statement again.
 */
#include "settlements/zestawienie_rozrachunkow.h"

#include "common/okno_filtru.h"
#include "common/wizytowka_wiersza.h"
#include "host/ledger/blok_pola.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/okno_modalne.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/okno_szukania.h"
#include "host/windows/pola.h"
#include "settlements/filtr_zestawienia.h"
#include "settlements/sumy_zestawienia.h"

namespace {

const std::string Tytul = "Zestawienie rozrachunków";

// The home currency has an empty code in the table and gets its name only for display; "EUR"
// passes through as it is.
Wartosc walutaWiersza(const ObszarRoboczy& r)
{
    const std::string kod = Przytnij(r[WALUTA]);
    return {kod.empty() ? std::string("PLN") : kod};
}

}   // namespace

// There are two independent ranges, one for each side's remainder, set on fields that have no
// column in the browser.
ZestawienieRozrachunkow::ZestawienieRozrachunkow()
{
    filtr = FiltrListy(
        FiltrZestawienia({{"N_POZOS_ZL", "Należności do zapłaty"}, {"Z_POZOS_ZL", "Zobowiązania do zapłaty"}}));
}

std::shared_ptr<ZestawienieRozrachunkow> ZestawienieRozrachunkow::nowy(Okno* rodzic)
{
    auto z = std::make_shared<ZestawienieRozrachunkow>();
    if (!z->init(rodzic))
        return nullptr;
    return z;
}

bool ZestawienieRozrachunkow::init(Okno* rodzic)
{
    if (!Init(rodzic, {795, 500}, Tytul, 0, 145))
        return false;
    auto& lista = utworzPrzegladarke({5, 57}, ObszarRoboczy::tymczasowa("ZROZRACH"));
    lista.Wiersze = 2;
    const auto& t = lista.WorkSpace();
    // The order of these columns matters to opisWydruku below, which counts them from 0:
    // "Kontrahent" is 0, "Waluta" 1 and the six amounts 2 to 7. Inserting or moving a column means
    // renumbering there.
    lista.addColumn(BLOKPOLA(t, "NAZWA_SKR"), 35, "Kontrahent", Typ::Tekst, 1);
    lista.addColumn(walutaWiersza, 6, "Waluta", Typ::Tekst);
    lista.addColumn(BLOKPOLA(t, "N_BRUTTO"), 15, "Suma kwot\rnależności", Typ::Liczba, 3);
    lista.addColumn(BLOKPOLA(t, "N_WARTSC_Z"), 15, "Należności\rzapłacono", Typ::Liczba);
    lista.addColumn(BLOKPOLA(t, "N_POZOSTAL"), 15, "Należności do \rzapłaty", Typ::Liczba, 2);
    lista.addColumn(BLOKPOLA(t, "Z_BRUTTO"), 15, "Suma kwot\rzobowiązań", Typ::Liczba, 5);
    lista.addColumn(BLOKPOLA(t, "Z_WARTSC_Z"), 15, "Zobowiązania\rzapłacono", Typ::Liczba);
    lista.addColumn(BLOKPOLA(t, "Z_POZOSTAL"), 15, "Zobowiązania do \rzapłaty", Typ::Liczba, 4);
    lista.itemSelected = [this] { wizytowka(); };
    lista.create();
    // On paper: the filter in words, and the sums of each currency under the rows.
    opisWydruku = {.zawijane = {0}, .sumowane = {2, 3, 4, 5, 6, 7}, .waluta = 1};
    Ramka->dodaj("Utwórz", 1, "Zbuduj zestawienie za wybrany okres.", [this] { utworz(); })
        .skrotKlawiszowy(Klawisz::F2);
    Ramka->dodaj("Drukuj", 4, "Wydrukuj zestawienie.", [this] { drukuj(); }).skrotKlawiszowy(Klawisz::F5);
    Ramka->dodaj("Wizytówka", 111, "Pokaż dane wybranego kontrahenta.", [this] { wizytowka(); });
    Ramka
        ->dodaj("Filtry", 16, "Pokaż tylko wiersze z kwotami pozostałymi do zapłaty w podanych granicach.",
                [this] { OknoFiltru::pokaz(*this); })
        .skrotKlawiszowy(Klawisz::F6);
    Ramka->dodaj("Wyszukaj", 5, "Wyszukaj kontrahenta.", [this] { szukaj(); }).skrotKlawiszowy(Klawisz::F9);
    Ramka->rozmiesc();
    show();
    // The argument marks the opening call, for which cancelling the period window also closes the
    // statement.
    utworz(true);
    return true;
}

// Asks for the period and builds nothing itself. The table changes only when "Utwórz" is pressed,
// so cancelling a later call leaves the present rows as they were.
void ZestawienieRozrachunkow::utworz(bool start)
{
    auto okno = std::make_shared<OknoModalne>();
    okno->init({340, 135}, "Wybierz parametry zestawienia", this);
    auto& o = okno->drawingArea();
    o.dodaj<Napis>(Pozycja{10, 105}, "Data");
    auto& czyOd = o.dodaj<PoleZaznaczenia>(Pozycja{10, 75}, Rozmiar{115, 20}, "Od");
    auto& od = o.dodaj<PoleDaty>(Pozycja{130, 75});
    auto& czyDo = o.dodaj<PoleZaznaczenia>(Pozycja{10, 45}, Rozmiar{115, 20}, "Do");
    auto& do_ = o.dodaj<PoleDaty>(Pozycja{130, 45});
    od.ustawEtykiete("Od");
    do_.ustawEtykiete("Do");
    czyOd.ustawDana(true);
    czyDo.ustawDana(true);
    // The proposed period is the whole accounting year: for 2024, from 1 January to 31 December
    // 2024.
    od.ustawDana(PierwszyDzienRoku(RokKsiegowy()));
    do_.ustawDana(OstatniDzienRoku(RokKsiegowy()));
    // The buttons belong to the window, so a shared pointer held in their actions would make the
    // window keep itself alive; the weak one avoids that cycle.
    std::weak_ptr<OknoModalne> w = okno;
    auto& utworzPrzycisk = o.dodaj<Przycisk>(Pozycja{65, 10}, Rozmiar{100, 25}, "Utwórz", 9);
    utworzPrzycisk.helplink("Zbuduj zestawienie za ten okres.");
    utworzPrzycisk.skrotKlawiszowy(Klawisz::F2);
    utworzPrzycisk.activate = [this, w, &czyOd, &od, &czyDo, &do_] {
        // The fields belong to the period window, so both dates are read before it is destroyed.
        // An unticked box gives no bound on that side, whatever date its field holds.
        const std::optional<Data> poczatek = czyOd.pobierzDana() ? std::optional(od.pobierzDana()) : std::nullopt;
        const std::optional<Data> koniec = czyDo.pobierzDana() ? std::optional(do_.pobierzDana()) : std::nullopt;
        if (auto d = w.lock())
            d->destroy();
        przygotuj(poczatek, koniec);
        Przegladarka->setInputFocus();
    };
    auto& anuluj = o.dodaj<Przycisk>(Pozycja{175, 10}, Rozmiar{100, 25}, "Anuluj", 24);
    anuluj.helplink(start ? "Zamknij zestawienie." : "Zostaw zestawienie bez zmian.");
    anuluj.activate = [this, w, start] {
        if (auto d = w.lock())
            d->destroy();
        // At the opening the statement has no rows yet, so cancelling takes it away too.
        if (start)
            destroy();
    };
    okno->show();
    czyOd.setInputFocus();
}

// Replaces the whole table with the sums of the period; a missing date leaves that end open. The
// window title is renewed along with the rows, so it names the period they were built for.
ZestawienieRozrachunkow& ZestawienieRozrachunkow::przygotuj(std::optional<Data> od, std::optional<Data> do_)
{
    std::string okres;
    if (od)
        okres += " od " + od->tekst();
    if (do_)
        okres += " do " + do_->tekst();
    OknoOczekiwania czekaj("Trwa generowanie zestawienia rozrachunków...");
    auto& t = WorkSpace();
    t.wyczysc();
    const auto sumy = SumyRozrachunkow(od, do_);
    t.dopiszWsadowo([&] {
        for (const auto& s : sumy) {
            t.RecAppend();
            t.ustaw(ROK, Liczba(s.rok));
            t.ustaw(NAZWA_SKR, s.nazwaSkr);
            t.ustaw(WALUTA, s.waluta);
            t.ustaw(N_BRUTTO, s.nWartosc);
            t.ustaw(N_WARTSC_Z, s.nZaplacono);
            // Each side is reduced only by its own payments, with no netting between them:
            // receivables of 500 with 200 paid and payables of 300 with nothing paid give 300 and
            // 300, not zero.
            t.ustaw(N_POZOSTAL, s.nWartosc - s.nZaplacono);
            t.ustaw(Z_BRUTTO, s.zWartosc);
            t.ustaw(Z_WARTSC_Z, s.zZaplacono);
            t.ustaw(Z_POZOSTAL, s.zWartosc - s.zZaplacono);
            // These two fields serve the filter's ranges, so they must be filled although the
            // browser does not show them.
            t.ustaw(N_POZOS_ZL, s.nPozostaloZl);
            t.ustaw(Z_POZOS_ZL, s.zPozostaloZl);
            t.RecUnlock();
        }
    });
    t.ustawPorzadek(1);
    t.idzNaPoczatek();
    // The title starts from the constant every time, so periods do not pile up over repeated
    // builds. The pieces begin with a space, which trimming removes inside the brackets; with no
    // dates the plain title stands.
    SetTitle(okres.empty() ? Tytul : Tytul + " [" + Przytnij(okres) + "]");
    czekaj.destroy();
    Przegladarka->refreshAll();
    Przegladarka->skoczNaPoczatek();
    return *this;
}

ZestawienieRozrachunkow& ZestawienieRozrachunkow::szukaj()
{
    OknoSzukania::nowe({"NAZWA_SKR"}, {"Kontrahent"}, *Przegladarka, this);
    return *this;
}

void ZestawienieRozrachunkow::wizytowka()
{
    // Both the button and choosing a row lead here, so an empty or fully filtered list has to be
    // caught at this point.
    if (!WorkSpace().eof() && Przegladarka->liczbaWierszy() > 0)
        WizytowkaWiersza(WorkSpace()[NAZWA_SKR], this);
}

const OpisKlasy* ZESTAWIENIEROZRACHUNKOW()
{
    // The description is made on the first call and the same pointer is returned afterwards. Its
    // factory opens the window without a parent and passes on null when opening fails.
    static const OpisKlasy opis{"ZestawienieRozrachunkow", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(ZestawienieRozrachunkow::nowy()); }};
    return &opis;
}
