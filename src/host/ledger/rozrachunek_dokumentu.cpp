/*
 * Gathers a document's rows once, in the constructor, and answers from that list afterwards;
 * payments are instead read from ZAPLATK at each call. The constructor goes from DZIENNIK to WPISY
 * and turns to OBROTYD only when neither gave a row. zapiszZaplacono goes the other way:
 * RozlozZaplacono splits a sum over the gathered rows, and the parts that differ are written back
 * by record number.
 */
#include "host/ledger/rozrachunek_dokumentu.h"

#include <algorithm>

#include "host/ledger/kursy.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

constexpr int PorzadekDziennika = 2;   // NAZWA_SKR+NUMER_DOK+DATA
constexpr int PorzadekObrotow = 10;    // NAZWA_SKR+FAKTURA+DATA_FAKT
constexpr int PorzadekZaplat = 3;      // NAZWA_SKR+NUMER_DOK+DATA_DOK+DATA

// A year that has no data has no documents; asking for it must not make its tables.
bool rokZDanymi(Rok rok)
{
    const auto lata = Magazyn::biezacy().lata();
    return std::find(lata.begin(), lata.end(), rok.numer()) != lata.end();
}

// Drops blanks on the right, so that a padded key and a bare one seek and compare alike.
KluczDokumentu znormalizowany(const KluczDokumentu& k)
{
    return {PrzytnijPrawo(k.nazwaSkr), PrzytnijPrawo(k.numerDok), k.dataDok, k.rok};
}

// Walks the ZAPLATK rows of one document, in payment-date order.
template <class Krok>
void zaplaty(const KluczDokumentu& klucz, Krok krok)
{
    const KluczDokumentu k = znormalizowany(klucz);
    if (!rokZDanymi(k.rok))
        return;
    auto z = ObszarRoboczy::otworz("ZAPLATK", k.rok);
    z.ustawPorzadek(PorzadekZaplat);
    for (bool jest = z.szukaj({k.nazwaSkr, k.numerDok, k.dataDok}); jest; jest = z.pomin(1)) {
        // Rows of one key stand together in this order, so the first that differs ends the walk.
        if (z[NAZWA_SKR] != k.nazwaSkr || z[NUMER_DOK] != k.numerDok || z[DATA_DOK] != k.dataDok)
            break;
        krok(z);
    }
}

}   // namespace

RozrachunekDokumentu::RozrachunekDokumentu(const KluczDokumentu& klucz, Zakres zakres) : klucz_(znormalizowany(klucz))
{
    // Leaves the document without rows: its sums are zero and its due date is empty.
    if (!rokZDanymi(klucz_.rok))
        return;
    dziennik_ = ObszarRoboczy::otworz("DZIENNIK", klucz_.rok);
    czytaj(dziennik_, PorzadekDziennika, false);
    if (zakres == Zakres::TylkoZaksiegowane)
        return;
    wpisy_ = ObszarRoboczy::otworz("WPISY", klucz_.rok);
    czytaj(wpisy_, PorzadekDziennika, false);
    // Stock documents not yet invoiced could share an empty FAKTURA, so an empty number must not
    // be looked up there.
    if (!wiersze_.empty() || klucz_.numerDok.empty())
        return;
    obroty_ = ObszarRoboczy::otworz("OBROTYD", klucz_.rok);
    czytaj(obroty_, PorzadekObrotow, true);
    magazynowy_ = !wiersze_.empty();
}

void RozrachunekDokumentu::czytaj(ObszarRoboczy& tabela, int porzadek, bool magazyn)
{
    const PoleC& numer = magazyn ? FAKTURA : NUMER_DOK;
    const PoleD& data = magazyn ? DATA_FAKT : DATA;
    tabela.ustawPorzadek(porzadek);
    for (bool jest = tabela.szukaj({klucz_.nazwaSkr, klucz_.numerDok, klucz_.dataDok}); jest; jest = tabela.pomin(1)) {
        // A text key matches the beginning of a field; the document is the rows equal to it.
        if (tabela[NAZWA_SKR] != klucz_.nazwaSkr || tabela[numer] != klucz_.numerDok || tabela[data] != klucz_.dataDok)
            break;
        // Skipped, not ended: a row that does not count may stand between rows of the same
        // document that do.
        if (magazyn ? !tabela[STAN].zero() : TypRozrachunkuZ(tabela[ROZL_TYP]) == TypRozrachunku::Brak)
            continue;
        const auto f = FiguryWiersza::z(tabela);
        // The first counted row sets currency, rate and due date for the whole document; later
        // rows add only their amounts.
        if (wiersze_.empty()) {
            waluta_ = f.waluta;
            kurs_ = f.kurs;
            termin_ = f.termin;
        }
        // The row keeps a pointer to one of this object's own tables, which is why the object must
        // not be copied.
        wiersze_.push_back({&tabela, tabela.rekord(), f.wartosc, f.zaplacono});
    }
}

Liczba RozrachunekDokumentu::wartosc() const
{
    Liczba suma;
    for (const auto& w : wiersze_)
        suma += w.wartosc;
    return suma;
}

Liczba RozrachunekDokumentu::zaplacono() const
{
    // For a journal document the payments decide, not the WARTOSC_Z stored on its rows, so the
    // answer holds even before zapiszZaplacono has brought the rows into step.
    if (!magazynowy_)
        return sumaZaplat(klucz_);
    Liczba suma;
    for (const auto& w : wiersze_)
        suma += w.zaplacono;
    return suma;
}

Kwota RozrachunekDokumentu::wZlotych(const Liczba& kwota) const
{
    return wWalucie(kwota).wZlotych(kurs_);
}

FiguryWiersza RozrachunekDokumentu::figury() const
{
    FiguryWiersza f;
    f.wartosc = wartosc();
    f.zaplacono = zaplacono();
    f.waluta = waluta_;
    f.kurs = kurs_;
    f.maKurs = true;
    f.termin = termin_;
    return f;
}

// Call it inside a transaction: a row that has vanished throws after earlier rows may already have
// been written.
void RozrachunekDokumentu::zapiszZaplacono(const Liczba& suma)
{
    std::vector<Liczba> wartosci;
    for (const auto& w : wiersze_)
        wartosci.push_back(w.wartosc);
    const auto czesci = RozlozZaplacono(suma, wartosci);
    for (std::size_t i = 0; i < wiersze_.size(); ++i) {
        auto& w = wiersze_[i];
        if (czesci[i] == w.zaplacono)
            continue;
        // Gathering the rows moved the table's cursor past them, so it must return to the record
        // before locking and writing.
        if (!w.tabela->idzDo(w.rekord))
            throw BladMagazynu("Dokumentu " + klucz_.numerDok + " już nie ma.");
        w.tabela->ForceRecLock();
        w.tabela->ustaw(WARTOSC_Z, czesci[i]);
        w.tabela->RecUnlock();
        // Keeps the list equal to the table, so a repeated call with the same sum writes nothing
        // and a stock document's zaplacono() gives the new figure.
        w.zaplacono = czesci[i];
    }
}

Liczba RozrachunekDokumentu::sumaZaplat(const KluczDokumentu& klucz)
{
    Liczba suma;
    zaplaty(klucz, [&](const ObszarRoboczy& z) { suma += z[KWOTA]; });
    return suma;
}

Data RozrachunekDokumentu::ostatniaZaplata(const KluczDokumentu& klucz)
{
    Data ostatnia;
    zaplaty(klucz, [&](const ObszarRoboczy& z) { ostatnia = std::max(ostatnia, z[DATA]); });
    return ostatnia;
}

// Values 100, -20 and 50 with 90 paid: the -20 row takes -20, which leaves 110; the first takes
// 100, and the last gets 10. The parts 100, -20 and 10 add up to 90.
std::vector<Liczba> RozlozZaplacono(const Liczba& suma, const std::vector<Liczba>& wartosci)
{
    std::vector<Liczba> czesci(wartosci.size());
    if (wartosci.empty())
        return czesci;
    Liczba razem;
    for (const auto& w : wartosci)
        razem += w;
    // A total of zero counts as positive. At least one row then does not run against the
    // direction, so `ostatni` below always ends as a valid index.
    const int kierunek = razem.znak() < 0 ? -1 : 1;
    // Turns the sign for a negative document, so that one set of comparisons serves invoices and
    // corrections alike.
    auto wKierunku = [&](const Liczba& x) { return kierunek < 0 ? -x : x; };
    std::size_t ostatni = wartosci.size();
    for (std::size_t i = 0; i < wartosci.size(); ++i)
        if (wKierunku(wartosci[i]).znak() >= 0)
            ostatni = i;
    Liczba reszta = suma;
    // This pass must come first: the negative rows enlarge what is left for the others to take.
    for (std::size_t i = 0; i < wartosci.size(); ++i)
        if (wKierunku(wartosci[i]).znak() < 0) {
            czesci[i] = wartosci[i];
            reszta -= wartosci[i];
        }
    for (std::size_t i = 0; i < wartosci.size(); ++i) {
        if (i == ostatni || wKierunku(wartosci[i]).znak() < 0)
            continue;
        // The lower bound of zero matters when the remainder runs against the document: with -5
        // paid on rows of 100 and 50, the first gets 0 and the last -5. For a correction of -100
        // and -50 with -120 paid, the first gets -100 and the last -20.
        const Liczba mozna = std::max(Liczba(), std::min(wKierunku(reszta), wKierunku(wartosci[i])));
        czesci[i] = kierunek < 0 ? -mozna : mozna;
        reszta -= czesci[i];
    }
    // Takes the remainder without a limit, so an overpayment shows on this row and the parts keep
    // adding up to `suma`.
    czesci[ostatni] += reszta;
    return czesci;
}
