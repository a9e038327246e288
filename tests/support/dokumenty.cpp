/*
 * Fills the accounting tables with rows for a test and reads back what it checks. The writers open
 * a table, append a record, set its fields and unlock it. The record number from DopiszWiersz is
 * what ZaplaconoWDzienniku takes to find that row again, given the same table and year. Journal,
 * stock and payment tables are opened for a year, rates and contractors without one.
 */
#include "support/dokumenty.h"

#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"

namespace {
int rokLub(int rok)
{
    return rok ? rok : RokKsiegowy();
}
}   // namespace

Liczba L(const char* tekst)
{
    return Liczba::zTekstu(tekst);
}

std::int64_t DopiszWiersz(const std::string& tabela, const WierszDokumentu& w)
{
    auto t = ObszarRoboczy::otworz(tabela, Rok(rokLub(w.rok)));
    t.RecAppend();
    t.ustaw(NAZWA_SKR, w.nazwaSkr);
    t.ustaw(NUMER_DOK, w.numerDok);
    t.ustaw(DATA, w.data);
    t.ustaw(ROZL_TYP, w.rozlTyp);
    t.ustaw(BRUTTO, w.brutto);
    t.ustaw(WARTOSC_R, w.wartoscR);
    t.ustaw(WARTOSC_Z, w.wartoscZ);
    t.ustaw(WALUTA, w.waluta);
    t.ustaw(KURS, w.kurs);
    t.ustaw(TERMIN_P, w.terminP);
    t.ustaw(FORMA_P, w.formaP);
    t.ustaw(VAT, w.vat);
    t.RecUnlock();
    // Read while `t` still stands on the appended row, as nothing here moves it after RecAppend.
    return t.rekord();
}

std::int64_t DopiszDokumentMagazynowy(const DokumentMagazynowy& d)
{
    auto t = ObszarRoboczy::otworz("OBROTYD", Rok(rokLub(d.rok)));
    t.RecAppend();
    t.ustaw(SYMBOL, d.symbol);
    t.ustaw(NAZWA_SKR, d.nazwaSkr);
    t.ustaw(FAKTURA, d.faktura);
    // One date fills both fields, so a test cannot make DATA and DATA_FAKT differ through this
    // helper.
    t.ustaw(DATA, d.dataFakt);
    t.ustaw(DATA_FAKT, d.dataFakt);
    t.ustaw(TERMIN, d.termin);
    t.ustaw(STAN, d.stan);
    t.ustaw(WARTOSC_F, d.wartoscF);
    t.ustaw(WARTOSC_Z, d.wartoscZ);
    t.ustaw(WALUTA, d.waluta);
    t.ustaw(KURS, d.kurs);
    t.RecUnlock();
    return t.rekord();
}

// Writes the payment row alone: it does not set the journal row's WARTOSC_Z, so a test that needs
// both must give both.
void DopiszPlatnosc(const KluczDokumentu& klucz, const Liczba& kwota, const Data& data)
{
    // The year is taken from the key as it stands and does not pass through rokLub.
    auto z = ObszarRoboczy::otworz("ZAPLATK", klucz.rok);
    z.RecAppend();
    z.ustaw(NAZWA_SKR, klucz.nazwaSkr);
    z.ustaw(NUMER_DOK, klucz.numerDok);
    // DATA_DOK is the document's date and DATA the payment's: with the defaults, 2 March and 4 May
    // 2026.
    z.ustaw(DATA_DOK, klucz.dataDok);
    z.ustaw(DATA, data);
    z.ustaw(KWOTA, kwota);
    z.RecUnlock();
}

void DopiszKurs(const std::string& waluta, const Data& data, const Liczba& kurs, const std::string& tabela)
{
    auto k = OtworzZbior("KURSY");
    k.RecAppend();
    k.ustaw(WALUTA, waluta);
    k.ustaw(DATA, data);
    k.ustaw(KURS, kurs);
    k.ustaw(TABELA, tabela);
    k.RecUnlock();
}

void DopiszKlienta(const std::string& nazwaSkr, const std::string& nazwaPel, const std::string& miasto,
                   const std::string& przedHand)
{
    auto k = OtworzZbior("KLIENT");
    k.RecAppend();
    k.ustaw(NAZWA_SKR, nazwaSkr);
    k.ustaw(NAZWA_PEL, nazwaPel);
    k.ustaw(MIASTO, miasto);
    k.ustaw(PRZED_HAND, przedHand);
    k.RecUnlock();
}

// Rows with the same name, number, date and year get equal keys, which is how several rows make up
// one document.
KluczDokumentu KluczWiersza(const WierszDokumentu& w)
{
    return {w.nazwaSkr, w.numerDok, w.data, RokLubBiezacy(w.rok)};
}

Liczba ZaplaconoWDzienniku(const std::string& tabela, std::int64_t rekord, int rok)
{
    auto t = ObszarRoboczy::otworz(tabela, Rok(rokLub(rok)));
    // An unknown record number ends in an exception, not in a value read from some other row.
    if (!t.idzDo(rekord))
        throw BladMagazynu("brak rekordu");
    return t[WARTOSC_Z];
}

int LiczbaPlatnosci(int rok)
{
    return static_cast<int>(ObszarRoboczy::otworz("ZAPLATK", Rok(rokLub(rok))).policz());
}
