/*
 * Binds a list control to the caller's vector of transfers: each column reads its cell through a
 * callback, and the three editable ones write back through zapisz, so there is no second copy to
 * synchronise. The vector and this object must outlive the control's use of them, as the callbacks
 * hold references to both. After rows are removed from outside, refreshAll must follow.
 */
#include "transfer_export/przegladarka_polecen_przelewu.h"

#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/okno.h"
#include "host/windows/przegladarka.h"

namespace {

constexpr std::size_t DlugoscTekstu = 100;
constexpr int CyfryKwoty = 10;
constexpr int MiejscaKwoty = 2;

// At most ten digits before the point and two after it.
bool kwotaMiesciSie(const Liczba& kwota)
{
    // An amount that rounding changes has too many decimals: 12.345 is refused, 12.30 passes.
    if (kwota.zaokraglij(MiejscaKwoty) != kwota)
        return false;
    // The limit grows to 10,000,000,000, the first whole number with eleven digits.
    // 9,999,999,999.99 is cut to 9,999,999,999 and passes.
    Liczba granica(1);
    for (int i = 0; i < CyfryKwoty; ++i)
        granica *= Liczba(10);
    // The sign is dropped, so a negative amount meets the same limit.
    const Liczba calosc = kwota.znak() < 0 ? -kwota.obetnij() : kwota.obetnij();
    return calosc < granica;
}

std::string tekstKomorki(const Wartosc& v)
{
    // A longer text is cut to the limit, not refused as an amount is.
    return Obetnij(v.tekst(), DlugoscTekstu);
}

}   // namespace

PrzegladarkaPolecenPrzelewu::PrzegladarkaPolecenPrzelewu(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar,
                                                         std::vector<WierszPrzelewu>& aArray, Okno& dialog)
    : aArray_(aArray)
{
    auto& l = obszar.dodaj<Przegladarka>(pozycja, rozmiar);
    lista_ = &l;
    // The count is asked of the vector each time, so a removed row needs no separate notice of the
    // new size.
    l.liczba = [this] { return aArray_.size(); };
    l.Wiersze = 2;
    l.kursorKomorkowy();
    auto& w = aArray_;
    // The columns must be added in the order of the Kolumna enum, whose values ustawNPos passes on
    // as column numbers.
    l.addColumn([&w](std::size_t i) { return Wartosc(Przytnij(w[i].nazwaSkrOdbiorcy)); }, 15, "Kontrahent", Typ::Tekst);
    l.addColumn([&w](std::size_t i) { return Wartosc(w[i].kwota); }, 12, "Kwota", Typ::Liczba).zapisz =
        [&w](std::size_t i, const Wartosc& v) {
            // A refused amount returns before the assignment, so the row keeps its old value.
            if (!kwotaMiesciSie(v.liczba())) {
                Niepowodzenie("Kwota może mieć najwyżej 10 cyfr przed przecinkiem i 2 po nim.");
                return false;
            }
            w[i].kwota = v.liczba();
            return true;
        };
    l.addColumn([&w](std::size_t i) { return Wartosc(Przytnij(w[i].tytul)); }, 40, "Tytuł", Typ::Tekst).zapisz =
        [&w](std::size_t i, const Wartosc& v) {
            w[i].tytul = tekstKomorki(v);
            return true;
        };
    l.addColumn([&w](std::size_t i) { return Wartosc(Przytnij(w[i].kontoOdbiorcy)); }, 30, "Nr rachunku kontrahenta",
                Typ::Tekst)
        .zapisz = [&w](std::size_t i, const Wartosc& v) {
        w[i].kontoOdbiorcy = tekstKomorki(v);
        return true;
    };
    // Delete stands for the dialog's remove key, which asks before a row goes.
    Okno* okno = &dialog;
    l.keyboard = [okno](Klawisz klawisz) {
        if (klawisz != Klawisz::Delete)
            return false;
        okno->wyslijKlawisz(Klawisz::F8);
        return true;
    };
    l.create();
    l.przeskalujProporcjonalnie(3);
    l.refreshAll();
}

std::size_t PrzegladarkaPolecenPrzelewu::nPos() const
{
    return lista_->biezacyWiersz();
}

void PrzegladarkaPolecenPrzelewu::ustawNPos(std::size_t wiersz, std::size_t kolumna)
{
    // The list is redrawn from the rows before the cursor is placed by row and column.
    lista_->refreshAll();
    lista_->ustawKomorke(wiersz, kolumna);
}

WierszPrzelewu& PrzegladarkaPolecenPrzelewu::wiersz()
{
    // at() throws when the position is outside the rows, as in an empty list, so callers test for
    // rows first.
    return aArray_.at(nPos());
}

void PrzegladarkaPolecenPrzelewu::refreshAll()
{
    lista_->refreshAll();
}

void PrzegladarkaPolecenPrzelewu::setInputFocus()
{
    lista_->setInputFocus();
}

void PrzegladarkaPolecenPrzelewu::setSize(Rozmiar rozmiar)
{
    lista_->przesun(lista_->pozycja(), rozmiar);
}
