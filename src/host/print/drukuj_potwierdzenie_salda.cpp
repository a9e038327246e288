/*
 * Lays out a letter asking a contractor to confirm a balance, and shows its preview. The two
 * address blocks are looked up here, the firm's through `oFirma` and the contractor's in KLIENT,
 * while the dates, documents and balance are printed as the caller gives them. When `Magazyn` is
 * not open the letter is still built, from the names already at hand.
 */
#include "host/print/drukuj_potwierdzenie_salda.h"

#include "host/print/wydruk.h"
#include "host/registers/firma.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

std::string kwota(const Liczba& l)
{
    return l.polski(2);
}

// Drops a line that is blank after trimming, so a missing street or town leaves no gap in an
// address block.
void dodaj(std::vector<std::string>& linie, const std::string& linia)
{
    if (!Przytnij(linia).empty())
        linie.push_back(Przytnij(linia));
}

// `nazwaZapasowa` stands alone when `Magazyn` is closed, and replaces just the name when the
// firm's own is empty.
StronaWydruku nadawca(const std::string& nazwaZapasowa)
{
    StronaWydruku s{"Wystawca", {}};
    if (!Magazyn::otwarty()) {
        dodaj(s.linie, nazwaZapasowa);
        return s;
    }
    const DaneFirmy f = oFirma();
    dodaj(s.linie, f.nazwa.empty() ? nazwaZapasowa : f.nazwa);
    dodaj(s.linie, f.adresUlica());
    dodaj(s.linie, f.adresMiejscowosc());
    // The number is tested before its label is added: "NIP " with nothing after it would not be
    // blank, so `dodaj` would keep it.
    if (!Przytnij(f.nip).empty())
        s.linie.push_back("NIP " + Przytnij(f.nip));
    return s;
}

// Falls back to `nazwaSkr` as the single line when no KLIENT row matches or `Magazyn` is closed.
StronaWydruku adresat(const std::string& nazwaSkr)
{
    StronaWydruku s{"Adresat", {}};
    if (Magazyn::otwarty())
        if (const auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(nazwaSkr)})) {
            dodaj(s.linie, k[NAZWA_PEL].empty() ? k[NAZWA_SKR] : k[NAZWA_PEL]);
            dodaj(s.linie, k[ADRES]);
            // With both fields empty this is a lone space, which `dodaj` drops.
            dodaj(s.linie, k[KOD] + " " + k[MIASTO]);
            if (!Przytnij(k[NIP]).empty())
                s.linie.push_back("NIP " + Przytnij(Przytnij(k[NIP_KOD]) + " " + k[NIP]));
            return s;
        }
    dodaj(s.linie, nazwaSkr);
    return s;
}

// Who owes whom: a positive balance is what the contractor owes the firm.
std::string strona(const Liczba& saldo)
{
    if (saldo.znak() > 0)
        return " na naszą korzyść (należność od Państwa)";
    if (saldo.znak() < 0)
        return " na Państwa korzyść (nasze zobowiązanie wobec Państwa)";
    return "; rozrachunki są rozliczone";
}

}   // namespace

Wydruk WydrukPotwierdzeniaSalda(const PotwierdzenieSaldaDoDruku& p)
{
    Wydruk w("Potwierdzenie salda");
    w.strony = {nadawca(w.firma), adresat(p.nazwaSkr)};
    const std::string miejscowosc = Magazyn::otwarty() ? Przytnij(oFirma().miejscowosc) : std::string();
    w.akapity = {(miejscowosc.empty() ? std::string() : miejscowosc + ", ") + "dnia " + p.dataWystawienia.tekst(),
                 "Prosimy o potwierdzenie salda wzajemnych rozrachunków na dzień " + p.naDzien.tekst()
                     + ". Według naszych ksiąg na ten dzień pozostają nierozliczone następujące dokumenty:"};
    w.kolumny = {{"Numer dokumentu", 30, false, Zawijanie::NaDwieLinie}, {"Data dokumentu", 17}, {"Kwota", 16, true}};
    for (const auto& d : p.pozycje)
        w.dodajWiersz({d.numer, d.data.tekst(), kwota(d.kwota)});
    // The total is the caller's `saldo`, not a sum of the rows above, so the two agree only if the
    // caller keeps them so.
    w.dodajSume({"Saldo na dzień " + p.naDzien.tekst(), "", kwota(p.saldo)});
    // The sentence gives the amount without its sign because `strona` puts the direction into
    // words: -150 reads as 150 in the contractor's favour. The total row and the agreement line
    // keep the minus.
    w.akapityPo = {
        "Saldo na dzień " + p.naDzien.tekst() + " wynosi " + kwota(p.saldo.bezwzgledna()) + " zł" + strona(p.saldo)
            + ". Kwoty dodatnie są naszymi należnościami, ujemne naszymi zobowiązaniami.",
        ("Prosimy o sprawdzenie salda z Państwa księgami, wypełnienie poniższej części i odesłanie podpisanego "
         "potwierdzenia w ciągu 14 dni. W razie niezgodności prosimy o podanie salda według Państwa ksiąg oraz "
         "dokumentów, z których wynika różnica."),
        "Potwierdzenie kontrahenta",
        "[   ] Potwierdzamy zgodność salda na dzień " + p.naDzien.tekst() + " w kwocie " + kwota(p.saldo) + " zł.",
        "[   ] Nie potwierdzamy salda. Saldo według naszych ksiąg: ...................................... zł",
        ("Przyczyna różnicy: "
         ".............................................................................................."),
    };
    w.podpisy = {"Podpis i pieczęć wystawcy", "Data, podpis i pieczęć kontrahenta"};
    return w;
}

void DrukujRozliczeniePotwierdzenieSalda(const PotwierdzenieSaldaDoDruku& potwierdzenie)
{
    WydrukPotwierdzeniaSalda(potwierdzenie).podglad();
}
