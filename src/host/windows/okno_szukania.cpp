/*
 * Builds a small search window over a list and walks the list's rows until one contains the typed
 * text. nowe() wires the buttons to szukaj(), which reads the chosen field and the text, then
 * moves the list itself row by row. The window closes when a row is found and stays open
 * otherwise, so the user can correct the text.
 */
#include "host/windows/okno_szukania.h"

#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"

std::shared_ptr<OknoSzukania> OknoSzukania::nowe(std::vector<std::string> pola, const std::vector<std::string>& podpisy,
                                                 ProstaPrzegladarka& lista, Okno* rodzic)
{
    auto o = std::make_shared<OknoSzukania>();
    o->pola_ = std::move(pola);
    // Only the address is kept, so the list must outlive this window. The captions in podpisy must
    // stand in the order of pola, as the chosen index picks the field.
    o->lista_ = &lista;
    o->init({400, 110}, "Wyszukaj", rodzic);
    auto& obszar = o->drawingArea();
    obszar.dodaj<Napis>(Pozycja{10, 75}, "Szukaj według");
    o->wedlug_ = &obszar.dodaj<PoleZwijane>(Pozycja{120, 75}, Rozmiar{270, 20});
    o->wedlug_->UstawZawartosc(podpisy);
    o->wedlug_->ustawIndeks(0);
    obszar.dodaj<Napis>(Pozycja{10, 45}, "Szukany tekst");
    o->tekst_ = &obszar.dodaj<PoleTekstowe>(Pozycja{120, 45}, Rozmiar{270, 20});
    auto& szukaj = obszar.dodaj<Przycisk>(Pozycja{90, 8}, Rozmiar{100, 25}, "Szukaj", 2);
    szukaj.activate = [w = std::weak_ptr<OknoSzukania>(o)] {
        if (auto o = w.lock(); o && o->szukaj())
            o->destroy();
    };
    szukaj.skrotKlawiszowy(Klawisz::F2);
    szukaj.domyslny();
    auto& zamknij = obszar.dodaj<Przycisk>(Pozycja{210, 8}, Rozmiar{100, 25}, "Zamknij", 24);
    zamknij.activate = [w = std::weak_ptr<OknoSzukania>(o)] {
        if (auto o = w.lock())
            o->destroy();
    };
    o->show();
    o->tekst_->setInputFocus();
    return o;
}

bool OknoSzukania::szukaj()
{
    const int i = wedlug_->indeks();
    if (i < 0 || static_cast<std::size_t>(i) >= pola_.size())
        return false;
    // The typed text and each row's text go through the same folding, or they would not compare.
    const std::string szukany = Wielkie(BezDiakrytykow(Przytnij(tekst_->pobierzDana())));
    if (szukany.empty())
        return false;
    auto& obszar = lista_->WorkSpace();
    const int kolumna = obszar.opis().indeksPola(pola_[static_cast<std::size_t>(i)]);
    if (kolumna < 0)
        return false;
    const std::size_t n = lista_->liczbaWierszy();
    // The search starts after the current row and wraps round: with 5 rows and row 3 current it
    // tries 4, 0, 1, 2 and 3. The current row comes last, so a failed search ends where it began.
    const std::size_t start = n ? lista_->biezacyWiersz() + 1 : 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t wiersz = (start + k) % n;
        // The value is read from the work area's current record, so the list has to be moved
        // first.
        lista_->ustawWiersz(wiersz);
        const auto& w = obszar.wartoscKolumny(kolumna);
        const std::string tekst = w.tekstowa() ? w.tekst() : w.pokaz();
        if (Wielkie(BezDiakrytykow(tekst)).find(szukany) != std::string::npos)
            return true;
    }
    Powiadomienie("Nie znaleziono \"" + Przytnij(tekst_->pobierzDana()) + "\".");
    return false;
}
