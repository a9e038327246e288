/*
 * Turns the rows held in memory by KsiegiFirmy into table records, by appending only. The entry
 * point first writes the tables without a year in one transaction, then works through the years it
 * finds in the rows, one transaction each. Template helpers open a table, pass each row to the
 * step that fills its record, and close the table; a table with no rows is not opened. The dopisz
 * overloads work on an area that the caller has opened and will close.
 */
#include "firmy/zapis_wierszy.h"

#include <set>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"

namespace {

// The row type picks the dopisz overload, so this serves tables whose filling is a public method,
// KLIENT and BANK; the others hand a lambda to dopiszKazdy.
template <class Wiersz>
void dopiszWszystkie(const char* tabela, const std::vector<Wiersz>& wiersze)
{
    if (wiersze.empty())
        return;
    auto o = OtworzZbior(tabela);
    for (const auto& w : wiersze)
        ZapisWierszy::dopisz(o, w);
    o.ZamknijZbior();
}

// Appends a record for each row, filled by `wypelnij`; the table is opened only when there are rows.
template <class Wiersze, class Wypelnij>
void dopiszKazdy(const char* tabela, const Wiersze& wiersze, Wypelnij wypelnij)
{
    if (wiersze.empty())
        return;
    auto o = OtworzZbior(tabela);
    for (const auto& w : wiersze) {
        o.RecAppend();
        wypelnij(o, w);
        o.RecUnlock();
    }
}

// Scans the whole vector and takes the rows of one year, so the rows need not be sorted by year.
template <class Wiersz>
void dopiszRok(const char* tabela, int rok, const std::vector<Wiersz>& wiersze)
{
    std::optional<ObszarRoboczy> o;
    for (const auto& w : wiersze) {
        if (w.rok != rok)
            continue;
        // The table is opened at the first matching row. For rok 2023 and rows of 2022, 2023 and
        // 2023, the first is skipped, the second opens the area and the third reuses it; with no
        // match the table of that year is left alone.
        if (!o)
            o = ObszarRoboczy::otworz(tabela, Rok(rok));
        ZapisWierszy::dopisz(*o, w);
    }
    if (o)
        o->ZamknijZbior();
}

// One row is split over two tables, the firm's data in FIRMA and two switches in USTAWIENIA, so
// each row in k.firma appends a record to both.
void zapiszFirme(const WierszFirmy& f)
{
    auto o = OtworzZbior("FIRMA");
    o.RecAppend();
    o.ustaw(NAZWAPELNA, f.nazwaPelna);
    o.ustaw(ULICA, f.ulica);
    o.ustaw(NRDOMU, f.nrDomu);
    o.ustaw(NRLOKALU, f.nrLokalu);
    o.ustaw(KOD, f.kod);
    o.ustaw(MIEJSCOWOS, f.miejscowosc);
    o.ustaw(NIP, f.nip);
    o.ustaw(TELEFON, f.telefon);
    o.ustaw(EMAIL, f.email);
    o.ustaw(BANK, f.bank);
    o.ustaw(KONTO, f.konto);
    o.ustaw(SWIFT, f.swift);
    o.ustaw(WALUTA, f.waluta);
    o.ustaw(KONTO_VAT, f.kontoVat);
    o.ustaw(NUM_KASY, f.numeracjaKasy);
    o.ustaw(CZY_VAT, f.czynnyVat);
    o.ustaw(RYCZALT, f.ryczalt);
    o.RecUnlock();
    o.ZamknijZbior();

    auto u = OtworzZbior("USTAWIENIA");
    u.RecAppend();
    u.ustaw(ZZDDPTOR, f.tylkoBiezacyRok);
    u.ustaw(SNUO, f.odsetkiOdDniaRoboczego);
    u.RecUnlock();
    u.ZamknijZbior();
}

// Opens no transaction itself and relies on the one held by zapisz. A table added here must also
// be added to bezRejestrow.
void zapiszRejestry(const KsiegiFirmy& k)
{
    for (const auto& f : k.firma)
        zapiszFirme(f);
    dopiszKazdy("KONTAB", k.kontaFirmy, [](ObszarRoboczy& o, const auto& w) {
        o.ustaw(NAZWA, w.nazwa);
        o.ustaw(BANK, w.bank);
        o.ustaw(SWIFT, w.swift);
        o.ustaw(KONTO, w.konto);
        o.ustaw(WALUTA, w.waluta);
    });
    dopiszWszystkie("KLIENT", k.kontrahenci);
    dopiszKazdy("KONTA", k.kontaKsiegowe, [](ObszarRoboczy& o, const auto& w) {
        o.ustaw(KONTO, w.konto);
        o.ustaw(NAZWA, w.nazwa);
        o.ustaw(KSIEGA, w.ksiega);
        o.ustaw(REJESTR, w.rejestr);
    });
    dopiszKazdy("KLIENCI_SPECJALNI", k.klienciSpecjalni, [](ObszarRoboczy& o, const auto& w) {
        o.ustaw(CEL, w.cel);
        o.ustaw(NAZWA_SKR, w.nazwaSkr);
    });
    dopiszKazdy("WALUTY", k.waluty, [](ObszarRoboczy& o, const auto& w) {
        o.ustaw(WALUTA, w.waluta);
        o.ustaw(NAZWA, w.nazwa);
        o.ustaw(KRAJOWA, w.krajowa);
    });
    dopiszKazdy("KURSY", k.kursy, [](ObszarRoboczy& o, const auto& w) {
        o.ustaw(WALUTA, w.waluta);
        o.ustaw(DATA, w.data);
        o.ustaw(KURS, w.kurs);
        o.ustaw(TABELA, w.tabela);
    });
    dopiszKazdy("STODST", k.stawki, [](ObszarRoboczy& o, const auto& w) {
        o.ustaw(DATA, w.data);
        o.ustaw(STAWKA, w.stawka);
    });
    dopiszKazdy("FZAPLATY", k.formyPlatnosci, [](ObszarRoboczy& o, const auto& w) {
        o.ustaw(NAZWA, w.nazwa);
        o.ustaw(FZAPLATY_TERMIN, w.termin);
        // The only value in these lambdas that is converted on the way, by NumerDokumentuFormy;
        // the rest are stored as the row holds them.
        o.ustaw(DOKUMENT, NumerDokumentuFormy(w.dokument));
        o.ustaw(ROZL_CAL, w.rozliczaCalosc);
    });
    // The code goes into PRZED_HAND, the same field that a KLIENT record uses to name its
    // representative.
    dopiszKazdy("PRZEDSTAWICIELE", k.przedstawiciele, [](ObszarRoboczy& o, const auto& w) {
        o.ustaw(PRZED_HAND, w.kod);
        o.ustaw(NAZWA, w.nazwa);
    });
    // The elements are plain numbers, not row structures. This list is separate from the years
    // zapisz gathers: a year listed here without yearly rows gets its LATA record but no
    // transaction of its own.
    dopiszKazdy("LATA", k.lata, [](ObszarRoboczy& o, int rok) { o.ustaw(ROK, rok); });
    dopiszWszystkie("BANK", k.bank);
    dopiszKazdy("KOMPENS", k.kompensaty, [](ObszarRoboczy& o, const auto& w) {
        o.ustaw(NUMER, w.numer);
        o.ustaw(NAZWA_SKR, w.nazwaSkr);
        o.ustaw(DATA_DOK, w.dataDok);
        o.ustaw(WARTOSC, w.wartosc);
    });
    dopiszKazdy("KompensP", k.pozycjeKompensat, [](ObszarRoboczy& o, const auto& w) {
        o.ustaw(NUMER, w.numer);
        o.ustaw(TYP, w.typ);
        o.ustaw(NUMER_DOK, w.numerDok);
        o.ustaw(ROZLICZ, w.rozlicz);
        o.ustaw(DO_ROZL, w.doRozl);
        o.ustaw(WARTOSC_D, w.wartoscD);
        o.ustaw(DATA_DOK, w.dataDok);
        o.ustaw(TERMIN_P, w.terminP);
    });
    dopiszKazdy("OPCJE", k.opcje, [](ObszarRoboczy& o, const auto& w) {
        o.ustaw(NAZWA, w.first);
        o.ustaw(TRESC, w.second);
    });
}

// Must name the same collections that zapiszRejestry writes. One left out here would be skipped
// whenever it was the only one with rows.
bool bezRejestrow(const KsiegiFirmy& k)
{
    return k.firma.empty() && k.kontaFirmy.empty() && k.kontrahenci.empty() && k.kontaKsiegowe.empty()
           && k.klienciSpecjalni.empty() && k.waluty.empty() && k.kursy.empty() && k.stawki.empty()
           && k.formyPlatnosci.empty() && k.przedstawiciele.empty() && k.lata.empty() && k.bank.empty()
           && k.kompensaty.empty() && k.pozycjeKompensat.empty() && k.opcje.empty();
}

}   // namespace

// Nothing here looks for existing records, so calling it twice with the same rows appends them
// twice. The transactions are independent: if 2024 fails, the tables without a year and the
// earlier years are already committed.
void ZapisWierszy::zapisz(const KsiegiFirmy& k)
{
    if (!bezRejestrow(k)) {
        // The block ends this transaction before the first yearly one starts.
        Transakcja t;
        zapiszRejestry(k);
        t.zatwierdz();
    }
    // The set drops repeats and sorts. Journal rows of 2024 and 2023, a payment of 2024 and a cash
    // row of 2022 give 2022, 2023, 2024, so a year found in just one collection is still written.
    std::set<int> lata;
    for (const auto& w : k.dziennik)
        lata.insert(w.rok);
    for (const auto& w : k.zaplaty)
        lata.insert(w.rok);
    for (const auto& w : k.magazyn)
        lata.insert(w.rok);
    for (const auto& w : k.kasa)
        lata.insert(w.rok);
    // The journal is split once, before the loop, into posted rows for DZIENNIK and the rest for
    // WPISY. Rows are copied and keep their relative order.
    std::vector<WierszDziennika> zaksiegowane;
    std::vector<WierszDziennika> wprowadzone;
    for (const auto& w : k.dziennik)
        (w.zaksiegowany ? zaksiegowane : wprowadzone).push_back(w);
    for (int rok : lata) {
        Transakcja t;
        dopiszRok("DZIENNIK", rok, zaksiegowane);
        dopiszRok("WPISY", rok, wprowadzone);
        dopiszRok("OBROTYD", rok, k.magazyn);
        dopiszRok("ZAPLATK", rok, k.zaplaty);
        dopiszRok("KASA", rok, k.kasa);
        // Reached only when all five tables of the year went through; an exception earlier leaves
        // the year uncommitted.
        t.zatwierdz();
    }
}

// Serves both DZIENNIK and WPISY. The zaksiegowany flag is not stored, because the choice of table
// already expresses it.
void ZapisWierszy::dopisz(ObszarRoboczy& dziennik, const WierszDziennika& w)
{
    dziennik.RecAppend();
    dziennik.ustaw(ROK, w.rok);
    dziennik.ustaw(LP, w.lp);
    dziennik.ustaw(DATA, w.data);
    dziennik.ustaw(DATA_KS, w.dataKs);
    dziennik.ustaw(NUMER_DOK, w.numerDok);
    dziennik.ustaw(NAZWA_SKR, w.nazwaSkr);
    dziennik.ustaw(OPIS, w.opis);
    dziennik.ustaw(KONTO, w.konto);
    dziennik.ustaw(REJESTR, w.rejestr);
    dziennik.ustaw(KWOTA, w.kwota);
    dziennik.ustaw(NETTO, w.netto);
    dziennik.ustaw(VAT, w.vat);
    dziennik.ustaw(BRUTTO, w.brutto);
    // Stored as given, even when zero: FiguryWiersza then settles a home-currency row by its
    // BRUTTO.
    dziennik.ustaw(WARTOSC_R, w.wartoscR);
    dziennik.ustaw(WARTOSC_Z, w.wartoscZ);
    dziennik.ustaw(ROZL_TYP, w.rozlTyp);
    dziennik.ustaw(TERMIN_P, w.terminP);
    dziennik.ustaw(FORMA_P, w.formaP);
    dziennik.ustaw(WALUTA, w.waluta);
    dziennik.ustaw(KURS, w.kurs);
    dziennik.ustaw(TABELA, w.tabela);
    dziennik.ustaw(TABELA_D, w.tabelaD);
    dziennik.ustaw(TYP_FAKT, w.typFakt);
    dziennik.ustaw(UWAGI, w.uwagi);
    dziennik.ustaw(NOTATKI, w.notatki);
    dziennik.RecUnlock();
}

// NAZWA_SKR, NUMER_DOK and DATA_DOK point to the document paid, while DATA belongs to the payment
// itself. The document's WARTOSC_Z is not touched here, so its own row must already carry the paid
// amount.
void ZapisWierszy::dopisz(ObszarRoboczy& zaplatk, const WierszZaplaty& w)
{
    zaplatk.RecAppend();
    zaplatk.ustaw(ROK, w.rok);
    zaplatk.ustaw(NAZWA_SKR, w.nazwaSkr);
    zaplatk.ustaw(NUMER_DOK, w.numerDok);
    zaplatk.ustaw(DATA_DOK, w.dataDok);
    zaplatk.ustaw(DATA, w.data);
    zaplatk.ustaw(KWOTA, w.kwota);
    zaplatk.ustaw(FORMA_P, w.formaP);
    zaplatk.ustaw(UWAGI, w.uwagi);
    zaplatk.ustaw(WALUTA, w.waluta);
    zaplatk.ustaw(KURS, w.kurs);
    zaplatk.ustaw(TABELA, w.tabela);
    zaplatk.ustaw(TABELA_D, w.tabelaD);
    zaplatk.RecUnlock();
}

// Settlement code reads a stock document's value from WARTOSC_F and its due date from TERMIN,
// where a journal row uses WARTOSC_R and TERMIN_P.
void ZapisWierszy::dopisz(ObszarRoboczy& obrotyd, const WierszMagazynowy& w)
{
    obrotyd.RecAppend();
    obrotyd.ustaw(ROK, w.rok);
    obrotyd.ustaw(SYMBOL, w.symbol);
    obrotyd.ustaw(NUMER, w.numer);
    obrotyd.ustaw(DATA, w.data);
    obrotyd.ustaw(NAZWA_SKR, w.nazwaSkr);
    obrotyd.ustaw(FAKTURA, w.faktura);
    obrotyd.ustaw(DATA_FAKT, w.dataFakt);
    obrotyd.ustaw(TERMIN, w.termin);
    obrotyd.ustaw(FORMA_P, w.formaP);
    obrotyd.ustaw(STAN, w.stan);
    obrotyd.ustaw(TYP_FAKT, w.typFakt);
    obrotyd.ustaw(WALUTA, w.waluta);
    obrotyd.ustaw(KURS, w.kurs);
    obrotyd.ustaw(VAT, w.vat);
    obrotyd.ustaw(WARTOSC_F, w.wartoscF);
    obrotyd.ustaw(WARTOSC_Z, w.wartoscZ);
    obrotyd.ustaw(BANK, w.bank);
    obrotyd.ustaw(SWIFT, w.swift);
    obrotyd.ustaw(KONTO, w.konto);
    obrotyd.ustaw(UWAGI, w.uwagi);
    obrotyd.RecUnlock();
}

// SALDO comes from the row and is not computed from KWOTA, so the rows must arrive with their
// balances worked out.
void ZapisWierszy::dopisz(ObszarRoboczy& kasa, const WierszKasy& w)
{
    kasa.RecAppend();
    kasa.ustaw(ROK, w.rok);
    kasa.ustaw(DATA, w.data);
    kasa.ustaw(GODZINA, w.godzina);
    kasa.ustaw(MINUTA, w.minuta);
    kasa.ustaw(SYMBOL, w.symbol);
    kasa.ustaw(NUMER, w.numer);
    kasa.ustaw(MIESIAC, w.miesiac);
    kasa.ustaw(KWOTA, w.kwota);
    kasa.ustaw(SALDO, w.saldo);
    kasa.ustaw(OPIS, w.opis);
    kasa.ustaw(NAZWA_SKR, w.nazwaSkr);
    kasa.ustaw(NUMER_DOK, w.numerDok);
    kasa.ustaw(DATA_DOK, w.dataDok);
    kasa.RecUnlock();
}

// Sets no ROK, which is why bank rows are written with the tables without a year. The remarks go
// to BANK_UWAGI, not to the UWAGI field used by the other tables.
void ZapisWierszy::dopisz(ObszarRoboczy& bank, const WierszBanku& w)
{
    bank.RecAppend();
    bank.ustaw(KONTO, w.konto);
    bank.ustaw(DATA, w.data);
    bank.ustaw(OPIS, w.opis);
    bank.ustaw(TYTUL, w.tytul);
    bank.ustaw(KWOTA, w.kwota);
    bank.ustaw(SALDO, w.saldo);
    bank.ustaw(NAZWA_SKR, w.nazwaSkr);
    bank.ustaw(NUMER_DOK, w.numerDok);
    bank.ustaw(BANK_UWAGI, w.uwagi);
    bank.RecUnlock();
}

// FunkcjeRozliczenia::przedstawicielHandlowy finds this record by NAZWA_SKR and returns its
// PRZED_HAND.
void ZapisWierszy::dopisz(ObszarRoboczy& klient, const WierszKontrahenta& w)
{
    klient.RecAppend();
    klient.ustaw(NAZWA_SKR, w.nazwaSkr);
    klient.ustaw(NAZWA_PEL, w.nazwaPel);
    klient.ustaw(ADRES, w.adres);
    klient.ustaw(KOD, w.kod);
    klient.ustaw(MIASTO, w.miasto);
    klient.ustaw(NIP_KOD, w.nipKod);
    klient.ustaw(NIP, w.nip);
    klient.ustaw(TELEFON, w.telefon);
    klient.ustaw(EMAIL, w.email);
    klient.ustaw(OSOBA_FAKT, w.osobaFakt);
    klient.ustaw(BANK, w.bank);
    klient.ustaw(KONTO, w.konto);
    klient.ustaw(P_BANK, w.pBank);
    klient.ustaw(P_SWIFT, w.pSwift);
    klient.ustaw(P_KONTO, w.pKonto);
    klient.ustaw(PRZED_HAND, w.przedHand);
    klient.RecUnlock();
}
