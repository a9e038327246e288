/*
 * Shows the open items that make up a contractor's balance on a given day, with their total, and
 * prints them as a letter. Choosing the contractor or changing the date runs utworz, which refills
 * aArray_; the table's columns, the total and the printout all read that one array. The table
 * keeps no copy, so it must be refreshed whenever the array is replaced. Positions given in init
 * are provisional: drawingAreaResize sets the final ones, at opening and at each resize.
 */
#include "settlements/potwierdzenie_salda.h"

#include "host/print/drukuj_potwierdzenie_salda.h"
#include "host/registers/pola_rejestrow.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/kontrolka.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"

namespace {

// Shared by init and drawingAreaResize, which reckons the table's height from it.
constexpr Rozmiar Naglowek{360, 70};

}   // namespace

std::shared_ptr<PotwierdzenieSalda> PotwierdzenieSalda::nowy(Okno* rodzic)
{
    auto p = std::make_shared<PotwierdzenieSalda>();
    if (!p->init(rodzic))
        return nullptr;
    return p;
}

bool PotwierdzenieSalda::init(Okno* rodzic)
{
    if (!Init(rodzic, {400, 400}, "Potwierdzenie salda", 0, 143))
        return false;
    auto& obszar = drawingArea();
    oNaglowek = &obszar.dodaj<PanelSkalowany>(Pozycja{20, 320}, Naglowek);
    auto& n = oNaglowek->obszar();
    n.dodaj<Napis>(Pozycja{10, 40}, "Kontrahent");
    oKontrahent = &n.dodaj<PoleKlienta>(Pozycja{100, 40}, Rozmiar{225, 20});
    oKontrahent->helplink("Kontrahent, którego saldo ma być potwierdzone.");
    oKontrahent->ustawEtykiete("Kontrahent");
    oKontrahent->wymagane();
    // Also runs when another window fills the field through ustawDana, as the contractor hub does.
    oKontrahent->itemSelected = [this] { utworz(); };
    oKontrahent->zWizytowka();
    n.dodaj<Napis>(Pozycja{10, 10}, "Data");
    oData = &n.dodaj<PoleDaty>(Pozycja{100, 10});
    oData->helplink("Dzień, na który ma być potwierdzone saldo.");
    oData->ustawEtykiete("Data");
    oData->dataZmieniona = [this] { utworz(); };

    oSaldo = &obszar.dodaj<::Przegladarka>(Pozycja{10, 95}, Rozmiar{380, 200});
    // The columns fetch their values by row index from aArray_ when asked, so they follow its
    // current contents.
    oSaldo->addColumn([this](std::size_t i) { return Wartosc(aArray_[i].numer); }, 20, "Numer dokumentu", Typ::Tekst);
    oSaldo->addColumn([this](std::size_t i) { return Wartosc(aArray_[i].data); }, 13, "Data", Typ::Data);
    oSaldo->addColumn(
        [this](std::size_t i) {
            // The empty row shows no amount.
            return aArray_[i].numer.empty() && aArray_[i].data.pusta() ? Wartosc() : Wartosc(aArray_[i].kwota);
        },
        13, "Wartość", Typ::Liczba);
    oSaldo->liczba = [this] { return aArray_.size(); };
    oSaldo->create();

    oSaldoStopka = &obszar.dodaj<PanelSkalowany>(Pozycja{10, 65}, Rozmiar{380, 30});
    oSaldoStopka->obszar().dodaj<Napis>(Pozycja{5, 5}, "Ogółem saldo");
    oSaldoOgolem = &oSaldoStopka->obszar().dodaj<PoleZlotowki>(Pozycja{260, 5}, Rozmiar{100, 20});
    oSaldoOgolem->Ustaw(12, 2, true);
    oSaldoOgolem->ustawEtykiete("Ogółem saldo");
    // Display only: the value is set by utworz.
    oSaldoOgolem->disable();

    Ramka->dodaj("Drukuj", 4, "Wydrukuj potwierdzenie salda jako pismo do kontrahenta.", [this] { drukuj(); })
        .skrotKlawiszowy(Klawisz::F5);
    Ramka->rozmiesc();
    // Called by hand so that the opening layout follows the same arithmetic as later resizes.
    drawingAreaResize(drawingAreaCurrentSize(), drawingAreaCurrentSize());
    show();
    oKontrahent->setInputFocus();
    return true;
}

// The header keeps its size and is centred at the top; the table and footer take the width, less
// 10 on either side.
void PotwierdzenieSalda::drawingAreaResize(Rozmiar stary, Rozmiar nowy)
{
    Plan::drawingAreaResize(stary, nowy);
    const Rozmiar r = drawingAreaCurrentSize();
    // Null until init has created the header; a resize before that has nothing to move.
    if (!oNaglowek)
        return;
    oNaglowek->przesunPanel({(r.szerokosc - Naglowek.szerokosc) / 2, r.wysokosc - Naglowek.wysokosc - 10}, Naglowek);
    const int szerokosc = r.szerokosc - 20;
    // In an area 400 high the header starts at 320 and the table runs from 95 for 215, up to 310,
    // which leaves a gap of 10.
    oSaldo->przesun({10, 95}, {szerokosc, r.wysokosc - 95 - Naglowek.wysokosc - 20});
    oSaldoStopka->przesunPanel({10, 65}, {szerokosc, 30});
    // As wide as the largest balance the field holds, at the right under the amounts.
    const int saldo = oSaldoOgolem->szerokoscNajszerszej();
    // The field ends 20 before the footer's right edge.
    oSaldoOgolem->przesun({szerokosc - saldo - 20, 5}, {saldo, 20});
    oSaldo->przeskalujProporcjonalnie(1);
}

void PotwierdzenieSalda::setInputFocus()
{
    // Focus may arrive before init has made the table.
    if (!oSaldo)
        return;
    oSaldo->refreshAll();
    // Until a contractor is chosen there is nothing in the table to look at: the focus stays
    // in the contractor's field, where the window puts it when it opens.
    if (oKontrahent && Przytnij(oKontrahent->pobierzDana()).empty())
        return;
    oSaldo->setInputFocus();
}

// Replaces the rows as a whole, so a changed date leaves nothing of the earlier state behind.
void PotwierdzenieSalda::utworz()
{
    OknoOczekiwania czekaj("");
    aArray_ = PozycjeSalda(oKontrahent->pobierzDana(), oData->pobierzDana());
    // Once rows are built the contractor is fixed for this window; the date stays open and
    // rebuilds them for the same contractor.
    oKontrahent->disable();
    oSaldo->refreshAll();
    // Back to the first row, since the earlier position belonged to rows now replaced.
    oSaldo->ustawWiersz(0);
    oSaldoOgolem->ustawDana(saldo());
}

// One sum for the screen and the letter, so the two cannot differ while aArray_ is unchanged.
Liczba PotwierdzenieSalda::saldo() const
{
    return SaldoPozycji(aArray_);
}

// Prints the rows already built, without reckoning them again. The balance day comes from the date
// field, while the date of issue is today.
void PotwierdzenieSalda::drukuj()
{
    PotwierdzenieSaldaDoDruku p{.nazwaSkr = Przytnij(oKontrahent->pobierzDana()),
                                .naDzien = oData->pobierzDana(),
                                .dataWystawienia = Dzisiaj()};
    // The reverse of the test in the amount column: a row with neither number nor date is a blank
    // line on the screen and is kept out of the letter.
    for (const auto& w : aArray_)
        if (!w.numer.empty() || !w.data.pusta())
            p.pozycje.push_back({w.numer, w.data, w.kwota});
    p.saldo = saldo();
    DrukujRozliczeniePotwierdzenieSalda(p);
}

// The factory result is null when the window cannot open.
const OpisKlasy* POTWIERDZENIESALDA()
{
    static const OpisKlasy opis{"PotwierdzenieSalda", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(PotwierdzenieSalda::nowy()); }};
    return &opis;
}
