#include "host/tables/komorka_dsv.h"

#include <algorithm>
#include <optional>

#include "host/tables/czytnik_dsv.h"
#include "host/values/tekst.h"

namespace {

std::string wCudzyslowie(std::string_view t)
{
    return "\u201e" + std::string(t) + "\u201d";
}

bool cyfra(char c)
{
    return c >= '0' && c <= '9';
}

// The length of a group blank at `i`: a blank, a no-break space or a narrow no-break space.
std::size_t odstep(std::string_view t, std::size_t i)
{
    if (t[i] == ' ')
        return 1;
    if (t.substr(i).starts_with("\u00A0"))
        return 2;
    if (t.substr(i).starts_with("\u202F"))
        return 3;
    return 0;
}

// The letters at the end of a cell, with the blanks before them: "EUR" of "12,00 EUR", "zł".
std::size_t poczatekLiter(std::string_view t)
{
    std::size_t koniec = t.size();
    while (koniec > 0) {
        const char c = t[koniec - 1];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            --koniec;
        else if (koniec >= 2 && (t.substr(koniec - 2, 2) == "\u0142" || t.substr(koniec - 2, 2) == "\u0141"))
            koniec -= 2;
        else
            break;
    }
    return koniec;
}

// Whether `napis` names the currency the amounts are kept in: its code in any case, and for the
// home currency "zł" too.
bool tejWaluty(std::string_view napis, std::string_view waluta)
{
    const std::string n = Wielkie(napis);
    const std::string w = Wielkie(PrzytnijKomorke(waluta));
    const std::string kod = w.empty() ? std::string("PLN") : w;
    return n == kod || (kod == "PLN" && n == Wielkie("zł"));
}

// The amount without the currency written after it, when that is the currency the amounts are
// kept in; `obca` gets any other currency code, so that the cell is refused with it named.
// Other letters stay, and the amount then cannot be read ("1x", "7 dni").
std::string_view bezWaluty(std::string_view t, std::string_view waluta, std::string& obca)
{
    const std::size_t od = poczatekLiter(t);
    if (od == t.size() || od == 0)
        return t;
    const std::string_view napis = t.substr(od);
    const std::string_view reszta = PrzytnijKomorke(t.substr(0, od));
    if (tejWaluty(napis, waluta))
        return reszta;
    const bool kod =
        napis.size() == 3 && std::all_of(napis.begin(), napis.end(), [](char c) { return (c >= 'A' && c <= 'Z'); });
    // "12,00 EUR": an amount in a currency that is not the field's.
    if (kod && !reszta.empty())
        obca = napis;
    return t;
}

// The sign before an amount, copied to `tekst` as the minus Liczba reads; the rest after it.
std::string_view bezZnaku(std::string_view t, std::string& tekst)
{
    if (t.starts_with('+') || t.starts_with('-')) {
        if (t.front() == '-')
            tekst.push_back('-');
        return PrzytnijKomorke(t.substr(1));
    }
    if (t.starts_with("\u2212")) {
        tekst.push_back('-');
        return PrzytnijKomorke(t.substr(3));
    }
    return t;
}

// An amount's digits as they are read, copied to the text Liczba reads. Group blanks may part
// the integer part into groups of three digits, the first of one to three.
struct CyfryKwoty {
    std::string tekst;
    std::size_t cyfrGrupy = 0;   // digits since the last group blank
    bool grupy = false;
    std::size_t miejsca = 0;
    bool poSeparatorze = false;
    std::size_t cyfrPrzed = 0;   // digits of the integer part, when written without groups

    void dopiszCyfre(char c)
    {
        tekst.push_back(c);
        poSeparatorze ? ++miejsca : ++cyfrGrupy;
    }

    // False when the group before it is not whole.
    bool separator()
    {
        if (grupy && cyfrGrupy != 3)
            return false;
        tekst.push_back('.');
        poSeparatorze = true;
        cyfrPrzed = cyfrGrupy;
        return true;
    }

    // False when the group it closes has the wrong number of digits.
    bool koniecGrupy()
    {
        if (cyfrGrupy == 0 || cyfrGrupy > 3 || (grupy && cyfrGrupy != 3))
            return false;
        grupy = true;
        cyfrGrupy = 0;
        return true;
    }

    bool grupyCale() const { return !grupy || poSeparatorze || cyfrGrupy == 3; }

    // "1,234" may be 1234 written with a group mark; "1234,567" cannot.
    bool mozeTysiace() const { return poSeparatorze && miejsca == 3 && !grupy && cyfrPrzed >= 1 && cyfrPrzed <= 3; }
};

constexpr const char* GrupyPoTrzy = ": grupy cyfr po trzy";

// Reads the amount's digits, its separator and its group blanks into `k`. Gives why it cannot,
// as the end of the message, which is empty for a character that has no place in an amount.
std::optional<std::string> czytajCyfry(std::string_view t, char separator, CyfryKwoty& k)
{
    for (std::size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (cyfra(c)) {
            k.dopiszCyfre(c);
            ++i;
        } else if (c == separator && !k.poSeparatorze) {
            if (!k.separator())
                return GrupyPoTrzy;
            ++i;
        } else if (const std::size_t o = odstep(t, i); o != 0 && !k.poSeparatorze) {
            if (!k.koniecGrupy())
                return GrupyPoTrzy;
            i += o;
        } else {
            return "";
        }
    }
    if (!k.grupyCale())
        return GrupyPoTrzy;
    return std::nullopt;
}

std::string walutaPola(std::string_view waluta)
{
    const std::string_view w = PrzytnijKomorke(waluta);
    return w.empty() ? std::string("PLN") : std::string(w);
}

OdczytKomorki liczba(const OpisPola& pole, std::string_view komorka, std::string_view waluta)
{
    OdczytKomorki w;
    const std::string_view calosc = PrzytnijKomorke(komorka);
    if (calosc.empty()) {
        w.pusta = true;
        w.wartosc = Wartosc(Liczba(0));
        return w;
    }
    const auto blad = [&](const std::string& powod) {
        w.blad = "niepoprawna liczba " + wCudzyslowie(calosc) + powod;
        return w;
    };
    CyfryKwoty k;
    std::string obca;
    const std::string_view t = bezZnaku(bezWaluty(calosc, waluta, obca), k.tekst);
    if (!obca.empty())
        return blad(": kwota w walucie " + obca + ", a oczekiwano " + Wielkie(walutaPola(waluta)));
    const bool przecinek = t.find(',') != std::string_view::npos;
    const bool kropka = t.find('.') != std::string_view::npos;
    if (przecinek && kropka)
        return blad(": kropka i przecinek razem, nie wiadomo, który oddziela grosze");
    if (const auto powod = czytajCyfry(t, przecinek ? ',' : '.', k))
        return blad(*powod);
    if (k.tekst.find_first_of("0123456789") == std::string::npos)
        return blad("");
    if (k.mozeTysiace() && pole.miejsca < 3)
        return blad(": nie wiadomo, czy to tysiące, czy części");
    const auto n = Liczba::sprobuj(k.tekst);
    if (!n)
        return blad(": za duża");
    if (n->zaokraglij(pole.miejsca) != *n)
        return blad(": więcej miejsc po przecinku niż " + std::to_string(pole.miejsca));
    w.wartosc = Wartosc(*n);
    return w;
}

OdczytKomorki data(std::string_view komorka)
{
    OdczytKomorki w;
    std::string_view t = PrzytnijKomorke(komorka);
    if (t.empty()) {
        w.pusta = true;
        w.wartosc = Wartosc(Data());
        return w;
    }
    // A time of day after the date ("2026-02-03 12:30", "2026-02-03T12:30:00") is dropped.
    if (const auto koniec = t.find_first_of(" T"); koniec != std::string_view::npos && koniec >= 8) {
        const std::string_view czas = PrzytnijKomorke(t.substr(koniec + 1));
        if (!czas.empty() && czas.find_first_not_of("0123456789:.") == std::string_view::npos && cyfra(czas[0]))
            t = t.substr(0, koniec);
    }
    const auto d = Data::zTekstu(t);
    if (!d || d->pusta()) {
        w.blad = "niepoprawna data " + wCudzyslowie(PrzytnijKomorke(komorka));
        return w;
    }
    w.wartosc = Wartosc(*d);
    return w;
}

OdczytKomorki logiczna(std::string_view komorka)
{
    OdczytKomorki w;
    const std::string t = Wielkie(PrzytnijKomorke(komorka));
    w.pusta = t.empty();
    if (t.empty() || t == "N" || t == "NIE" || t == "0" || t == ".F." || t == "F" || t == "FALSE" || t == "NO")
        w.wartosc = Wartosc(false);
    else if (t == "T" || t == "TAK" || t == "1" || t == ".T." || t == "Y" || t == "TRUE" || t == "YES")
        w.wartosc = Wartosc(true);
    else
        w.blad = "niepoprawna wartość logiczna " + wCudzyslowie(PrzytnijKomorke(komorka)) + " (oczekiwano T albo N)";
    return w;
}

}   // namespace

OdczytKomorki OdczytajKomorke(const OpisPola& pole, std::string_view komorka, std::string_view waluta)
{
    switch (pole.typ) {
    case Typ::Liczba:
        return liczba(pole, komorka, waluta);
    case Typ::Data:
        return data(komorka);
    case Typ::Logiczna:
        return logiczna(komorka);
    case Typ::Tekst:
    case Typ::Memo:
        break;
    }
    OdczytKomorki w;
    const std::string_view t = PrzytnijKomorke(komorka);
    w.pusta = t.empty();
    w.wartosc = Wartosc(std::string(t));
    return w;
}
