/*
 * Turns the rows of one account's register into a landscape table with two closing lines, then
 * shows it in the preview. The listing is built and returned apart from the preview, so it can be
 * had without opening a window.
 */
#include "bank/drukuj_banki.h"

#include "host/print/wydruk.h"

namespace {

std::string kwota(const Liczba& l)
{
    return l.polski(2);
}

}   // namespace

Wydruk WydrukRozliczeniaBanku(const RozliczenieBankuDoDruku& r)
{
    Wydruk w("Wyciąg z rejestru bankowego");
    w.filtr = r.filtr;
    if (!r.konto.empty())
        w.akapity.push_back("Rachunek: " + r.konto);
    w.kolumny = {{"Data\roperacji", 10},
                 {"Opis", 22, false, Zawijanie::Tak},
                 {"Tytuł", 28, false, Zawijanie::Tak},
                 {"Przychód", 13, true},
                 {"Rozchód", 13, true},
                 {"Saldo", 13, true},
                 {"Zapłata za\rdokument", 16, false, Zawijanie::Tak},
                 {"Kontrahent", 16, false, Zawijanie::Tak}};
    w.poziomo = true;
    Liczba przychody;
    Liczba rozchody;
    for (const auto& d : r.wiersze) {
        // An amount of 0 counts as income. For -120 the row shows 120 under Rozchód, leaves
        // Przychód blank and raises rozchody by 120.
        const bool przychod = d.kwota.znak() >= 0;
        (przychod ? przychody : rozchody) += przychod ? d.kwota : -d.kwota;
        w.dodajWiersz({d.data.tekst(), d.opis, d.tytul, przychod ? kwota(d.kwota) : "", przychod ? "" : kwota(-d.kwota),
                       kwota(d.saldo), d.dokumenty, d.kontrahent});
    }
    w.dodajSume({"Razem", "", "", kwota(przychody), kwota(rozchody), "", "", ""});
    // The closing balance is the caller's figure, because the last row need not be the latest
    // operation.
    w.dodajSume({"", "Saldo końcowe", "", "", "", kwota(r.saldoKoncowe), "", ""});
    return w;
}

void DrukujRozliczenieBanki(const RozliczenieBankuDoDruku& rozliczenie)
{
    WydrukRozliczeniaBanku(rozliczenie).podglad();
}
