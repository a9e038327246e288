/*
 * Puts one contractor's settlement history into a modal window and keeps its total row in step
 * with the filter. The window is built in init: the contractor control and the browser come first,
 * then the poPrzebudowie hook, then the first load, the buttons and the filter. A payment reloads
 * the browser through aktualizuj, while the browser's own check box reloads it directly. Both ways
 * end in the hook, so the total is recomputed whichever of them rebuilt the rows.
 */
#include "payment_lists/historia_rozliczenia.h"

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/kontrolka.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"
#include "payment_lists/filtry_list.h"
#include "payments/nowa_zaplata.h"

namespace {

// Receivables count plus, payables minus, other types nothing.
Liczba zeZnakiem(const ObszarRoboczy& o, const Liczba& kwota)
{
    // A receivable of 100 and a payable of 30 enter the total as 100 and -30, giving 70.
    const TypRozrachunku typ = TypRozrachunkuZ(o[ROZL_TYP]);
    return typ == TypRozrachunku::Naleznosc ? kwota : typ == TypRozrachunku::Zobowiazanie ? -kwota : Liczba();
}

WierszSumy sumyHistorii()
{
    return WierszSumy(
        {{BRUTTO,
          [](const ObszarRoboczy& o) { return zeZnakiem(o, FunkcjeRozliczenia::wartoscRozrachunku(o).liczba()); }},
         {WARTOSC_Z, [](const ObszarRoboczy& o) { return zeZnakiem(o, FunkcjeRozliczenia::zaplacono(o).liczba()); }}});
}

}   // namespace

// Only the filter and the sums are set here. Until init has run, oPrzegladarka_ is null and
// przegladarka() must not be called.
HistoriaRozliczenia::HistoriaRozliczenia()
    : OknoZestawieniaKontrahenta(FiltrHistoriiRozliczenia(Dzisiaj()), sumyHistorii())
{}

std::shared_ptr<HistoriaRozliczenia> HistoriaRozliczenia::nowy(const std::string& kontrahent, Okno* rodzic)
{
    auto okno = std::make_shared<HistoriaRozliczenia>();
    okno->init(kontrahent, rodzic);
    return okno;
}

void HistoriaRozliczenia::init(const std::string& kontrahent, Okno* rodzic)
{
    OknoModalne::init({795, 540}, "Historia rozrachunków", rodzic, true);
    const Rozmiar r = drawingAreaCurrentSize();
    utworzKontrahenta(kontrahent, r.wysokosc - 30);
    // In an area 500 high the browser runs from 50 to 460, which leaves the bottom strip to the
    // contractor control.
    oPrzegladarka_ = std::make_unique<PrzegladarkaRozrachunkowKontrahentaSzczegolowa>(
        drawingArea(), Pozycja{10, 50}, Rozmiar{r.szerokosc - 20, r.wysokosc - 90});
    ustawListe(oPrzegladarka_->przegladarka());
    // Whatever builds the rows again (a payment, the box "Tylko niezapłacone"), the browser's
    // totals count rows this window's filter may hide: the window's own total replaces them.
    oPrzegladarka_->poPrzebudowie = [this] { przeliczSume(); };
    {
        // The braces close the wait window before the buttons are made and the window is shown.
        OknoOczekiwania czekaj("Trwa generowanie historii rozrachunków");
        // Forced, because the browser starts with an empty contractor and would otherwise skip an
        // empty name without running the hook.
        oPrzegladarka_->aktualizuj(kontrahent, true);
    }
    struct Przyciski {
        int x;
        const char* podpis;
        int ikona;
        Klawisz klawisz;
        const char* pomoc;
        void (HistoriaRozliczenia::*akcja)();
    };
    static const Przyciski przyciski[] = {
        {180, "OK", 9, Klawisz::Esc, "Zamknij historię rozrachunków.", &HistoriaRozliczenia::destroy},
        {290, "Zapłata", 21, Klawisz::F2, "Wprowadź zapłatę za wybrany dokument.", &HistoriaRozliczenia::zaplata},
        {400, "Drukuj", 4, Klawisz::F5, "Wydrukuj historię rozrachunków.", &HistoriaRozliczenia::drukuj},
        {510, "Filtr", 16, Klawisz::F6, "Pokaż tylko dokumenty spełniające wybrane warunki.",
         &HistoriaRozliczenia::ustawFiltr},
    };
    auto& obszar = drawingArea();
    for (const auto& p : przyciski) {
        auto& b = obszar.dodaj<Przycisk>(Pozycja{p.x, 10}, Rozmiar{100, 25}, p.podpis, p.ikona);
        // The method pointer is copied into the callback, which then doesn't depend on the loop
        // variable.
        b.activate = [this, a = p.akcja] { (this->*a)(); };
        b.skrotKlawiszowy(p.klawisz);
        b.helplink(p.pomoc);
    }
    auto& pomoc = obszar.dodaj<PrzyciskPola>(Pozycja{r.szerokosc - 40, 10}, 49, Rozmiar{25, 25});
    pomoc.helplink("Naciśnij jeśli chcesz uzyskać pomoc dotyczącą obecnego okna");
    // It shows what F1 shows: the help of the field with the focus, or the window's keys.
    pomoc.jakKlawisz(Klawisz::F1);
    show();
    // The opening totals are this window's, over the rows the (empty) filter leaves.
    aktualizujFiltr();
}

void HistoriaRozliczenia::aktualizuj()
{
    OknoOczekiwania czekaj("Trwa generowanie historii rozrachunków");
    // The contractor is the one already shown, so without the force flag the browser would return
    // at once.
    oPrzegladarka_->aktualizuj(kontrahent(), true);
}

void HistoriaRozliczenia::zaplata()
{
    auto& o = lista().WorkSpace();
    // The total row is written without a year, so a zero ROK stops a payment from being entered
    // for it.
    if (o.eof() || o[ROK].zero())
        return;
    auto okno = NowaZaplata::nowy(o[NAZWA_SKR], o[NUMER_DOK], o[DATA], Rok(static_cast<int>(o[ROK].calkowita())), this);
    // The amount is ignored because the reload builds all the rows and totals again.
    if (okno->otwarte())
        okno->bNaOK = [this](const Liczba&) { aktualizuj(); };
}

const OpisKlasy* HISTORIAROZLICZENIA()
{
    static const OpisKlasy opis{"HistoriaRozliczenia",
                                nullptr,
                                [] { return std::make_shared<HistoriaRozliczenia>(); },
                                {},
                                "Historia rozrachunków jest dla kontrahenta: otwiera się z okna Rozrachunki → "
                                "Rozrachunki z kontrahentami (Historia)."};
    return &opis;
}
