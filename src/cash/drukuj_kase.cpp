/*
 * Lays out a cash document as a form of positioned boxes and hands it to the preview. WydrukKPKW
 * reads the firm's stamp once, then builds one form per copy, the copies differing only in the
 * number at the foot. The symbol chooses the title and the captions of the payer's box and the
 * last signature.
 */
#include "cash/drukuj_kase.h"

#include <algorithm>

#include "host/print/wydruk.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/slownie.h"
#include "host/values/tekst.h"

namespace {

std::string kwota(const Liczba& l)
{
    return l.polski(2);
}

// The firm's stamp from its one record: name, address, tax number.
std::string pieczecFirmy(const std::string& nazwa)
{
    // The text starts as the given name and is only added to. A closed store leaves just the name,
    // and a standard exception while reading FIRMA keeps the lines gathered so far, so that a
    // failed read does not stop the printout.
    std::string t = nazwa;
    if (!Magazyn::otwarty())
        return t;
    try {
        auto f = OtworzZbior("FIRMA");
        if (!f)
            return t;
        // "Polna", "5" and "3" give "Polna 5/3"; without NRLOKALU the slash goes too. With all
        // three blank the line is empty and the loop below leaves it out.
        const std::string ulica = Przytnij(Przytnij(f[ULICA]) + " " + Przytnij(f[NRDOMU])
                                           + (Przytnij(f[NRLOKALU]).empty() ? "" : "/" + Przytnij(f[NRLOKALU])));
        const std::string miasto = Przytnij(Przytnij(f[KOD]) + " " + Przytnij(f[MIEJSCOWOS]));
        for (const auto& linia : {ulica, miasto})
            if (!linia.empty())
                t += "\n" + linia;
        if (!Przytnij(f[NIP]).empty())
            t += "\nNIP " + Przytnij(f[NIP]);
    } catch (const std::exception&) {
    }
    return t;
}

struct OpisSymbolu {
    const char* tytul;
    const char* ktoPodpis;   // the box of the payer or the payee
    const char* ostatniPodpis;
};

// Any symbol other than KW and BO, an empty one included, gets the KP texts.
OpisSymbolu opisSymbolu(const std::string& symbol)
{
    if (symbol == "KW")
        return {"KW  Kasa wypłaci", "Komu", "Otrzymałem"};
    if (symbol == "BO")
        return {"BO  Bilans otwarcia kasy", "Od kogo", "Kasjer"};
    return {"KP  Kasa przyjmie", "Od kogo", "Wpłacający"};
}

Formularz formularz(const DokumentKasowyDoDruku& d, const std::string& firma, int egzemplarz, int egzemplarzy)
{
    const OpisSymbolu o = opisSymbolu(d.symbol);
    // The description comes first and the settled document on a line of its own. The document's
    // date is printed only along with its number; a date without a number is ignored.
    std::string zaCo = d.opis;
    if (!Przytnij(d.numerDok).empty()) {
        zaCo += zaCo.empty() ? "" : "\n";
        zaCo += "Zapłata za dokument " + Przytnij(d.numerDok);
        if (!d.dataDok.pusta())
            zaCo += " z dnia " + d.dataDok.tekst();
    }
    std::string kto = d.kontrahent;
    if (!d.adresKontrahenta.empty())
        kto += (kto.empty() ? "" : "\n") + d.adresKontrahenta;
    Formularz f;
    // The boxes must fit this height: the lowest, the copy number, starts at 97 and is 6 high, so
    // it ends at 103. The rows share a width of 180, for instance 130 + 50 for purpose and amount,
    // or four signatures of 45; moving one box means adjusting its neighbours.
    f.wysokosc = 104;
    f.pola = {
        {.x = 0, .y = 0, .szerokosc = 85, .wysokosc = 28, .etykieta = "Pieczęć firmy", .tresc = firma, .punkty = 8.5},
        {.x = 85,
         .y = 0,
         .szerokosc = 95,
         .wysokosc = 14,
         .tresc = o.tytul,
         .wysrodkuj = true,
         .punkty = 14,
         .gruby = true},
        {.x = 85,
         .y = 14,
         .szerokosc = 55,
         .wysokosc = 14,
         .etykieta = "Numer",
         .tresc = d.numer,
         .punkty = 11,
         .gruby = true},
        {.x = 140, .y = 14, .szerokosc = 40, .wysokosc = 14, .etykieta = "Data", .tresc = d.data.tekst(), .punkty = 11},
        {.x = 0, .y = 28, .szerokosc = 180, .wysokosc = 16, .etykieta = o.ktoPodpis, .tresc = kto},
        {.x = 0, .y = 44, .szerokosc = 130, .wysokosc = 18, .etykieta = "Za co (tytułem)", .tresc = zaCo},
        {.x = 130,
         .y = 44,
         .szerokosc = 50,
         .wysokosc = 18,
         .etykieta = "Kwota zł",
         .tresc = kwota(d.kwota),
         .doPrawej = true,
         .punkty = 12,
         .gruby = true},
        {.x = 0, .y = 62, .szerokosc = 180, .wysokosc = 14, .etykieta = "Słownie", .tresc = KwotaSlownie(d.kwota)},
        {.x = 0, .y = 76, .szerokosc = 45, .wysokosc = 20, .etykieta = "Wystawił"},
        {.x = 45, .y = 76, .szerokosc = 45, .wysokosc = 20, .etykieta = "Sprawdził"},
        {.x = 90, .y = 76, .szerokosc = 45, .wysokosc = 20, .etykieta = "Zatwierdził"},
        {.x = 135, .y = 76, .szerokosc = 45, .wysokosc = 20, .etykieta = o.ostatniPodpis},
        {.x = 0,
         .y = 97,
         .szerokosc = 180,
         .wysokosc = 6,
         .tresc = "Egzemplarz " + std::to_string(egzemplarz) + " z " + std::to_string(egzemplarzy),
         .ramka = false,
         .doPrawej = true,
         .punkty = 7},
    };
    return f;
}

}   // namespace

Wydruk WydrukKPKW(const DokumentKasowyDoDruku& d, int egzemplarzy)
{
    Wydruk w(opisSymbolu(d.symbol).tytul + std::string(" ") + d.numer);
    const std::string firma = pieczecFirmy(w.firma);
    // Zero or a negative count becomes 1, and the corrected count goes to the forms too, so the
    // foot reads "Egzemplarz 1 z 1".
    const int n = std::max(1, egzemplarzy);
    for (int i = 1; i <= n; ++i)
        w.formularze.push_back(formularz(d, firma, i, n));
    return w;
}

void DrukujRozliczenieKPKW(const DokumentKasowyDoDruku& dokument, int egzemplarzy)
{
    WydrukKPKW(dokument, egzemplarzy).podglad();
}
