/*
 * Asks for two dates without making the caller wait. pokaz stores the two callbacks, builds the
 * fields and buttons and returns the shown window. The answer comes later through ok(), which
 * checks each field, then the pair, and only then closes and reports. Cancelling calls neither
 * callback.
 */
#include "common/okno_dat_odsetek.h"

#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"

std::shared_ptr<OknoDatOdsetek> OknoDatOdsetek::pokaz(const Opis& opis, const Data& od, const Data& do_,
                                                      Sprawdzenie sprawdz, Zatwierdzenie zatwierdz, Okno* rodzic)
{
    auto okno = std::make_shared<OknoDatOdsetek>();
    okno->sprawdz_ = std::move(sprawdz);
    okno->zatwierdz_ = std::move(zatwierdz);
    okno->init({320, 110}, opis.tytul, rodzic);
    auto& obszar = okno->drawingArea();
    auto data = [&](int y, const std::string& etykieta, const std::string& pomoc, const Data& wartosc) {
        obszar.dodaj<Napis>(Pozycja{10, y}, etykieta);
        auto& pole = obszar.dodaj<PoleDaty>(Pozycja{100, y});
        pole.ustawEtykiete(etykieta);
        pole.helplink(pomoc);
        pole.ustawDana(wartosc);
        return &pole;
    };
    okno->od_ = data(80, opis.etykietaOd, opis.pomocOd, od);
    okno->do_ = data(50, opis.etykietaDo, opis.pomocDo, do_);
    // The button actions capture a bare pointer; a shared one, kept by the window's own button,
    // would hold the window alive.
    auto* o = okno.get();
    auto& ok = obszar.dodaj<Przycisk>(Pozycja{55, 10}, Rozmiar{100, 25}, "OK", 9);
    ok.helplink("Naciśnij, jeśli akceptujesz wprowadzone dane.");
    ok.activate = [o] { o->ok(); };
    ok.domyslny();
    auto& anuluj = obszar.dodaj<Przycisk>(Pozycja{165, 10}, Rozmiar{100, 25}, "Anuluj", 24);
    anuluj.helplink("Naciśnij, jeśli anulujesz wprowadzone dane.");
    anuluj.activate = [o] { o->destroy(); };
    okno->show();
    okno->od_->setInputFocus();
    return okno;
}

void OknoDatOdsetek::ok()
{
    std::string powod;
    // The first unreadable field stops the check and gets the focus, and the caller's check
    // therefore sees only dates that passed poprawna.
    for (auto* pole : {od_, do_})
        if (!pole->poprawna(powod)) {
            Niepowodzenie(powod);
            pole->setInputFocus();
            return;
        }
    const Data pierwszy = od_->pobierzDana();
    const Data ostatni = do_->pobierzDana();
    // The check is optional: without one, any two readable dates are accepted.
    if (sprawdz_)
        if (auto blad = sprawdz_(pierwszy, ostatni)) {
            Niepowodzenie(*blad);
            return;
        }
    // destroy() may release the window while this method is still running, hence the copied
    // callback and the extra owner held until the return. The callback runs after closing, with
    // the dialog out of the way.
    auto zatwierdz = zatwierdz_;
    auto trzymaj = shared_from_this();
    destroy();
    if (zatwierdz)
        zatwierdz(pierwszy, ostatni);
}
