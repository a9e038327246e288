#include "host/print/drukuj_rozliczenie.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "host/print/poczta.h"
#include "host/print/wydruk.h"
#include "host/registers/firma.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/slownie.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/zmienne.h"

namespace {

std::string kwota(const Liczba& l)
{
    return l.polski(2);
}

std::string data(const Data& d)
{
    return d.pusta() ? "" : d.tekst();
}

Liczba liczbowa(std::string_view nazwa, int domyslna)
{
    return ZmiennaIstnieje(nazwa) ? ZmiennaLiczbowa(nazwa) : Liczba(domyslna);
}

std::string tekstowa(std::string_view nazwa)
{
    return ZmiennaIstnieje(nazwa) ? Przytnij(ZmiennaTekstowa(nazwa)) : std::string();
}

double milimetry(const Liczba& l)
{
    return static_cast<double>(l.zaokraglij(0).calkowita());
}

// "61 1090 1014 0000 0712 1981 2874": the 26 digits of a Polish account as it is printed.
std::string numerRachunku(const std::string& konto)
{
    std::string cyfry;
    for (char c : konto)
        if (std::isdigit(static_cast<unsigned char>(c)))
            cyfry += c;
    if (cyfry.size() != 26)
        return Przytnij(konto);
    std::string t = cyfry.substr(0, 2);
    for (std::size_t i = 2; i < 26; i += 4)
        t += " " + cyfry.substr(i, 4);
    return t;
}

// "PL61 1090 1014 0000 0712 1981 2874": the account as a payer abroad needs it. A Polish
// number gets its country letters; one stored with its own (an IBAN of another country) keeps
// them; either is written in groups of four.
std::string numerIban(const std::string& konto)
{
    std::string znaki;
    for (char c : konto)
        if (std::isalnum(static_cast<unsigned char>(c)))
            znaki += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (znaki.size() == 26 && std::all_of(znaki.begin(), znaki.end(), [](char c) { return std::isdigit(c); }))
        znaki = "PL" + znaki;
    else if (znaki.size() < 15 || !std::isalpha(static_cast<unsigned char>(znaki[0]))
             || !std::isalpha(static_cast<unsigned char>(znaki[1])))
        return Przytnij(konto);
    std::string t;
    for (std::size_t i = 0; i < znaki.size(); i += 4)
        t += (t.empty() ? "" : " ") + znaki.substr(i, 4);
    return t;
}

struct Kontrahent {
    std::string nazwa;
    std::string adres;
    std::string miejscowosc;
    std::string nip;
    std::string email;
    bool jest = false;
    // A contractor with a foreign tax number's country: it pays by IBAN and SWIFT.
    bool zagraniczny = false;
};

Kontrahent kontrahent(const std::string& nazwaSkr)
{
    Kontrahent k;
    k.nazwa = Przytnij(nazwaSkr);
    if (!Magazyn::otwarty())
        return k;
    auto q = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {PrzytnijPrawo(nazwaSkr)});
    if (!q)
        return k;
    k.jest = true;
    if (!Przytnij(q[NAZWA_PEL]).empty())
        k.nazwa = Przytnij(q[NAZWA_PEL]);
    k.adres = Przytnij(q[ADRES]);
    k.miejscowosc = Przytnij(Przytnij(q[KOD]) + " " + Przytnij(q[MIASTO]));
    k.nip = Przytnij(Przytnij(q[NIP_KOD]) + " " + Przytnij(q[NIP]));
    k.email = q[EMAIL];
    const std::string kraj = Przytnij(q[NIP_KOD]);
    k.zagraniczny = !kraj.empty() && kraj != "PL" && kraj != "pl";
    return k;
}

// The addressee's block, placed by the module settings FormatAdresuKontrahenta…:
//   FormatAdresuKontrahenta: 0 the name, the street and the town; 1 with the tax number too;
//   …X, …Y: the block's left and top edge in millimetres from the sheet's corner, 0 for the
//     window of a DL envelope (110, 50);
//   …Sz: its width in millimetres, cut to what the sheet leaves right of it (the default 210
//     is the sheet's width, so as wide as it can be);
//   …Wy: its height in millimetres, 0 for as high as its lines.
void umiescAdresata(Pismo& p, const Kontrahent& k)
{
    p.adresat = {k.nazwa};
    for (const auto& linia : {k.adres, k.miejscowosc})
        if (!linia.empty())
            p.adresat.push_back(linia);
    if (liczbowa("FormatAdresuKontrahenta", 0) == 1 && !k.nip.empty())
        p.adresat.push_back("NIP " + k.nip);
    const double x = milimetry(liczbowa("FormatAdresuKontrahentaX", 0));
    const double y = milimetry(liczbowa("FormatAdresuKontrahentaY", 0));
    const double sz = milimetry(liczbowa("FormatAdresuKontrahentaSz", 210));
    const double wy = milimetry(liczbowa("FormatAdresuKontrahentaWy", 0));
    p.adresX = x > 0 ? x : 110;
    p.adresY = y > 0 ? y : 50;
    p.adresSzerokosc = std::min(sz > 0 ? sz : 210, 210.0 - 15 - p.adresX);
    p.adresWysokosc = wy > 0 ? wy : 0;
}

// The firm as sender, the place and date; and whether the addressee pays from abroad.
struct Nadawca {
    DaneFirmy firma;
    bool doZagranicy = false;
};

Nadawca nadawca(Pismo& p)
{
    Nadawca n;
    if (Magazyn::otwarty())
        n.firma = oFirma();
    const auto& f = n.firma;
    for (const auto& linia : {Przytnij(f.nazwa), f.adresUlica(), f.adresMiejscowosc()})
        if (!linia.empty())
            p.nadawca.push_back(linia);
    if (!Przytnij(f.nip).empty())
        p.nadawca.push_back("NIP " + Przytnij(f.nip));
    if (!Przytnij(f.telefon).empty())
        p.nadawca.push_back("tel. " + Przytnij(f.telefon));
    if (!Przytnij(f.email).empty())
        p.nadawca.push_back(Przytnij(f.email));
    const std::string miejsce = Przytnij(f.miejscowosc);
    p.miejsceIData = (miejsce.empty() ? "" : miejsce + ", ") + "dnia " + Dzisiaj().tekst();
    p.podpis = {"Z poważaniem", "", "", "..................................................", Przytnij(f.nazwa)};
    return n;
}

// The firm's account in the currency, as the letter names it: "Bank X, nr rachunku 61 1090 …"
// for a payer at home, "Bank X, IBAN PL61 1090 …, SWIFT ABCDPLPW" for one abroad; empty when
// the firm has no account in that currency.
std::string rachunek(const Nadawca& n, const std::string& waluta)
{
    if (!Magazyn::otwarty())
        return "";
    const auto r = RachunekFirmyWWalucie(waluta);
    if (!r)
        return "";
    const std::string bank = r->bank.empty() ? "" : r->bank + ", ";
    if (!n.doZagranicy)
        return bank + "nr rachunku " + numerRachunku(r->konto);
    return bank + "IBAN " + numerIban(r->konto) + (r->swift.empty() ? "" : ", SWIFT " + r->swift);
}

// The request to pay what is owed in each currency, each to the firm's account in that
// currency on a line of its own. A currency the firm has no account in is never sent to an
// account of another: the letter says that the account is to be agreed.
std::vector<std::string> wezwanieDoWplaty(const Nadawca& n, const std::string& prosba,
                                          const std::vector<std::pair<std::string, Liczba>>& kwoty)
{
    if (kwoty.size() == 1) {
        const std::string r = rachunek(n, kwoty.front().first);
        if (r.empty())
            return {prosba + "."};
        return {prosba + " na nasz rachunek bankowy:", r};
    }
    std::vector<std::string> linie = {prosba + " na nasze rachunki bankowe:"};
    for (const auto& [waluta, suma] : kwoty) {
        const std::string r = rachunek(n, waluta);
        linie.push_back(kwota(suma) + " " + waluta + ": "
                        + (r.empty() ? "rachunek do uzgodnienia, prosimy o kontakt." : r));
    }
    return linie;
}

std::string stawka(const Liczba& s)
{
    return s.polski(s.zaokraglij(2) == s ? 2 : 4);
}

Wydruk pismo(const std::string& tytul, const std::string& nazwaSkr, Nadawca& n)
{
    Wydruk w(tytul);
    Pismo p;
    n = nadawca(p);
    const Kontrahent k = kontrahent(nazwaSkr);
    n.doZagranicy = k.zagraniczny;
    umiescAdresata(p, k);
    w.pismo = std::move(p);
    return w;
}

// Sends a letter to the contractor; the error text when nothing went.
std::optional<std::string> wyslij(const Wydruk& w, const std::string& nazwaSkr, const std::string& zmiennaTematu,
                                  const std::string& zmiennaTresci, const std::string& domyslnyTemat,
                                  const std::string& domyslnaTresc, const std::string& plik)
{
    const auto ustawienia = UstawieniaPoczty::czytaj();
    const Kontrahent k = kontrahent(nazwaSkr);
    if (!ustawienia.skonfigurowana())
        return WyslijPoczte({}, ustawienia);
    if (Przytnij(k.email).empty())
        return "Kontrahent " + Przytnij(nazwaSkr) + " nie ma adresu e-mail. Wiadomości nie wysłano.";
    if (auto b = BladAdresuPoczty(k.email))
        return "Kontrahent " + Przytnij(nazwaSkr) + ": " + *b + " Wiadomości nie wysłano.";
    const std::string firma = Przytnij(oFirma().nazwa);
    ListElektroniczny list;
    list.adresat = k.email;
    list.temat = tekstowa(zmiennaTematu);
    if (list.temat.empty())
        list.temat = domyslnyTemat + (firma.empty() ? "" : " \u2013 " + firma);
    list.tresc = tekstowa(zmiennaTresci);
    if (list.tresc.empty())
        list.tresc = domyslnaTresc + "\n\nZ poważaniem\n" + firma + "\n";
    list.nazwaNadawcy = firma;
    list.nazwaZalacznika = plik;
    list.zalacznik = w.pdf();
    if (list.zalacznik.empty())
        return "Nie można przygotować pliku PDF z pismem. Wiadomości nie wysłano.";
    return WyslijPoczte(list, ustawienia);
}

}   // namespace

Wydruk WydrukNotyOdsetkowej(const std::string& nazwaSkr, const std::vector<WierszNoty>& wiersze)
{
    Nadawca n;
    Wydruk w = pismo("NOTA ODSETKOWA", nazwaSkr, n);
    w.akapity = {"Na podstawie art. 481 § 1 Kodeksu cywilnego obciążamy Państwa odsetkami za opóźnienie w zapłacie "
                 "niżej wymienionych należności:"};
    w.kolumny = {{"Numer\rfaktury", 14, false, Zawijanie::NaDwieLinie},
                 {"Data\rfaktury", 10},
                 {"Termin\rpłatności", 10},
                 {"Kwota\rnależności", 12, true},
                 {"Od kwoty", 12, true},
                 {"Od", 10},
                 {"Do", 10},
                 {"Dni", 4, true},
                 {"Stawka\r%", 7, true},
                 {"Odsetki", 11, true}};
    // Only the marked documents are charged, and the total is reckoned from their periods,
    // whatever the window's last row says.
    Liczba razem;
    int dokumentow = 0;
    for (const auto& r : wiersze) {
        if (r.grupa <= 0)
            continue;
        if (r.razem()) {
            w.dodajSume({"Razem", "", "", "", "", "", "", "", "", kwota(r.odsetki)});
            ++dokumentow;
            continue;
        }
        razem += r.odsetki;
        const int dni = r.od.pusta() || r.do_.pusta() ? 0 : r.do_ - r.od + 1;
        w.dodajWiersz({r.numerDok, data(r.data), data(r.termin), r.numerDok.empty() ? "" : kwota(r.wartosc),
                       kwota(r.kwota), data(r.od), data(r.do_), std::to_string(dni), stawka(r.stawka),
                       kwota(r.odsetki)});
    }
    if (dokumentow > 1)
        w.dodajSume({"Razem odsetki", "", "", "", "", "", "", "", "", kwota(razem)});
    w.pismo->zakonczenie = {"Łączna kwota odsetek do zapłaty: " + kwota(razem) + " zł",
                            "Słownie: " + KwotaSlownie(razem)};
    // Interest is reckoned in złoty, so it is paid to the firm's złoty account.
    for (auto& a : wezwanieDoWplaty(n, "Prosimy o wpłatę powyższej kwoty w terminie 7 dni od dnia otrzymania noty",
                                    {{"PLN", razem}}))
        w.pismo->zakonczenie.push_back(std::move(a));
    return w;
}

Wydruk WydrukWezwaniaDoZaplaty(const std::string& nazwaSkr, const std::vector<WierszWezwania>& wiersze)
{
    Nadawca n;
    Wydruk w = pismo("WEZWANIE DO ZAPŁATY", nazwaSkr, n);
    w.akapity = {"Uprzejmie informujemy, że według naszej ewidencji na dzień " + Dzisiaj().tekst()
                 + " pozostają nieuregulowane następujące należności, których termin płatności już minął:"};
    w.kolumny = {{"Lp", 3, true},          {"Numer faktury", 18, false, Zawijanie::NaDwieLinie},
                 {"Data\rfaktury", 10},    {"Termin\rpłatności", 10},
                 {"Wartość", 13, true},    {"Zapłacono", 13, true},
                 {"Do zapłaty", 13, true}, {"Waluta", 6}};
    // What remains in each currency, in the order the currencies first appear.
    std::vector<std::pair<std::string, Liczba>> doZaplaty;
    int lp = 0;
    for (const auto& r : wiersze) {
        if (r.razem()) {
            w.dodajSume({"", "Razem", "", "", "", "", kwota(r.wartosc - r.zaplacono), r.waluta});
            continue;
        }
        auto s = std::find_if(doZaplaty.begin(), doZaplaty.end(), [&](const auto& p) { return p.first == r.waluta; });
        if (s == doZaplaty.end())
            s = doZaplaty.insert(doZaplaty.end(), {r.waluta, Liczba()});
        s->second += r.wartosc - r.zaplacono;
        w.dodajWiersz({std::to_string(++lp), r.numerDok, data(r.data), data(r.termin), kwota(r.wartosc),
                       kwota(r.zaplacono), kwota(r.wartosc - r.zaplacono), r.waluta});
    }
    // Only what is owed is asked for: a currency that nets to nothing or less asks for nothing.
    std::string kwoty;
    std::vector<std::pair<std::string, Liczba>> naleznosci;
    for (const auto& [waluta, suma] : doZaplaty)
        if (suma.znak() > 0) {
            kwoty += (kwoty.empty() ? "" : ", ") + kwota(suma) + " " + waluta;
            naleznosci.emplace_back(waluta, suma);
        }
    w.pismo->zakonczenie = {"Kwota do zapłaty: " + (kwoty.empty() ? kwota(Liczba()) + " PLN" : kwoty)};
    if (naleznosci.empty())
        naleznosci.emplace_back("PLN", Liczba());
    for (auto& a :
         wezwanieDoWplaty(n,
                          naleznosci.size() > 1 ? "Wzywamy do zapłaty powyższych kwot w terminie 7 dni od dnia "
                                                  "otrzymania niniejszego wezwania"
                                                : "Wzywamy do zapłaty powyższej kwoty w terminie 7 dni od "
                                                  "dnia otrzymania niniejszego wezwania",
                          naleznosci))
        w.pismo->zakonczenie.push_back(std::move(a));
    w.pismo->zakonczenie.emplace_back(
        "Jeżeli należność została już uregulowana, prosimy uznać niniejsze wezwanie za bezprzedmiotowe.");
    return w;
}

std::optional<std::string> DrukujRozliczenieOdsetki(const std::string& nazwaSkr, const std::vector<WierszNoty>& wiersze,
                                                    bool wyslijPismo)
{
    const bool cos = std::any_of(wiersze.begin(), wiersze.end(), [](const auto& r) { return r.grupa > 0; });
    if (!cos) {
        // A note that charges nothing is not a letter to post.
        const std::string blad = "Nota odsetkowa nie obejmuje żadnego zaznaczonego dokumentu.";
        if (!wyslijPismo)
            Niepowodzenie(blad);
        return blad;
    }
    const Wydruk w = WydrukNotyOdsetkowej(nazwaSkr, wiersze);
    if (!wyslijPismo) {
        w.podglad();
        return std::nullopt;
    }
    return wyslij(w, nazwaSkr, "cNotaOdsetkowaMailTemat", "cNotaOdsetkowaMailTresc", "Nota odsetkowa",
                  "Dzień dobry,\n\nw załączniku przesyłamy notę odsetkową za opóźnienie w zapłacie należności.",
                  "nota_odsetkowa.pdf");
}

std::optional<std::string> DrukujRozliczenieWezwanie(const std::string& nazwaSkr,
                                                     const std::vector<WierszWezwania>& wiersze, bool wyslijPismo)
{
    const Wydruk w = WydrukWezwaniaDoZaplaty(nazwaSkr, wiersze);
    if (!wyslijPismo) {
        w.podglad();
        return std::nullopt;
    }
    return wyslij(w, nazwaSkr, "cWezwanieDoZaplatyMailTemat", "cWezwanieDoZaplatyMailTresc", "Wezwanie do zapłaty",
                  "Dzień dobry,\n\nw załączniku przesyłamy wezwanie do zapłaty zaległych należności.",
                  "wezwanie_do_zaplaty.pdf");
}
