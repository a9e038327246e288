/*
 * Runs the dialog that edits the settled amount of one list row. The factory decides whether a
 * dialog opens at all, init copies the row's figures into the fields, and the amount reaches the
 * row only through zapiszZmiany, after its checks and the user's consent. The window keeps a
 * reference to the row, not a copy, so the list must not be re-sorted, reallocated or emptied
 * while the dialog is open.
 */
#include "compensation/edycja_pozycji_kompensaty.h"

#include "host/ledger/waluta.h"
#include "host/windows/dialogi.h"
#include "host/windows/przycisk.h"

std::shared_ptr<EdycjaPozycjiKompensaty> EdycjaPozycjiKompensaty::nowy(WierszKompensaty& wiersz, Okno* rodzic)
{
    auto okno = std::make_shared<EdycjaPozycjiKompensaty>(wiersz);
    if (wiersz.pusty())
        return okno;
    if (!wiersz.ksiegowy()) {
        Niepowodzenie("Nie można dokonać kompensaty niezaksięgowanego dokumentu magazynowego.");
        // Without init the field pointers stay null, so a caller must check otwarte() before
        // touching them.
        return okno;
    }
    okno->init(rodzic);
    return okno;
}

void EdycjaPozycjiKompensaty::init(Okno* rodzic)
{
    OknoModalne::init({480, 170}, "Edycja pozycji kompensaty", rodzic);
    auto& o = drawingArea();
    const std::string symbol = Waluta::symbol(aRow.waluta);
    // Builds a label with its amount field in the row's currency; the field belongs to the drawing
    // area, so only a plain pointer is handed back.
    auto kwota = [&](const char* etykieta, Pozycja napis, Pozycja pole) {
        o.dodaj<Napis>(napis, etykieta);
        auto& k = o.dodaj<PoleZlotowki>(pole, Rozmiar{80, 20}, symbol);
        k.Ustaw(9, 2, true);
        return &k;
    };

    o.dodaj<Napis>(Pozycja{10, 135}, "Numer dokumentu");
    Pole.numer = &o.dodaj<PoleTekstowe>(Pozycja{140, 135}, Rozmiar{180, 20}, 20);
    Pole.numer->ustawDana(aRow.numerDok);
    Pole.numer->disable();
    Pole.rozlicz = kwota("Rozlicz", {10, 105}, {140, 105});
    Pole.rozlicz->wymagane();
    Pole.rozlicz->helplink("Kwota, którą kompensata rozlicza dokument.");
    Pole.rozlicz->ustawDana(aRow.rozlicz);
    Pole.pozostalo = kwota("Pozostało do rozliczenia", {240, 105}, {370, 105});
    // Filled once on opening and not refreshed while the user types; zapiszZmiany takes its limit
    // from this field.
    Pole.pozostalo->ustawDana(aRow.doRozliczenia());
    Pole.pozostalo->disable();
    Pole.wartosc = kwota("Wartość rozrachunku", {10, 75}, {140, 75});
    Pole.wartosc->ustawDana(aRow.wartosc);
    Pole.wartosc->disable();
    o.dodaj<Napis>(Pozycja{10, 45}, "Data dokumentu");
    Pole.data = &o.dodaj<PoleDaty>(Pozycja{140, 45});
    Pole.data->ustawDana(aRow.dataDok);
    Pole.data->disable();
    o.dodaj<Napis>(Pozycja{240, 45}, "Termin zapłaty");
    Pole.termin = &o.dodaj<PoleDaty>(Pozycja{340, 45});
    Pole.termin->ustawDana(aRow.terminP);
    Pole.termin->disable();

    auto& ok = o.dodaj<Przycisk>(Pozycja{135, 10}, Rozmiar{100, 25}, "OK", 9);
    ok.helplink("Zapisz kwotę rozliczenia.");
    ok.activate = [this] { zapiszZmiany(); };
    ok.domyslny();
    auto& anuluj = o.dodaj<Przycisk>(Pozycja{245, 10}, Rozmiar{100, 25}, "Anuluj", 24);
    anuluj.helplink("Zamknij bez zmiany kwoty rozliczenia.");
    anuluj.activate = [this] { this->anuluj(); };
    show();
    Pole.rozlicz->setInputFocus();
}

void EdycjaPozycjiKompensaty::zapiszZmiany()
{
    // The field's own check comes first, so the comparisons below work on a valid amount.
    if (std::string powod; !Pole.rozlicz->poprawna(powod)) {
        Niepowodzenie(powod);
        Pole.rozlicz->setInputFocus();
        return;
    }
    const Liczba kwota = Pole.rozlicz->pobierzDana();
    const Liczba pozostalo = Pole.pozostalo->pobierzDana();
    // Absolute values let negative remainders work too: with -80 outstanding, -100 is refused
    // here, -50 passes, and 50 passes here but fails the sign test. Zero passes both and clears
    // the settlement.
    if (kwota.bezwzgledna() > pozostalo.bezwzgledna()) {
        Niepowodzenie("Proszę wpisać kwotę rozliczenia nie większą niż kwota pozostała do rozliczenia.");
        Pole.rozlicz->setInputFocus();
        return;
    }
    // An amount of the other sign would unpay the document instead of settling it.
    if (!kwota.zero() && kwota.znak() != pozostalo.znak()) {
        Niepowodzenie("Proszę wpisać kwotę rozliczenia o tym samym znaku co kwota pozostała do rozliczenia.");
        Pole.rozlicz->setInputFocus();
        return;
    }
    // An unchanged amount closes the dialog without a question and without running the callback.
    if (kwota == aRow.rozlicz) {
        destroy();
        return;
    }
    // Answering no leaves the dialog open with the typed amount still in it.
    if (!Pytanie("Czy chcesz wprowadzić zmiany?"))
        return;
    aRow.rozlicz = kwota;
    // The block outlives the dialog's closing, which clears what the window holds.
    const auto trzymaj = shared_from_this();
    const auto blok = bOnZapiszZmiany;
    destroy();
    if (blok)
        blok();
}

void EdycjaPozycjiKompensaty::anuluj()
{
    if (Pole.rozlicz->pobierzDana() == aRow.rozlicz || Pytanie("Czy chcesz anulować wprowadzone zmiany?"))
        destroy();
}

const OpisKlasy* EDYCJAPOZYCJIKOMPENSATY()
{
    // Reached without a row, the editor has the empty row, for which it opens nothing.
    static const OpisKlasy opis{
        "EdycjaPozycjiKompensaty",
        nullptr,
        [] {
            // Static because the editor keeps a reference to the row after this function returns.
            static WierszKompensaty pusty;
            return std::static_pointer_cast<Obiekt>(EdycjaPozycjiKompensaty::nowy(pusty));
        },
        {},
        "Kwotę rozliczenia dokumentu ustala się w oknie kompensaty: Kompensaty → Nowa kompensata."};
    return &opis;
}
