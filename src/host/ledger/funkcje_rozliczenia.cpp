#include "host/ledger/funkcje_rozliczenia.h"

#include <algorithm>

#include "host/ledger/figury_wiersza.h"
#include "host/ledger/kursy.h"
#include "host/ledger/rozrachunek_dokumentu.h"
#include "host/ledger/terminarz_w_pamieci.h"
#include "host/ledger/waluta.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/tables/wyrazenie.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"

namespace {

using Zakres = RozrachunekDokumentu::Zakres;

// A foreign temporary row without KURS takes the rate of its document, named by the row's key.
Liczba kursZKlucza(const ObszarRoboczy& r)
{
    const int data = r.maPole(DATA_DOK.id) ? DATA_DOK.id : DATA.id;
    if (!r.maPole(NAZWA_SKR.id) || !r.maPole(NUMER_DOK.id) || !r.maPole(data))
        return {};
    // A temporary row without ROK, or with ROK 0, names a document of the current year.
    const Rok rok = RokLubBiezacy(r.maPole(ROK.id) ? static_cast<int>(r[ROK].calkowita()) : 0);
    return RozrachunekDokumentu(KluczDokumentu{r[NAZWA_SKR], r[NUMER_DOK], r.wartosc(data).data(), rok}).kurs();
}

Kwota wZlotych(const ObszarRoboczy& r, const FiguryWiersza& f, const Kwota& kwota)
{
    if (kwota.krajowa())
        return kwota;
    return kwota.wZlotych(f.maKurs ? f.kurs : kursZKlucza(r));
}

// Days from one date to a later one; 0 when it is not later or either is empty.
int dniPomiedzy(const Data& od, const Data& do_)
{
    if (od.pusta() || do_.pusta())
        return 0;
    return std::max(0, do_ - od);
}

bool niedoplacony(const FiguryDokumentu& d)
{
    FiguryWiersza f;
    f.wartosc = d.wartosc;
    f.zaplacono = d.zaplacono;
    return f.niedoplata();
}

// A document's figures by key. Its last payment is looked for only when it can matter: a stock
// document has no payment date, nor one that remains underpaid.
FiguryDokumentu figuryDokumentu(const RozrachunekDokumentu& d)
{
    const auto f = d.figury();
    const bool zDniemZaplaty = !d.magazynowy() && !f.niedoplata();
    return {.wartosc = f.wartosc,
            .zaplacono = f.zaplacono,
            .termin = f.termin,
            .ostatniaZaplata = zDniemZaplaty ? RozrachunekDokumentu::ostatniaZaplata(d.klucz()) : Data()};
}

// The record rules as functions of a filter text, on the rows the filter sees.
template <bool (FiguryWiersza::*Regula)() const, bool Zaprzeczona = false>
void zarejestruj(std::string_view nazwa)
{
    ZarejestrujFunkcjeWyrazen(nazwa, Typ::Logiczna, [](const OpisTabeli& opis) {
        return [uklad = FiguryWiersza::Uklad(opis)](const Wiersz& w) {
            return Wartosc((uklad.figury(w).*Regula)() != Zaprzeczona);
        };
    });
}

[[maybe_unused]] const bool udostepnione = [] {
    FunkcjeRozliczenia::udostepnijWyrazeniom();
    return true;
}();

}   // namespace

Kwota FunkcjeRozliczenia::wartoscRozrachunkuDokumentu(const KluczDokumentu& klucz)
{
    const RozrachunekDokumentu d(klucz);
    return d.wZlotych(d.wartosc());
}

Kwota FunkcjeRozliczenia::zaplaconoZaDokument(const KluczDokumentu& klucz)
{
    const RozrachunekDokumentu d(klucz);
    return d.wZlotych(d.zaplacono());
}

Kwota FunkcjeRozliczenia::doZaplatyDokument(const KluczDokumentu& klucz)
{
    const RozrachunekDokumentu d(klucz);
    return d.wZlotych(d.wartosc()) - d.wZlotych(d.zaplacono());
}

Kwota FunkcjeRozliczenia::wartoscRozrachunkuDokumentuWWalucie(const KluczDokumentu& klucz)
{
    const RozrachunekDokumentu d(klucz);
    return d.wWalucie(d.wartosc());
}

Kwota FunkcjeRozliczenia::wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(const KluczDokumentu& klucz)
{
    const RozrachunekDokumentu d(klucz, Zakres::TylkoZaksiegowane);
    return d.wWalucie(d.wartosc());
}

Kwota FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(const KluczDokumentu& klucz)
{
    const RozrachunekDokumentu d(klucz);
    return d.wWalucie(d.zaplacono());
}

KwotyRozrachunku FunkcjeRozliczenia::kwotyDokumentuWWalucie(const KluczDokumentu& klucz)
{
    const RozrachunekDokumentu d(klucz);
    return {d.wWalucie(d.wartosc()), d.wWalucie(d.zaplacono())};
}

void FunkcjeRozliczenia::aktualizujZaplacono(const KluczDokumentu& klucz)
{
    Transakcja transakcja;
    RozrachunekDokumentu d(klucz);
    d.zapiszZaplacono(RozrachunekDokumentu::sumaZaplat(d.klucz()));
    transakcja.zatwierdz();
}

Data FunkcjeRozliczenia::dataZaplaty(const KluczDokumentu& klucz)
{
    return dataZaplaty(figuryDokumentu(RozrachunekDokumentu(klucz)));
}

int FunkcjeRozliczenia::opoznienie(const KluczDokumentu& klucz)
{
    return opoznienie(figuryDokumentu(RozrachunekDokumentu(klucz)));
}

// The day a document was paid in full: its last payment, once nothing remains to pay.
Data FunkcjeRozliczenia::dataZaplaty(const FiguryDokumentu& dokument)
{
    return niedoplacony(dokument) ? Data() : dokument.ostatniaZaplata;
}

// An underpaid document is late until today; one paid in full was late until its payment date.
int FunkcjeRozliczenia::opoznienie(const FiguryDokumentu& dokument)
{
    return dniPomiedzy(dokument.termin, niedoplacony(dokument) ? Dzisiaj() : dokument.ostatniaZaplata);
}

bool FunkcjeRozliczenia::nieRozliczony(const ObszarRoboczy& rekord)
{
    return !FiguryWiersza::z(rekord).rozliczony();
}

bool FunkcjeRozliczenia::rozliczony(const ObszarRoboczy& rekord)
{
    return FiguryWiersza::z(rekord).rozliczony();
}

bool FunkcjeRozliczenia::niedoplata(const ObszarRoboczy& rekord)
{
    return FiguryWiersza::z(rekord).niedoplata();
}

bool FunkcjeRozliczenia::nadplata(const ObszarRoboczy& rekord)
{
    return FiguryWiersza::z(rekord).nadplata();
}

Kwota FunkcjeRozliczenia::wartoscRozrachunku(const ObszarRoboczy& rekord)
{
    const auto f = FiguryWiersza::z(rekord);
    return wZlotych(rekord, f, f.wartoscKwota());
}

Kwota FunkcjeRozliczenia::zaplacono(const ObszarRoboczy& rekord)
{
    const auto f = FiguryWiersza::z(rekord);
    return wZlotych(rekord, f, f.zaplaconoKwota());
}

Kwota FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(const ObszarRoboczy& rekord)
{
    return FiguryWiersza::z(rekord).wartoscKwota();
}

Kwota FunkcjeRozliczenia::zaplaconoWWalucie(const ObszarRoboczy& rekord)
{
    return FiguryWiersza::z(rekord).zaplaconoKwota();
}

bool KwotyRozrachunku::niedoplata() const
{
    FiguryWiersza f;
    f.wartosc = wartosc.liczba();
    f.zaplacono = zaplacono.liczba();
    return !rozliczony() && f.niedoplata();
}

bool KwotyRozrachunku::nadplata() const
{
    return !rozliczony() && !niedoplata();
}

KwotyRozrachunku FunkcjeRozliczenia::kwotyWWalucie(const ObszarRoboczy& rekord)
{
    const auto f = FiguryWiersza::kwoty(rekord);
    const Kwota wartosc = f.wartoscKwota();
    return {wartosc, wartosc.wTejWalucie(f.zaplacono)};
}

std::vector<int> FunkcjeRozliczenia::polaKwot()
{
    // The currency tells whether a journal row without its settlement value settles its gross.
    return {WARTOSC_R.id, WARTOSC_F.id, BRUTTO.id, WARTOSC_Z.id, WALUTA.id};
}

Kwota FunkcjeRozliczenia::doZaplaty(const ObszarRoboczy& rekord)
{
    const auto f = FiguryWiersza::z(rekord);
    return wZlotych(rekord, f, f.wartoscKwota()) - wZlotych(rekord, f, f.zaplaconoKwota());
}

// Only what is still owed can be late or have time left: an overpaid document, like a settled
// one, owes nothing.
int FunkcjeRozliczenia::opoznienie(const ObszarRoboczy& rekord)
{
    const auto f = FiguryWiersza::z(rekord);
    return f.niedoplata() ? dniPomiedzy(f.termin, Dzisiaj()) : 0;
}

int FunkcjeRozliczenia::czasDoZaplaty(const ObszarRoboczy& rekord)
{
    const auto f = FiguryWiersza::z(rekord);
    return f.niedoplata() ? dniPomiedzy(Dzisiaj(), f.termin) : 0;
}

KoloryWiersza FunkcjeRozliczenia::ColorBlock(const ObszarRoboczy& rekord)
{
    const auto f = FiguryWiersza::z(rekord);
    if (f.rozliczony())
        return {0x1E5631, 0xE3F4E1};
    if (f.nadplata())
        return {0x1A3D7C, 0xDCE8FA};
    if (f.poTerminie())
        return {0x8B1A1A, 0xFADBD8};
    return {0x5C4300, 0xFFF4D6};
}

std::vector<int> FunkcjeRozliczenia::polaNaRekordzie()
{
    // The figures, and the key by which a foreign list row without KURS finds its rate.
    return {WARTOSC_R.id, WARTOSC_F.id, BRUTTO.id,    WARTOSC_Z.id, WALUTA.id,   KURS.id, TERMIN_P.id,
            TERMIN.id,    ROK.id,       NAZWA_SKR.id, NUMER_DOK.id, DATA_DOK.id, DATA.id};
}

void FunkcjeRozliczenia::udostepnijWyrazeniom()
{
    zarejestruj<&FiguryWiersza::rozliczony>("FunkcjeRozliczenia():rozliczony");
    zarejestruj<&FiguryWiersza::rozliczony, true>("FunkcjeRozliczenia():nierozliczony");
    zarejestruj<&FiguryWiersza::niedoplata>("FunkcjeRozliczenia():niedoplata");
    zarejestruj<&FiguryWiersza::nadplata>("FunkcjeRozliczenia():nadplata");
}

std::string FunkcjeRozliczenia::przedstawicielHandlowy(std::string_view nazwaSkr)
{
    const std::string nazwa = PrzytnijPrawo(nazwaSkr);
    if (nazwa.empty())
        return {};
    auto klient = OtworzZbior("KLIENT");
    klient.ustawPorzadek(1);
    if (!klient.szukaj({nazwa}) || klient[NAZWA_SKR] != nazwa)
        return {};
    return klient[PRZED_HAND];
}

std::vector<WierszTerminarza> FunkcjeRozliczenia::przygotujTerminarzNaleznosciWPamieci()
{
    return TerminarzWPamieci(TypRozrachunku::Naleznosc).zbuduj();
}

std::vector<WierszTerminarza> FunkcjeRozliczenia::przygotujTerminarzZobowiazanWPamieci()
{
    return TerminarzWPamieci(TypRozrachunku::Zobowiazanie).zbuduj();
}
