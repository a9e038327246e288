#include "interest/odsetki.h"

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/zegar.h"

namespace {

constexpr const char* ZapytanieDziennika =
    "FROM DZIENNIK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";
constexpr const char* ZapytanieZaplat =
    "FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";
constexpr const char* ZapytanieOdsetek =
    "FROM ODSETKI WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";

constexpr int Naleznosc = 1;   // ROZL_TYP of a receivable

// What every document's reckoning shares: the rate table and the working-day rule.
struct Zasady {
    std::vector<StawkaOdsetek> stawki;
    bool odDniaRoboczego = false;

    static Zasady czytaj()
    {
        Zasady z;
        for (auto s = OtworzZbior("STODST"); s; s.pomin())
            z.stawki.push_back({s[DATA], s[STAWKA]});
        const auto ustawienia = OtworzZbior("USTAWIENIA");
        z.odDniaRoboczego = ustawienia && ustawienia[SNUO] == 1;
        return z;
    }
};

ObszarRoboczy zapytanie(const char* tekst, int rok, const KluczDokumentu& k)
{
    return XQL(tekst, {rok, k.nazwaSkr, k.numerDok, k.dataDok});
}

DokumentOdsetek czytajDokument(int rok, const KluczDokumentu& k)
{
    DokumentOdsetek d;
    bool pierwszy = true;
    for (auto q = zapytanie(ZapytanieDziennika, rok, k); q.XqlNext();) {
        if (q[ROZL_TYP] != Naleznosc)
            continue;
        // Values in the document's currency, in which its payments are made; the first row names
        // the currency and the rate, as the settlement functions take them.
        d.naleznosci.push_back({FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(q), q[TERMIN_P]});
        if (pierwszy) {
            d.waluta = q[WALUTA];
            d.kurs = q[KURS];
            pierwszy = false;
        }
    }
    if (d.naleznosci.empty())
        return d;
    for (auto q = zapytanie(ZapytanieZaplat, rok, k); q.XqlNext();)
        d.wplaty.push_back({q[DATA], q[KWOTA]});
    return d;
}

// Replaces the document's stored periods. `odsetki` is the open ODSETKI table of year `rok`,
// opened on first need and kept for the next document of a batch.
void zapisz(int rok, const KluczDokumentu& k, const std::vector<OkresOdsetek>& okresy,
            std::optional<ObszarRoboczy>& odsetki)
{
    for (auto stare = zapytanie(ZapytanieOdsetek, rok, k); stare.XqlNext();)
        stare.UsunRekord();
    if (okresy.empty())
        return;
    if (!odsetki)
        odsetki = ObszarRoboczy::otworz("ODSETKI", rok);
    for (const auto& o : okresy) {
        odsetki->RecAppend();
        odsetki->ustaw(NAZWA_SKR, k.nazwaSkr);
        odsetki->ustaw(NUMER_DOK, k.numerDok);
        odsetki->ustaw(DATA_DOK, k.dataDok);
        odsetki->ustaw(KWOTA, o.kwota);
        odsetki->ustaw(OD, o.od);
        odsetki->ustaw(DO, o.do_);
        odsetki->ustaw(STAWKA, o.stawka);
        odsetki->ustaw(ODSETKI_ODSETKI, o.odsetki);
        odsetki->RecUnlock();
    }
}

}   // namespace

std::vector<OkresOdsetek> Odsetki::nalicz(int nRok, const std::string& cNazwaSkr, const std::string& cNumerDok,
                                          const Data& dDataDok, std::optional<Data> dData, bool lPodglad)
{
    const KluczDokumentu klucz{cNazwaSkr, cNumerDok, dDataDok, nRok};
    const auto zasady = Zasady::czytaj();
    auto okresy =
        OkresyOdsetek(czytajDokument(nRok, klucz), zasady.stawki, dData.value_or(Dzisiaj()), zasady.odDniaRoboczego);
    if (lPodglad)
        return okresy;
    Transakcja transakcja;
    std::optional<ObszarRoboczy> odsetki;
    zapisz(nRok, klucz, okresy, odsetki);
    if (odsetki)
        odsetki->ZamknijZbior();
    transakcja.zatwierdz();
    return okresy;
}

void Odsetki::naliczIZapisz(int nRok, const std::vector<KluczDokumentu>& dokumenty, const Data& dData)
{
    Transakcja transakcja;
    const auto zasady = Zasady::czytaj();
    std::optional<ObszarRoboczy> odsetki;
    for (const auto& klucz : dokumenty)
        zapisz(nRok, klucz, OkresyOdsetek(czytajDokument(nRok, klucz), zasady.stawki, dData, zasady.odDniaRoboczego),
               odsetki);
    if (odsetki)
        odsetki->ZamknijZbior();
    transakcja.zatwierdz();
}
