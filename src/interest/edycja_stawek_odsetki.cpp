/*
 * Builds the two-field form for an interest rate, fills it from the record, tells whether the user
 * changed it and copies it back. Rekord decides the path: 0 is a new rate, with no stored values
 * to show or compare. TworzPola has to run first, since the other methods use the field pointers
 * it sets. SprawdzWTransakcji refuses a day that another record already holds.
 */
#include "interest/edycja_stawek_odsetki.h"

#include "host/tables/pola.h"
#include "host/windows/kontrolka.h"

void EdycjaStawekOdsetki::TworzPola()
{
    Rozmiar_ = {350, 130};
    Poruszanie = false;
    auto& obszar = drawingArea();
    obszar.dodaj<Napis>(Pozycja{10, 70}, "Data od kiedy obowiązuje stawka");
    data_ = &obszar.dodaj<PoleDaty>(Pozycja{220, 70});
    data_->helplink("Dzień, od którego obowiązuje stawka odsetek.");
    data_->wymagane();
    data_->ustawEtykiete("Data od kiedy obowiązuje stawka");
    obszar.dodaj<Napis>(Pozycja{10, 40}, "Stawka");
    stawka_ = &obszar.dodaj<PoleZlotowki>(Pozycja{220, 40}, Rozmiar{90, 20}, "%");
    stawka_->Ustaw(3, 2, false);
    stawka_->helplink("Roczna stawka odsetek w procentach.");
    stawka_->ustawEtykiete("Stawka");
    Pole = {data_, stawka_};
}

void EdycjaStawekOdsetki::WypelnijPola()
{
    if (Rekord == 0) {
        // The baseline for SaZmiany, which has no stored date to compare with for a new rate.
        dataNowej_ = data_->pobierzDana();
        return;
    }
    data_->ustawDana(WorkSpace()[DATA]);
    stawka_->ustawDana(WorkSpace()[STAWKA]);
}

bool EdycjaStawekOdsetki::SaZmiany()
{
    // A rate of 0 with the day untouched counts as nothing entered.
    if (Rekord == 0)
        return data_->pobierzDana() != dataNowej_ || !stawka_->pobierzDana().zero();
    return WorkSpace()[DATA] != data_->pobierzDana() || WorkSpace()[STAWKA] != stawka_->pobierzDana();
}

void EdycjaStawekOdsetki::ZapiszZmiany()
{
    // The base has locked the record, or appended a new one; it writes it after this.
    WorkSpace().ustaw(DATA, data_->pobierzDana());
    WorkSpace().ustaw(STAWKA, stawka_->pobierzDana());
}

bool EdycjaStawekOdsetki::SprawdzWTransakcji()
{
    // Inside the write's transaction, so that a rate another workstation saves for the same day
    // meanwhile is seen too.
    const Data dzien = data_->pobierzDana();
    auto inne = WorkSpace().drugi();
    inne.ustawPorzadek(1);
    // The edited record can match its own day, so it is passed over and the walk goes on until the
    // day changes: with record 7 open, meeting 7 is fine, meeting 9 refuses.
    for (bool jest = inne.szukaj({Wartosc(dzien)}); jest && inne[DATA] == dzien; jest = inne.pomin())
        if (inne.rekord() != Rekord) {
            NieprawidlowePoleWTransakcji("Stawka od dnia " + dzien.tekst()
                                             + " jest już wprowadzona. Popraw tamtą stawkę albo podaj inną datę.",
                                         *data_);
            return false;
        }
    return true;
}

const OpisKlasy* EDYCJASTAWEKODSETKI()
{
    static const OpisKlasy opis{"EdycjaStawekOdsetki",
                                nullptr,
                                [] { return std::make_shared<EdycjaStawekOdsetki>(); },
                                {},
                                "Stawkę odsetek wprowadza się i poprawia w oknie Odsetki → Stawki odsetkowe."};
    return &opis;
}
