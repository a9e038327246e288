/*
 * Gives a window that lists one contractor's records its contractor line, filter, total row and
 * printout. A changed filter goes through aktualizujFiltr, which narrows the list's work area,
 * sums the totals again and returns to the top. The printout reads the same list and filter, and
 * thus follows what the window shows. lista_ must point to the list before the filter, the totals
 * or the printout is used.
 */
#include "common/okno_zestawienia_kontrahenta.h"

#include "common/okno_filtru.h"
#include "host/print/wydruk_listy.h"
#include "host/registers/pola_rejestrow.h"
#include "host/registers/wizytowka_klienta.h"
#include "host/windows/kontrolka.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"

OknoZestawieniaKontrahenta::OknoZestawieniaKontrahenta(OpisFiltru opis, WierszSumy sumy)
    : filtr(std::move(opis)), sumy_(std::move(sumy))
{}

void OknoZestawieniaKontrahenta::utworzKontrahenta(std::string kontrahent, int y)
{
    cKontrahent_ = std::move(kontrahent);
    auto& obszar = drawingArea();
    obszar.dodaj<Napis>(Pozycja{10, y}, "Kontrahent");
    auto& pole = obszar.dodaj<PoleKlienta>(Pozycja{100, y}, Rozmiar{270, 20});
    pole.ustawDana(cKontrahent_);
    pole.disable();
    auto& karta = obszar.dodaj<PrzyciskPola>(Pozycja{375, y}, 111);
    karta.helplink("Wizytówka kontrahenta.");
    // cKontrahent_ is read at the click, not when the button is built, and the window is passed as
    // the card's parent.
    karta.activate = [this] { WizytowkaKlientaDuza::nowa(cKontrahent_, this); };
    karta.skrotKlawiszowy(KlawiszKontrahenta);
}

void OknoZestawieniaKontrahenta::ustawFiltr()
{
    // Passing lista_ lets the dialog return the focus to the list after "OK".
    OknoFiltru::pokaz(
        filtr, [this](std::vector<bool> z, std::vector<Wartosc> f) { aktualizujFiltr(std::move(z), std::move(f)); },
        this, lista_);
}

void OknoZestawieniaKontrahenta::aktualizujFiltr(std::optional<std::vector<bool>> zaznacznik,
                                                 std::optional<std::vector<Wartosc>> wartosci)
{
    // The filter has to be on the work area before przeliczSume, which computes the totals from
    // that area; the other way round they would belong to the previous filter.
    lista_->WorkSpace().ustawFiltr(filtr.aktualizuj(std::move(zaznacznik), std::move(wartosci)));
    przeliczSume();
    lista_->skoczNaPoczatek();
}

void OknoZestawieniaKontrahenta::przeliczSume()
{
    sumy_.przelicz(lista_->WorkSpace());
    lista_->refreshAll();
}

Wydruk OknoZestawieniaKontrahenta::wydruk()
{
    // Free texts wrap on paper: the payment form's name and the remarks.
    std::vector<std::size_t> zawijane;
    // Columns are chosen by their heading, and renaming one can stop it wrapping: "Forma" need
    // only begin the heading, while "Uwagi" must be all of it.
    for (std::size_t k = 0; k < lista_->kolumny().size(); ++k)
        if (const auto& n = lista_->kolumny()[k].naglowek; n.starts_with("Forma") || n == "Uwagi")
            zawijane.push_back(k);
    return WydrukListy(*lista_, {.tytul = title(),
                                 .akapity = {"Kontrahent: " + cKontrahent_},
                                 .filtr = filtr.opisWarunkow(),
                                 .ostatniWierszSumy = true,
                                 .zawijane = zawijane});
}

void OknoZestawieniaKontrahenta::drukuj()
{
    wydruk().podglad();
}

void OknoZestawieniaKontrahenta::setInputFocus()
{
    // The focus may arrive before the list exists, and is then ignored. Otherwise the rows are
    // redrawn first, which shows changes made while another window was in front.
    if (!lista_)
        return;
    lista_->refreshAll();
    lista_->setInputFocus();
}
