/*
 * Lets the user correct the caller's transfer rows and choose how they are sent. pokaz lends the
 * vector to the window, builds it and waits; the list edits that vector directly, and usun erases
 * from it, so changes remain even when the dialog is cancelled. ok passes the fields and rows to
 * SprawdzPrzelewy and sets wynik_ only when no fault comes back, which is what tells pokaz's
 * caller a confirmation from a cancel.
 */
#include "transfer_export/okno_eksportu_zaplat.h"

#include "bank/pole_konta_bankowego.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"
#include "transfer_export/przegladarka_polecen_przelewu.h"
#include "transfer_export/walidacja_przelewow.h"

// Defined here because the unique_ptr member needs the complete PrzegladarkaPolecenPrzelewu to
// delete it, and the header only declares that class.
OknoEksportuZaplat::~OknoEksportuZaplat() = default;

std::optional<OknoEksportuZaplat::Wynik> OknoEksportuZaplat::pokaz(std::vector<WierszPrzelewu>& wiersze)
{
    auto okno = std::make_shared<OknoEksportuZaplat>();
    // Must be set before zbuduj, which dereferences it to build the list.
    okno->wiersze_ = &wiersze;
    okno->zbuduj();
    EventLoop(*okno);
    return okno->wynik_;
}

void OknoEksportuZaplat::zbuduj()
{
    init({790, 540}, "Eksportowanie polecenia przelewu");
    auto& o = drawingArea();
    const Rozmiar r = drawingAreaCurrentSize();
    o.dodaj<Napis>(Pozycja{10, 505}, "Format");
    format_ = &EksportPlikuPrzelewow::poleFormatu(o, Pozycja{110, 325}, Rozmiar{210, 200});
    o.dodaj<Napis>(Pozycja{330, 505}, "Kodowanie");
    kodowanie_ = &EksportPlikuPrzelewow::poleKodowania(o, Pozycja{410, 325}, Rozmiar{160, 200});
    o.dodaj<Napis>(Pozycja{580, 505}, "Data zlecenia");
    data_ = &o.dodaj<PoleDaty>(Pozycja{680, 505}, Rozmiar{100, 20});
    data_->ustawEtykiete("Data zlecenia");
    data_->helplink("Dzień, w którym bank ma wykonać przelewy.");
    o.dodaj<Napis>(Pozycja{10, 475}, "Konto");
    konto_ = &o.dodaj<PoleKontaBankowego>(Pozycja{110, 475}, Rozmiar{670, 20});
    konto_->ustawEtykiete("Konto");
    konto_->helplink("Konto firmy, z którego zostaną wysłane przelewy.");
    konto_->wymagane();
    // The list fills the room between the choices and the buttons.
    przegladarka_ = std::make_unique<PrzegladarkaPolecenPrzelewu>(
        o, Pozycja{10, 50}, Rozmiar{r.szerokosc - 20, r.wysokosc - 130}, *wiersze_, *this);
    // One line per button, left to right; a new entry also recentres the group, since the count is
    // taken from the array.
    const struct {
        const char* podpis;
        int ikona;
        const char* pomoc;
        Klawisz klawisz;
        void (OknoEksportuZaplat::*akcja)();
    } przyciski[] = {
        {"OK", 9, "Sprawdź polecenia i zapisz je do pliku.", Klawisz::Brak, &OknoEksportuZaplat::ok},
        {"Usuń", 12, "Usuń wybrane polecenie z eksportu.", Klawisz::F8, &OknoEksportuZaplat::usun},
        {"Anuluj", 24, "Zamknij bez eksportu.", Klawisz::Brak, &OknoEksportuZaplat::destroy},
    };
    const int n = static_cast<int>(std::size(przyciski));
    // Each button takes 110 with its gap, less the gap after the last: three make 320, so in an
    // area 790 wide they start at 235, 345 and 455.
    const int x = (r.szerokosc - (n * 110 - 10)) / 2;
    int i = 0;
    for (const auto& p : przyciski) {
        auto& b = o.dodaj<Przycisk>(Pozycja{x + 110 * i++, 10}, Rozmiar{100, 25}, p.podpis, p.ikona);
        b.helplink(p.pomoc);
        // The action is copied into the handler because the table is local and is gone by the time
        // a button is pressed.
        b.activate = [this, akcja = p.akcja] { (this->*akcja)(); };
        if (p.klawisz != Klawisz::Brak)
            b.skrotKlawiszowy(p.klawisz);
    }
    show();
    setInputFocus();
}

void OknoEksportuZaplat::setInputFocus()
{
    // The focus may be asked for before zbuduj has made the list; then nothing happens.
    if (przegladarka_)
        przegladarka_->setInputFocus();
}

void OknoEksportuZaplat::ok()
{
    const auto blad = SprawdzPrzelewy(data_->pobierzDana(), konto_->pobierzDana(), *wiersze_, Dzisiaj());
    if (blad) {
        using Miejsce = BladPrzelewow::Miejsce;
        using Element = BladPrzelewow::Element;
        // The faulty cell is made current before the message appears, and the focus returns to the
        // list after it. An element other than the title or the amount leads to the account
        // column.
        if (blad->miejsce == Miejsce::Wiersz) {
            const std::size_t kolumna = blad->element == Element::Tytul   ? PrzegladarkaPolecenPrzelewu::Tytul
                                        : blad->element == Element::Kwota ? PrzegladarkaPolecenPrzelewu::Kwota
                                                                          : PrzegladarkaPolecenPrzelewu::Rachunek;
            przegladarka_->ustawNPos(blad->wiersz, kolumna);
        }
        Niepowodzenie(blad->komunikat);
        if (blad->miejsce == Miejsce::DataZlecenia)
            data_->setInputFocus();
        else if (blad->miejsce == Miejsce::Konto)
            konto_->setInputFocus();
        else
            przegladarka_->setInputFocus();
        return;
    }
    wynik_ = Wynik{.plik = {format_->pobierzDana(), kodowanie_->pobierzDana()},
                   .dataZlecenia = data_->pobierzDana(),
                   .konto = konto_->pobierzDana()};
    destroy();
}

void OknoEksportuZaplat::usun()
{
    // With no rows there is no current one, and wiersz() below would throw.
    if (wiersze_->empty())
        return;
    // The position is taken before the question, so the row erased is the one that was current
    // when it was asked.
    const std::size_t n = przegladarka_->nPos();
    if (!Pytanie("Czy chcesz usunąć polecenie przelewu " + Przytnij(przegladarka_->wiersz().tytul) + "?"))
        return;
    wiersze_->erase(wiersze_->begin() + static_cast<std::ptrdiff_t>(n));
    // wynik_ is still empty here, so pokaz returns nullopt.
    if (wiersze_->empty()) {
        destroy();
        return;
    }
    // The vector has shrunk beneath the list, which has to be redrawn from it.
    przegladarka_->refreshAll();
}
