/*
 * Sets up small test books, changes them by random operations and checks that the different ways
 * of reading them agree. ZalozFirme must run before ZalozKaseIDokumentyOsobliwe, whose first
 * payment refers to an invoice the former writes. The random operations draw from the caller's
 * generator, and NiezgodnosciKsiag then reads the tables back through a chain of checks that
 * append to one list, so an empty list means that no disagreement was found. ZrzutDanych gives the
 * stored rows as text for comparing two states. The functions share no variables: what passes
 * between them is the open company data.
 */
#include "system/ksiegi.h"

#include <algorithm>
#include <map>
#include <set>

#include "bank/import_wyciagu.h"
#include "cash/kasa_testowa.h"
#include "common/otwarty_dokument_magazynowy.h"
#include "compensation/dokument_kompensaty.h"
#include "compensation/ksiegowanie_kompensaty.h"
#include "compensation/numeracja_kompensat.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/waluta.h"
#include "host/tables/magazyn.h"
#include "host/tables/opis_tabeli.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "interest/wezwanie.h"
#include "payment_lists/wiersze_rozrachunkow.h"
#include "payments/nowa_zaplata.h"
#include "settlements/pozycje_salda.h"
#include "settlements/sumy_zestawienia.h"
#include "support/dokumenty.h"

namespace {

using F = FunkcjeRozliczenia;

// The setup, the random operations and the checks made per contractor all go by this array. The
// random draws take an index modulo 2, so a third name would never be drawn until they change too.
const char* const Kontrahenci[] = {"ALFA", "BETA"};

void dopiszForme(const std::string& nazwa, int dokument)
{
    auto f = OtworzZbior("FZAPLATY");
    f.RecAppend();
    f.ustaw(NAZWA, nazwa);
    f.ustaw(DOKUMENT, Liczba(dokument));
    f.RecUnlock();
}

// Builds the text under which maps join rows of different tables. It does not trim, so both sides
// of a comparison must prepare their fields in the same way, or equal documents get different
// keys.
std::string tekstKlucza(const KluczDokumentu& k)
{
    return k.nazwaSkr + " " + k.numerDok + " " + k.dataDok.tekst() + " " + std::to_string(k.rok.numer());
}

// A running balance over the rows of an area in its order: SALDO is the one before plus KWOTA.
void sprawdzSalda(
    ObszarRoboczy& o, const std::string& nazwa, std::vector<std::string>& bledy,
    const std::function<bool()>& dalej = [] { return true; })
{
    // The caller sets the order and the starting row. The sum starts at zero, so the first row's
    // SALDO must equal its own KWOTA: amounts 800, 230 and -130 call for balances 800, 1030 and
    // 900.
    Liczba saldo;
    // The end is tested before dalej, so the caller's condition never reads a field past the last
    // row.
    for (; !o.eof() && dalej(); o.pomin()) {
        saldo += o[KWOTA];
        if (o[SALDO] != saldo) {
            bledy.push_back(nazwa + ": saldo rekordu " + std::to_string(o.rekord()) + " jest " + o[SALDO].tekst()
                            + ", powinno " + saldo.tekst());
            // Stops at the first difference, because one wrong amount would put every later
            // balance off as well.
            return;
        }
    }
}

}   // namespace

void ZalozFirme()
{
    // The earlier year has to exist before the loop below writes its documents.
    Magazyn::biezacy().dodajRok(RokPoprzedni);
    dopiszForme("kompensata", 0);
    dopiszForme("przelew", 1);
    dopiszForme("gotówka", 2);
    DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
    DopiszKlienta("BETA", "Beta S.A.", "Gdańsk");
    DopiszKurs("EUR", Data::zDnia(2026, 6, 12), L("4.2500"), "113/A/NBP/2026");
    {
        auto w = OtworzZbior("WALUTY");
        w.RecAppend();
        w.ustaw(WALUTA, std::string("EUR"));
        w.RecUnlock();
    }
    {
        // The account set here is the one that the bank row, the bank balance check and the
        // imported statement use, so all of them must keep to KontoFirmy.
        auto k = OtworzZbior("KONTAB");
        k.RecAppend();
        k.ustaw(NAZWA, std::string("Rachunek bieżący"));
        k.ustaw(BANK, std::string("Bank Testowy"));
        k.ustaw(KONTO, std::string(KontoFirmy));
        k.RecUnlock();
        auto f = OtworzZbior("FIRMA");
        f.RecAppend();
        f.ustaw(NAZWAPELNA, std::string("Firma Testowa Sp. z o.o."));
        f.ustaw(BANK, std::string("Bank Testowy"));
        f.ustaw(KONTO, std::string(KontoFirmy));
        f.RecUnlock();
    }
    for (const char* kontrahent : Kontrahenci) {
        const std::string k = kontrahent;
        for (int rok : {RokPoprzedni, RokBiezacy}) {
            const bool biezacy = rok == RokBiezacy;
            // The earlier year's documents fall on 2 October and the current year's on 2 March.
            // The year is also part of each number, as in FV/1/2025.
            const Data d = Data::zDnia(rok, biezacy ? 3 : 10, 2);
            const std::string r = "/" + std::to_string(rok);
            DopiszWiersz(
                "DZIENNIK",
                {.nazwaSkr = k, .numerDok = "FV/1" + r, .data = d, .brutto = 1230, .wartoscR = 1230, .rok = rok});
            // A rozlTyp of 2 makes the document a payable; the checks below read 1 as a receivable
            // and 0 as a row that is not settled.
            DopiszWiersz("DZIENNIK", {.nazwaSkr = k,
                                      .numerDok = "FZ/1" + r,
                                      .data = d,
                                      .rozlTyp = 2,
                                      .brutto = 615,
                                      .wartoscR = 615,
                                      .rok = rok});
            // The earlier year gets just the two plain documents; the split, negative, cash-paid
            // and euro ones belong to the current year.
            if (!biezacy)
                continue;
            // Two rows of one document: the paid amount is spread over both.
            for (const char* brutto : {"100.10", "200.20"})
                DopiszWiersz("DZIENNIK", {.nazwaSkr = k,
                                          .numerDok = "FV/2" + r,
                                          .data = d,
                                          .brutto = L(brutto),
                                          .wartoscR = L(brutto),
                                          .formaP = "gotówka",
                                          .rok = rok});
            // A document below zero, so that the signs of open amounts matter in the checks.
            // KompensujLosowo never picks it, since it wants more than zero left to settle.
            DopiszWiersz("DZIENNIK", {.nazwaSkr = k,
                                      .numerDok = "KOR/1" + r,
                                      .data = d,
                                      .brutto = -50,
                                      .wartoscR = -50,
                                      .formaP = "gotówka",
                                      .rok = rok});
            DopiszWiersz("DZIENNIK", {.nazwaSkr = k,
                                      .numerDok = "FZ/2" + r,
                                      .data = d,
                                      .rozlTyp = 2,
                                      .brutto = L("987.65"),
                                      .wartoscR = L("987.65"),
                                      .formaP = "gotówka",
                                      .rok = rok});
            // For a foreign document brutto is in złoty and wartoscR in the document's currency:
            // 500 euro at 4.3000 is 2150.00.
            DopiszWiersz("DZIENNIK", {.nazwaSkr = k,
                                      .numerDok = "FE/1" + r,
                                      .data = d,
                                      .brutto = L("2150.00"),
                                      .wartoscR = 500,
                                      .waluta = "EUR",
                                      .kurs = L("4.3000"),
                                      .rok = rok});
        }
    }
}

void ZalozKaseIDokumentyOsobliwe()
{
    // This key must match the FV/1 row that ZalozFirme wrote for ALFA in the earlier year, date
    // included.
    const KluczDokumentu fv1{"ALFA", "FV/1/2025", Data::zDnia(2025, 10, 2), Rok(RokPoprzedni)};
    DopiszPlatnosc(fv1, 230, Data::zDnia(2025, 10, 10));
    // The paid amount is brought up to date after the payment is written, since sprawdzZaplacono
    // compares WARTOSC_Z of the document's rows with the sum of its payments.
    F::aktualizujZaplacono(fv1);
    // The cash rows form one running balance: 800 opening, 1030 after the receipt of 230, 900
    // after the payout of 130. The next year then opens with 900, as sprawdzKaseIBank requires.
    DopiszKase({.symbol = "BO",
                .data = Data::zDnia(2025, 1, 1),
                .godzina = 7,
                .kwota = 800,
                .saldo = 800,
                .opis = "Bilans otwarcia",
                .rok = RokPoprzedni});
    // Eight days after 2 October is 10 October, the day of the payment above. Amount, contractor,
    // number and document date have to match that payment, or sprawdzKaseZaplat finds no pair for
    // this row.
    DopiszKase({.data = fv1.dataDok + 8,
                .kwota = 230,
                .saldo = 1030,
                .nazwaSkr = fv1.nazwaSkr,
                .numerDok = fv1.numerDok,
                .dataDok = fv1.dataDok,
                .rok = RokPoprzedni});
    // Names no document, so the pairing of cash with payments passes over it while the balance
    // still counts it.
    DopiszKase({.symbol = "KW", .data = Data::zDnia(2025, 11, 3), .kwota = -130, .saldo = 900, .rok = RokPoprzedni});
    DopiszKase({.symbol = "BO",
                .data = Data::zDnia(2026, 1, 1),
                .godzina = 7,
                .kwota = 900,
                .saldo = 900,
                .opis = "Bilans otwarcia",
                .rok = RokBiezacy});
    {
        // The register's first row, so its balance equals its amount.
        auto b = OtworzZbior("BANK");
        b.RecAppend();
        b.ustaw(KONTO, std::string(KontoFirmy));
        b.ustaw(DATA, Data::zDnia(2025, 12, 15));
        b.ustaw(OPIS, std::string("Wpłata"));
        b.ustaw(KWOTA, Liczba(500));
        b.ustaw(SALDO, Liczba(500));
        b.RecUnlock();
    }
    // An invoice entered in the journal that is also the unposted stock invoice it came from.
    const WierszDokumentu wpis{.nazwaSkr = "ALFA", .numerDok = "W/1/2026", .brutto = 999, .wartoscR = 999};
    // The journal row, its payment and the stock invoice below share contractor, number and date.
    // dokumentyKsiag must then count one document of 999 with 300 paid, leaving 699, and not a
    // second one for the stock invoice.
    DopiszWiersz("WPISY", wpis);
    DopiszPlatnosc(KluczWiersza(wpis), 300, Data::zDnia(2026, 5, 4));
    F::aktualizujZaplacono(KluczWiersza(wpis));
    DopiszDokumentMagazynowy({.nazwaSkr = "ALFA", .faktura = wpis.numerDok, .dataFakt = wpis.data, .wartoscF = 999});
    // This invoice and the next have no journal row under their key, so they reach the checks as
    // stock documents.
    DopiszDokumentMagazynowy({.nazwaSkr = "ALFA",
                              .faktura = "FA/5/2026",
                              .dataFakt = Data::zDnia(2026, 4, 1),
                              .termin = Data::zDnia(2026, 4, 15),
                              .wartoscF = 50});
    DopiszDokumentMagazynowy({.symbol = "PZ",
                              .nazwaSkr = "BETA",
                              .faktura = "PZ/7/2026",
                              .dataFakt = Data::zDnia(2026, 4, 2),
                              .wartoscF = 30});
    // Euro on both sides and in both years, so that euro is netted too, across the years.
    for (const char* kontrahent : Kontrahenci)
        DopiszWiersz("DZIENNIK", {.nazwaSkr = kontrahent,
                                  .numerDok = "FZE/1/2026",
                                  .data = Data::zDnia(2026, 3, 5),
                                  .rozlTyp = 2,
                                  .brutto = L("1290.00"),
                                  .wartoscR = 300,
                                  .waluta = "EUR",
                                  .kurs = L("4.3000"),
                                  .formaP = "gotówka",
                                  .rok = RokBiezacy});
    // With these two rows ALFA has euro receivables in both years and BETA euro payables in both.
    // The amounts keep to the rates: 200 at 4.3100 is 862.00 and 150 at 4.2900 is 643.50.
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "ALFA",
                              .numerDok = "FE/1/2025",
                              .data = Data::zDnia(2025, 10, 6),
                              .brutto = L("862.00"),
                              .wartoscR = 200,
                              .waluta = "EUR",
                              .kurs = L("4.3100"),
                              .rok = RokPoprzedni});
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "BETA",
                              .numerDok = "FZE/1/2025",
                              .data = Data::zDnia(2025, 10, 6),
                              .rozlTyp = 2,
                              .brutto = L("643.50"),
                              .wartoscR = 150,
                              .waluta = "EUR",
                              .kurs = L("4.2900"),
                              .rok = RokPoprzedni});
}

// Lists the journal documents that the random operations draw from and that sprawdzZaplacono asks
// the functions about. It reads DZIENNIK of the two test years, so entries of WPISY and stock
// invoices are not in it.
std::vector<DokumentKsiegi> DokumentyKsiegi()
{
    std::vector<DokumentKsiegi> wynik;
    for (int rok : {RokPoprzedni, RokBiezacy}) {
        auto d = ObszarRoboczy::otworz("DZIENNIK", Rok(rok));
        for (bool jest = d.idzNaPoczatek(); jest; jest = d.pomin()) {
            if (d[ROZL_TYP].zero())
                continue;
            const KluczDokumentu k{d[NAZWA_SKR], d[NUMER_DOK], d[DATA], Rok(rok)};
            // Rows of one key are one document: the rows of 100.10 and 200.20 under FV/2/2026 give
            // a single entry. Type and currency come from the first row met.
            if (std::any_of(wynik.begin(), wynik.end(), [&](const DokumentKsiegi& w) { return w.klucz == k; }))
                continue;
            wynik.push_back({k, static_cast<int>(d[ROZL_TYP].calkowita()), d[WALUTA], {}});
        }
    }
    // The remainder is asked for by key, for the whole document and in its own currency. It goes
    // below zero when more was paid than the document is worth.
    for (auto& w : wynik)
        w.pozostalo =
            (F::wartoscRozrachunkuDokumentuWWalucie(w.klucz) - F::zaplaconoZaDokumentWWalucie(w.klucz)).liczba();
    return wynik;
}

namespace {

// A document's paid amount, in its rows and as the functions read it, is the sum of its payments
// in its own currency; a payment names no other currency than its document's (a compensation's
// names none).
void sprawdzZaplacono(const std::vector<DokumentKsiegi>& dokumenty, std::vector<std::string>& bledy)
{
    // Kept across both years, for the comparison with the functions at the end. The year is part
    // of the key, so payments of different years do not mix.
    std::map<std::string, Kwota> zaplaty;
    for (int rok : {RokPoprzedni, RokBiezacy}) {
        std::map<std::string, Kwota> wWierszach;
        std::map<std::string, std::string> waluty;
        // Both tables feed the same maps, since a document's rows are added up under its key
        // wherever they stand. They must be read before the payments, which take their currency
        // from waluty.
        for (const char* tabela : {"DZIENNIK", "WPISY"}) {
            auto d = ObszarRoboczy::otworz(tabela, Rok(rok));
            for (bool jest = d.idzNaPoczatek(); jest; jest = d.pomin())
                if (!d[ROZL_TYP].zero()) {
                    const std::string klucz = tekstKlucza({d[NAZWA_SKR], d[NUMER_DOK], d[DATA], Rok(rok)});
                    waluty[klucz] = std::string(d[WALUTA]);
                    wWierszach[klucz] += Kwota(d[WARTOSC_Z], waluty[klucz]);
                }
        }
        auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(rok));
        for (bool jest = z.idzNaPoczatek(); jest; jest = z.pomin()) {
            const std::string klucz = tekstKlucza({z[NAZWA_SKR], z[NUMER_DOK], z[DATA_DOK], Rok(rok)});
            // The payment is counted in its document's currency, whatever its own field says; the
            // field is only compared.
            const Kwota kwota(z[KWOTA], waluty[klucz]);
            // Both codes pass through Kwota before they are compared, so they meet in the same
            // form. An empty currency is accepted.
            if (const std::string waluta = Przytnij(z[WALUTA]);
                !waluta.empty() && Kwota({}, waluta).waluta() != kwota.waluta())
                bledy.push_back("zapłata " + klucz + " w walucie " + Przytnij(z[WALUTA]) + ", dokument w "
                                + kwota.waluta());
            zaplaty[klucz] += kwota;
        }
        // Only the sum over the rows counts, not how a payment is split: 100.10 and 49.90 on the
        // two rows of FV/2/2026 agree with a payment of 150. A document without payments gets a
        // default amount from the map, so its rows must show nothing paid.
        for (const auto& [klucz, zaplacono] : wWierszach)
            if (zaplacono != zaplaty[klucz])
                bledy.push_back("WARTOSC_Z dokumentu " + klucz + " = " + zaplacono.tekst() + ", zapłaty "
                                + zaplaty[klucz].tekst());
    }
    for (const auto& w : dokumenty)
        if (const Kwota z = F::zaplaconoZaDokumentWWalucie(w.klucz); z != zaplaty[tekstKlucza(w.klucz)])
            bledy.push_back("zaplaconoZaDokumentWWalucie " + tekstKlucza(w.klucz) + " = " + z.tekst() + ", zapłaty "
                            + zaplaty[tekstKlucza(w.klucz)].tekst());
}

// Cash and bank balances are running sums in their orders: cash within each year, a year that
// opens with an opening balance after a year of cash opening with that year's closing balance;
// the bank, one register for every year, over all of them.
void sprawdzKaseIBank(std::vector<std::string>& bledy)
{
    std::optional<Liczba> zamkniecie;   // the year before's, when it had cash
    // The carried closing balance is the previous year's only if lata() gives the years in
    // ascending order.
    for (int rok : Magazyn::biezacy().lata()) {
        const std::string nazwa = "KASA " + std::to_string(rok);
        auto k = ObszarRoboczy::otworz("KASA", Rok(rok));
        // The order is set before moving to the first row, because both the opening balance and
        // the running sum depend on which row comes first.
        k.ustawPorzadek(1);
        if (!k.idzNaPoczatek()) {
            // A year without cash breaks the chain, so the next opening balance is not compared
            // with an older closing one.
            zamkniecie.reset();
            continue;
        }
        if (zamkniecie && Przytnij(k[SYMBOL]) == "BO" && k[KWOTA] != *zamkniecie)
            bledy.push_back(nazwa + ": bilans otwarcia " + k[KWOTA].tekst() + ", zamknięcie roku poprzedniego "
                            + zamkniecie->tekst());
        sprawdzSalda(k, nazwa, bledy);
        // The balance check leaves the area past the end, or on a wrong row, so it must be moved
        // to the last row before the closing balance is read.
        k.idzNaKoniec();
        zamkniecie = k[SALDO];
    }
    auto b = OtworzZbior("BANK");
    b.ustawPorzadek(2);
    // Starts at the first row of the firm's account; the condition passed below ends the walk
    // where another account begins.
    b.szukaj({Wartosc(std::string(KontoFirmy))}, true);
    sprawdzSalda(b, "BANK", bledy, [&] { return b[KONTO] == KontoFirmy; });
}

// A compensation's two sides are equal, and its header says so.
void sprawdzKompensaty(std::vector<std::string>& bledy)
{
    // By compensation number: the first sum takes the rows whose TYP is zero, the second all the
    // others.
    std::map<int, std::pair<Liczba, Liczba>> strony;
    auto p = OtworzZbior("KompensP");
    for (bool jest = p.idzNaPoczatek(); jest; jest = p.pomin()) {
        auto& s = strony[static_cast<int>(p[NUMER].calkowita())];
        (p[TYP].zero() ? s.first : s.second) += p[ROZLICZ];
    }
    auto n = OtworzZbior("KOMPENS");
    for (bool jest = n.idzNaPoczatek(); jest; jest = n.pomin()) {
        // A header without rows gets two zero sums here. They are equal, so the separate test for
        // zero is what reports it.
        const auto& s = strony[static_cast<int>(n[NUMER].calkowita())];
        if (s.first != s.second || s.first != n[WARTOSC] || s.first.zero())
            bledy.push_back("kompensata " + n[NUMER].tekst() + ": " + s.first.tekst() + " / " + s.second.tekst()
                            + ", nagłówek " + n[WARTOSC].tekst());
    }
}

// Every settled document of the books: a journal document is its settlement rows of one year in
// DZIENNIK and WPISY under one key; an unposted stock invoice of a sales or purchase kind is a
// document of its own when no journal document of its side has its key in its year. Its value and
// paid amount are the functions' by key, in its currency.
struct Dokument {
    KluczDokumentu klucz;
    int rozlTyp = 0;
    std::string waluta{};   // "" for the home currency
    Data termin{};
    bool magazynowy = false;
    Liczba wartosc{};
    Liczba zaplacono{};
    // Below zero for an overpaid document, so callers test it for zero and not for its sign when
    // they ask whether it is open.
    Liczba pozostalo() const { return wartosc - zaplacono; }
    // Whether a document is underpaid is left to KwotyRozrachunku, which also judges the schedule
    // rows below, so both sides of that comparison follow one rule.
    bool niedoplata() const { return KwotyRozrachunku{Kwota(wartosc, waluta), Kwota(zaplacono, waluta)}.niedoplata(); }
    bool nadplata() const { return KwotyRozrachunku{Kwota(wartosc, waluta), Kwota(zaplacono, waluta)}.nadplata(); }
};

// The leading type keeps a receivable and a payable apart when contractor, number, date and year
// are the same.
std::string tekstDokumentu(int rozlTyp, const KluczDokumentu& k)
{
    return std::to_string(rozlTyp) + " " + tekstKlucza(k);
}

// Collects keys from the tables first and asks the functions for the figures afterwards, once for
// each document. Unlike DokumentyKsiegi it covers every year of the store, WPISY and stock
// invoices, and trims trailing blanks from the names and numbers.
std::map<std::string, Dokument> dokumentyKsiag()
{
    std::map<std::string, Dokument> wynik;
    // The home currency becomes an empty text however it is written, so that later code can tell a
    // foreign document by a text that is not empty.
    const auto waluta = [](const std::string& kod) { return Waluta::krajowa(kod) ? std::string() : Przytnij(kod); };
    for (int rok : Magazyn::biezacy().lata()) {
        for (const char* tabela : {"DZIENNIK", "WPISY"}) {
            auto d = ObszarRoboczy::otworz(tabela, Rok(rok));
            for (bool jest = d.idzNaPoczatek(); jest; jest = d.pomin()) {
                const int typ = static_cast<int>(d[ROZL_TYP].calkowita());
                if (typ == 0)
                    continue;
                const KluczDokumentu k{PrzytnijPrawo(d[NAZWA_SKR]), PrzytnijPrawo(d[NUMER_DOK]), d[DATA], Rok(rok)};
                // Further rows of the same key change nothing, so currency and due date are those
                // of the first row read.
                wynik.try_emplace(tekstDokumentu(typ, k), Dokument{k, typ, waluta(d[WALUTA]), d[TERMIN_P]});
            }
        }
        // Has to come after the journal tables: try_emplace keeps what is already there, so a
        // stock invoice such as W/1/2026 gives way to the journal document with its key.
        auto o = ObszarRoboczy::otworz("OBROTYD", Rok(rok));
        for (bool jest = o.idzNaPoczatek(); jest; jest = o.pomin()) {
            const int typ = SymbolRodzaju(o[SYMBOL], TypRozrachunku::Naleznosc)      ? 1
                            : SymbolRodzaju(o[SYMBOL], TypRozrachunku::Zobowiazanie) ? 2
                                                                                     : 0;
            // Passed over are symbols of neither kind, invoices whose STAN is not zero, and those
            // without a number, which could not form a key.
            if (typ == 0 || !o[STAN].zero() || Przytnij(o[FAKTURA]).empty())
                continue;
            const KluczDokumentu k{PrzytnijPrawo(o[NAZWA_SKR]), PrzytnijPrawo(o[FAKTURA]), o[DATA_FAKT], Rok(rok)};
            wynik.try_emplace(tekstDokumentu(typ, k), Dokument{k, typ, waluta(o[WALUTA]), o[TERMIN], true});
        }
    }
    for (auto& [tekst, d] : wynik) {
        d.wartosc = F::wartoscRozrachunkuDokumentuWWalucie(d.klucz).liczba();
        d.zaplacono = F::zaplaconoZaDokumentWWalucie(d.klucz).liczba();
    }
    return wynik;
}

// A cash document of a payment carries the złoty that a payment of its own moved, with the cash
// sign (the payment of a payable goes out): what the user typed as the złoty paid, else KWOTA
// times the payment's KURS, rounded once. The cash document names its settled document without
// the year, so it is paired with the payments of that key in any year, each payment once; a
// payment may have no cash document.
void sprawdzKaseZaplat(const std::map<std::string, Dokument>& dokumenty, const std::vector<ZloteZaplaty>& wpisane,
                       std::vector<std::string>& bledy)
{
    // Holds pointers into dokumenty, which must not change while they are in use. Stock invoices
    // are left out, so a payment is matched to a journal document or to nothing.
    std::map<std::string, const Dokument*> wgKlucza;
    for (const auto& [tekst, d] : dokumenty)
        if (!d.magazynowy)
            wgKlucza[tekstKlucza(d.klucz)] = &d;
    std::map<std::string, std::vector<Kwota>> wKasie;   // by key without the year: the cash KWOTA each payment asks
    for (int rok : Magazyn::biezacy().lata()) {
        auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(rok));
        for (bool jest = z.idzNaPoczatek(); jest; jest = z.pomin()) {
            const KluczDokumentu k{PrzytnijPrawo(z[NAZWA_SKR]), PrzytnijPrawo(z[NUMER_DOK]), z[DATA_DOK], Rok(rok)};
            const auto d = wgKlucza.find(tekstKlucza(k));
            if (d == wgKlucza.end())
                continue;
            // Year, record number and amount must all agree before the typed złoty are used, so an
            // entry for another amount does not apply to this record.
            const auto wpis = std::find_if(wpisane.begin(), wpisane.end(), [&](const ZloteZaplaty& w) {
                return w.rok == rok && w.rekord == z.rekord() && w.kwota == z[KWOTA];
            });
            const Dokument& dokument = *d->second;
            // Without a typed amount, 100 euro at a rate of 4.3000 asks for 430.00 in cash, and
            // for -430.00 when the document is a payable.
            const Kwota zlote =
                wpis != wpisane.end() ? Kwota::zl(wpis->zlote) : Kwota(z[KWOTA], dokument.waluta).wZlotych(z[KURS]);
            wKasie[k.nazwaSkr + " " + k.numerDok + " " + k.dataDok.tekst()].push_back(dokument.rozlTyp == 2 ? -zlote
                                                                                                            : zlote);
        }
    }
    // A separate pass after all payments are gathered, because a cash document may stand in
    // another year than the payment it belongs to.
    for (int rok : Magazyn::biezacy().lata()) {
        auto k = ObszarRoboczy::otworz("KASA", Rok(rok));
        for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin()) {
            if (Przytnij(k[NUMER_DOK]).empty())
                continue;
            const Data dataDok = k[DATA_DOK];
            const std::string klucz =
                PrzytnijPrawo(k[NAZWA_SKR]) + " " + PrzytnijPrawo(k[NUMER_DOK]) + " " + dataDok.tekst();
            // A key without payments gets an empty list here, so its cash document ends in the
            // report with "nic".
            auto& kwoty = wKasie[klucz];
            const Kwota kwota = Kwota::zl(k[KWOTA]);
            const auto para = std::find(kwoty.begin(), kwoty.end(), kwota);
            if (para != kwoty.end()) {
                // A matched amount is removed, so two cash documents of 230 need two payments of
                // 230.
                kwoty.erase(para);
                continue;
            }
            std::string zaplaty;
            for (const auto& z : kwoty)
                zaplaty += (zaplaty.empty() ? "" : ", ") + z.tekst();
            bledy.push_back("dokument kasowy " + Przytnij(k[SYMBOL]) + " " + k[NUMER].tekst() + " "
                            + std::to_string(rok) + " za " + klucz + ": " + kwota.tekst()
                            + ", a zapłaty dokumentu bez dokumentu kasowego przeniosły: "
                            + (zaplaty.empty() ? "nic" : zaplaty));
        }
    }
}

// The settlement browser of a contractor tells the debt that the functions tell.
void sprawdzRozrachunki(const std::map<std::string, Dokument>& dokumenty, std::vector<std::string>& bledy)
{
    for (const char* kontrahent : Kontrahenci) {
        Liczba wartosc;
        Liczba zaplacono;
        for (const auto& [tekst, w] : dokumenty) {
            if (w.klucz.nazwaSkr != kontrahent || w.magazynowy)
                continue;
            // Payables are subtracted, so the sums are the contractor's net position, in the home
            // currency, which is how they are compared with the browser's totals.
            const int znak = w.rozlTyp == 1 ? 1 : -1;
            wartosc += F::wartoscRozrachunkuDokumentu(w.klucz).liczba() * znak;
            zaplacono += F::zaplaconoZaDokument(w.klucz).liczba() * znak;
        }
        const Rozrachunki r = ZbudujRozrachunki({.kontrahent = kontrahent});
        if (r.sumaWartosci != wartosc || r.sumaZaplat != zaplacono)
            bledy.push_back(std::string("rozrachunki ") + kontrahent + ": " + r.sumaWartosci.tekst() + " / "
                            + r.sumaZaplat.tekst() + ", funkcje " + wartosc.tekst() + " / " + zaplacono.tekst());
    }
}

// One contractor's open amounts in the home currency, as the schedules' rows tell them: of
// receivables and payables, underpaid and overpaid journal documents and stock invoices.
struct OtwarteKontrahenta {
    Liczba naleznosciNiedoplacone, naleznosciNadplacone, naleznosciMagazynowe;
    Liczba zobowiazaniaNiedoplacone, zobowiazaniaNadplacone, zobowiazaniaMagazynowe;
};

// 1 January 2018: the statements count the other side's overpaid documents dated after it.
const Data PoczatekNadplat = Data::zDnia(2018, 1, 1);

// A schedule's rows are exactly the documents whose value and paid amount differ in their own
// currency, and the open amounts they give each contractor, in złoty, are those of the
// statements, the hub and the balance confirmation.
void sprawdzTerminarzeIZestawienia(const std::map<std::string, Dokument>& dokumenty, std::vector<std::string>& bledy)
{
    // Filled by both schedules and used by all the comparisons after them. Both types have to be
    // done first, since each statement also needs the other side's overpaid documents.
    std::map<std::string, OtwarteKontrahenta> otwarte;
    for (int typ : {1, 2}) {
        const char* nazwa = typ == 1 ? "terminarz należności" : "terminarz zobowiązań";
        std::set<std::string> wiersze;
        for (const auto& w :
             typ == 1 ? F::przygotujTerminarzNaleznosciWPamieci() : F::przygotujTerminarzZobowiazanWPamieci()) {
            const std::string tekst =
                tekstDokumentu(typ, {PrzytnijPrawo(w.nazwaSkr), PrzytnijPrawo(w.numerDok), w.data, Rok(w.rok)});
            if (!wiersze.insert(tekst).second)
                bledy.push_back(std::string(nazwa) + ": dwa wiersze " + tekst);
            const auto d = dokumenty.find(tekst);
            // Checks one direction, that each row has an open document; the loop after this one
            // checks that each open document has a row.
            if (d == dokumenty.end() || d->second.pozostalo().zero()) {
                bledy.push_back(std::string(nazwa) + ": wiersz " + tekst + " nie jest dokumentem nierozliczonym");
                continue;
            }
            // Foreign documents are checked for their presence only. The sums gathered here are in
            // złoty and are compared with home-currency figures.
            if (!d->second.waluta.empty())
                continue;
            auto& o = otwarte[d->second.klucz.nazwaSkr];
            const Liczba reszta = (w.brutto - w.zaplaconoWZlotych()).liczba();
            const bool niedoplata = KwotyRozrachunku{w.wartoscR, w.wartoscZ}.niedoplata();
            // A stock invoice goes to its own sum whether underpaid or not, because the statements
            // count it, the hub does not, and the confirmation counts it on the sales side only.
            auto& suma = d->second.magazynowy ? (typ == 1 ? o.naleznosciMagazynowe : o.zobowiazaniaMagazynowe)
                         : typ == 1           ? (niedoplata ? o.naleznosciNiedoplacone : o.naleznosciNadplacone)
                                              : (niedoplata ? o.zobowiazaniaNiedoplacone : o.zobowiazaniaNadplacone);
            // The comparison is strict: an overpaid document dated 1 January 2018 itself is left
            // out, one dated the next day is counted.
            if (!niedoplata && !d->second.magazynowy && !(w.data > PoczatekNadplat))
                continue;   // an overpaid document of the other side counts only when dated after it
            suma += reszta;
        }
        for (const auto& [tekst, d] : dokumenty)
            if (d.rozlTyp == typ && !d.pozostalo().zero() && !wiersze.contains(tekst))
                bledy.push_back(std::string(nazwa) + ": brak wiersza dokumentu " + tekst);
    }

    // The statements, every currency apart: by the documents' own figures, and in the home
    // currency as the schedules tell it.
    for (int typ : {1, 2}) {
        const int drugi = typ == 1 ? 2 : 1;
        const char* nazwa = typ == 1 ? "zestawienie należności" : "zestawienie zobowiązań";
        std::map<std::pair<std::string, std::string>, Liczba> wgDokumentow;
        // A statement takes the underpaid documents of its own side, stock invoices included, and
        // the overpaid journal documents of the other side dated after the limit. Each adds value
        // less paid, with its sign.
        for (const auto& [tekst, d] : dokumenty)
            if ((d.rozlTyp == typ && d.niedoplata())
                || (d.rozlTyp == drugi && !d.magazynowy && d.nadplata() && d.klucz.dataDok > PoczatekNadplat))
                wgDokumentow[{d.klucz.nazwaSkr, d.waluta}] += d.pozostalo();
        std::map<std::pair<std::string, std::string>, Liczba> wZestawieniu;
        for (const auto& s : SumyOtwartych(static_cast<TypRozrachunku>(typ)))
            wZestawieniu[{s.nazwaSkr, s.waluta}] += s.wartosc - s.zaplacono;
        // Reading a missing key creates a zero entry in wZestawieniu, so a contractor absent from
        // the statement shows up as a difference. The next loop looks for the reverse and
        // therefore ignores zero entries.
        for (const auto& [klucz, kwota] : wgDokumentow)
            if (wZestawieniu[klucz] != kwota)
                bledy.push_back(std::string(nazwa) + " " + klucz.first + " " + klucz.second + ": "
                                + wZestawieniu[klucz].tekst() + ", dokumenty " + kwota.tekst());
        for (const auto& [klucz, kwota] : wZestawieniu)
            if (!wgDokumentow.contains(klucz) && !kwota.zero())
                bledy.push_back(std::string(nazwa) + " " + klucz.first + " " + klucz.second + ": " + kwota.tekst()
                                + " bez dokumentu");
        for (const char* kontrahent : Kontrahenci) {
            const auto& o = otwarte[kontrahent];
            // The same rule as above, told by the schedules' sums: receivables underpaid and in
            // stock, plus payables overpaid, and the mirror of it for the other statement.
            const Liczba zTerminarzy =
                typ == 1 ? o.naleznosciNiedoplacone + o.naleznosciMagazynowe + o.zobowiazaniaNadplacone
                         : o.zobowiazaniaNiedoplacone + o.zobowiazaniaMagazynowe + o.naleznosciNadplacone;
            if (wZestawieniu[{kontrahent, ""}] != zTerminarzy)
                bledy.push_back(std::string(nazwa) + " " + kontrahent + ": " + wZestawieniu[{kontrahent, ""}].tekst()
                                + ", terminarze " + zTerminarzy.tekst());
        }
    }

    // The hub's documents and the balance confirmation as of a day after every document and
    // payment: receivables plus, payables minus; the hub counts no stock invoice, the
    // confirmation only the sales ones.
    std::set<std::string> obce;   // contractor, number and date of a foreign document
    // The confirmation's items are matched here by contractor, number and date alone, so this set
    // is what keeps foreign documents out of the złoty sum.
    for (const auto& [tekst, d] : dokumenty)
        if (!d.waluta.empty())
            obce.insert(d.klucz.nazwaSkr + " " + d.klucz.numerDok + " " + d.klucz.dataDok.tekst());
    for (const char* kontrahent : Kontrahenci) {
        const auto& o = otwarte[kontrahent];
        const Liczba ksiegowe =
            o.naleznosciNiedoplacone + o.naleznosciNadplacone - o.zobowiazaniaNiedoplacone - o.zobowiazaniaNadplacone;
        Liczba wCentrum;
        // Only home-currency rows are added; a row that is neither a receivable nor a payable
        // counts as zero.
        for (const auto& w : ZbudujRozrachunki({.kontrahent = kontrahent}).wiersze)
            if (Waluta::krajowa(w.waluta))
                wCentrum += (w.wartosc - w.zaplacono)
                            * (w.rozlTyp == TypRozrachunku::Naleznosc      ? 1
                               : w.rozlTyp == TypRozrachunku::Zobowiazanie ? -1
                                                                           : 0);
        if (wCentrum != ksiegowe)
            bledy.push_back(std::string("rozrachunki z kontrahentami ") + kontrahent + ": " + wCentrum.tekst()
                            + ", terminarze " + ksiegowe.tekst());
        Liczba wPotwierdzeniu;
        // The last day of the current year lies after every date that the setup and the statement
        // import write, so nothing is cut off by the date.
        for (const auto& p : PozycjeSalda(kontrahent, Data::zDnia(RokBiezacy, 12, 31)))
            if (!obce.contains(std::string(kontrahent) + " " + p.numer + " " + p.data.tekst()))
                wPotwierdzeniu += p.kwota;
        if (wPotwierdzeniu != ksiegowe + o.naleznosciMagazynowe)
            bledy.push_back(std::string("potwierdzenie salda ") + kontrahent + ": " + wPotwierdzeniu.tekst()
                            + ", terminarze " + (ksiegowe + o.naleznosciMagazynowe).tekst());
    }
}

// No reminder lists a document that is not an underpaid receivable past its due date, and each
// it lists shows that document's figures.
void sprawdzWezwania(const std::map<std::string, Dokument>& dokumenty, std::vector<std::string>& bledy)
{
    for (const char* kontrahent : Kontrahenci)
        for (const auto& w : Wezwanie::utworz(kontrahent)) {
            // Total rows stand for no single document.
            if (w.razem())
                continue;
            // Searched by fields and not by map key, because the comparison with a reminder's row
            // does not use the year.
            const auto d = std::find_if(dokumenty.begin(), dokumenty.end(), [&](const auto& p) {
                const Dokument& x = p.second;
                return x.rozlTyp == 1 && !x.magazynowy && x.klucz.nazwaSkr == kontrahent
                       && x.klucz.numerDok == w.numerDok && x.klucz.dataDok == w.data;
            });
            const std::string opis = std::string("wezwanie ") + kontrahent + ": " + w.numerDok;
            // A missing document is reported first, since the later branches read through the
            // iterator. A document due today is not yet past its date. An overdue document that no
            // reminder lists is not reported.
            if (d == dokumenty.end())
                bledy.push_back(opis + " bez dokumentu");
            else if (!d->second.niedoplata() || !(d->second.termin < Dzisiaj()))
                bledy.push_back(opis + " nie jest niedopłaconą należnością po terminie: " + d->second.wartosc.tekst()
                                + " / " + d->second.zaplacono.tekst());
            else if (w.wartosc != d->second.wartosc || w.zaplacono != d->second.zaplacono)
                bledy.push_back(opis + ": " + w.wartosc.tekst() + " / " + w.zaplacono.tekst() + ", dokument "
                                + d->second.wartosc.tekst() + " / " + d->second.zaplacono.tekst());
        }
}

// Every payment, cash document, bank operation and compensation belongs to a day, and no cash
// or compensation number is taken twice (nor is 0 taken).
void sprawdzDatyINumery(std::vector<std::string>& bledy)
{
    // Takes the field as a parameter because the compensation tables are checked by DATA_DOK and
    // the others by DATA. It leaves the area at its end, so later loops start again from the first
    // row.
    const auto bezDaty = [&](ObszarRoboczy& o, const PoleD& pole, const std::string& nazwa) {
        for (bool jest = o.idzNaPoczatek(); jest; jest = o.pomin())
            if (o[pole].pusta())
                bledy.push_back(nazwa + ": rekord " + std::to_string(o.rekord()) + " bez daty");
    };
    for (int rok : {RokPoprzedni, RokBiezacy}) {
        auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(rok));
        bezDaty(z, DATA, "ZAPLATK " + std::to_string(rok));
        auto k = ObszarRoboczy::otworz("KASA", Rok(rok));
        bezDaty(k, DATA, "KASA " + std::to_string(rok));
        std::map<std::string, int> numery;
        for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin()) {
            // Within a year's cash a number may repeat under another symbol or in another month,
            // so both are part of the key.
            const std::string numer = Przytnij(k[SYMBOL]) + " " + k[NUMER].tekst() + "/" + k[MIESIAC].tekst();
            // Testing for exactly 2 reports a repeated number once, even if three documents carry
            // it; a number of zero or less is reported for every row.
            if (++numery[numer] == 2 || k[NUMER] <= Liczba(0))
                bledy.push_back("KASA " + std::to_string(rok) + ": numer " + numer + " dwa razy albo niedodatni");
        }
    }
    auto b = OtworzZbior("BANK");
    bezDaty(b, DATA, "BANK");
    auto p = OtworzZbior("KompensP");
    bezDaty(p, DATA_DOK, "KompensP");
    auto n = OtworzZbior("KOMPENS");
    bezDaty(n, DATA_DOK, "KOMPENS");
    // Compensation numbers are counted over the whole table, with no division by year.
    std::map<Liczba, int> kompensaty;
    for (bool jest = n.idzNaPoczatek(); jest; jest = n.pomin())
        if (++kompensaty[n[NUMER]] == 2 || n[NUMER] <= Liczba(0))
            bledy.push_back("KOMPENS: numer " + n[NUMER].tekst() + " dwa razy albo niedodatni");
}

}   // namespace

// Runs every check even after one has found something, so the result lists all disagreements
// together. The first document list keeps the raw fields that sprawdzZaplacono builds its keys
// from, the second the trimmed ones that the other checks look up; mixing them could miss matches.
// wpisane carries the złoty amounts typed by the user, which sprawdzKaseZaplat needs.
std::vector<std::string> NiezgodnosciKsiag(const std::vector<ZloteZaplaty>& wpisane)
{
    std::vector<std::string> bledy;
    const auto dokumenty = DokumentyKsiegi();
    sprawdzZaplacono(dokumenty, bledy);
    sprawdzKaseIBank(bledy);
    sprawdzKompensaty(bledy);
    const auto wszystkie = dokumentyKsiag();
    sprawdzKaseZaplat(wszystkie, wpisane, bledy);
    sprawdzRozrachunki(wszystkie, bledy);
    sprawdzTerminarzeIZestawienia(wszystkie, bledy);
    sprawdzWezwania(wszystkie, bledy);
    sprawdzDatyINumery(bledy);
    return bledy;
}

// Writes one line for each row: the table's name, then its columns in the order of their
// definition, separated by bars. Two dumps are equal when the tables hold the same rows.
std::string ZrzutDanych()
{
    std::string zrzut;
    for (const OpisTabeli& t : DefinicjeTabel()) {
        if (t.tymczasowa)
            continue;
        std::vector<std::string> wiersze;
        // A table that is not yearly still needs one pass, which the single 0 gives; it is not
        // used as a year.
        const std::vector<int> lata = t.roczna ? Magazyn::biezacy().lata() : std::vector<int>{0};
        for (int rok : lata) {
            auto o = t.roczna ? ObszarRoboczy::otworz(t.nazwa, Rok(rok)) : ObszarRoboczy::otworz(t.nazwa);
            for (bool jest = o.idzNaPoczatek(); jest; jest = o.pomin()) {
                std::string w = t.nazwa;
                for (std::size_t i = 0; i < t.pola.size(); ++i)
                    w += "|" + o.wartoscKolumny(static_cast<int>(i)).pokaz();
                wiersze.push_back(std::move(w));
            }
        }
        // Sorting within a table makes the dump independent of the order of records, while
        // repeated rows stay, so their number still counts.
        std::sort(wiersze.begin(), wiersze.end());
        for (const auto& w : wiersze)
            zrzut += w + "\n";
    }
    return zrzut;
}

// Returns a random share of an amount with the amount's sign and never zero. Callers should pass
// an amount other than zero, as zero would come back as -0.01.
Liczba Czesc(std::mt19937& los, const Liczba& kwota)
{
    // Mostly a part, sometimes the whole or a little more than it.
    const int procent = std::uniform_int_distribution<int>(1, 110)(los);
    // 37 percent of 300.30 is 111.111, rounded to 111.11.
    Liczba c = (kwota * procent / 100).zaokraglij(2);
    // A small share can round away: 10 percent of 0.02 is 0.002, which becomes 0.00 and is raised
    // to 0.01.
    if (c.zero())
        c = kwota.znak() > 0 ? Liczba::zTekstu("0.01") : Liczba::zTekstu("-0.01");
    return c;
}

bool RozliczLosowy(std::mt19937& los)
{
    const auto dokumenty = DokumentyKsiegi();
    // Needs at least one journal document, since the remainder of a division by zero is undefined.
    // The draw does not look at what is left to pay, so a settled document may come up.
    const auto& w = dokumenty[los() % dokumenty.size()];
    return NowaZaplata::rozlicz(w.klucz);
}

bool RozliczWszystkieLosowo(std::mt19937& los)
{
    std::vector<KluczDokumentu> klucze;
    // A number is drawn only for a document that is still open, so the sequence of draws depends
    // on the state of the books. About half of the open ones are taken.
    for (const auto& d : DokumentyKsiegi())
        if (!d.pozostalo.zero() && los() % 2 == 0)
            klucze.push_back(d.klucz);
    return NowaZaplata::rozliczWszystkie(klucze) > 0;
}

// Nets one receivable against one payable of a random contractor for one common amount. Returns
// false when no pair in one currency is open or when the posting does not succeed.
bool KompensujLosowo(std::mt19937& los)
{
    DokumentKompensaty d;
    d.nazwaSkr = Kontrahenci[los() % 2];
    d.data = Dzisiaj();
    d.numer = kolejnyWolny();
    // The pointers that wybierz returns point into these lists, which therefore have to stay
    // unchanged until the chosen rows are copied into d.
    const ListyKompensaty listy = wczytajOtwarteDokumenty(d.nazwaSkr);
    // A rok of 0 accepts any year. The year is read only after ksiegowy() has held, so the other
    // rows are dropped before their year is touched.
    auto wybierz = [&](const std::vector<WierszKompensaty>& lista, const std::string& waluta,
                       int rok) -> const WierszKompensaty* {
        std::vector<const WierszKompensaty*> pasujace;
        for (const auto& w : lista)
            if (w.ksiegowy() && Przytnij(w.waluta) == waluta && w.doRozliczenia() > 0
                && (rok == 0 || w.rok->numer() == rok))
                pasujace.push_back(&w);
        return pasujace.empty() ? nullptr : pasujace[los() % pasujace.size()];
    };
    // In złoty or in euro, the other when the one drawn has no pair open; a receivable of one
    // year against a payable of the other, when both are open.
    const bool wEuro = los() % 3 == 0;
    const int rok = los() % 2 ? RokPoprzedni : RokBiezacy;
    const WierszKompensaty* n = nullptr;
    const WierszKompensaty* z = nullptr;
    // Both sides are chosen anew for each currency, so a receivable left from the first pass is
    // never paired with a payable of the second.
    for (const char* waluta : {wEuro ? "EUR" : "", wEuro ? "" : "EUR"}) {
        n = wybierz(listy.naleznosci, waluta, rok);
        z = wybierz(listy.zobowiazania, waluta, rok == RokBiezacy ? RokPoprzedni : RokBiezacy);
        // No payable of the other year is open, so one of any year will do; the receivable gets
        // the same second chance.
        if (!z)
            z = wybierz(listy.zobowiazania, waluta, 0);
        if (!n)
            n = wybierz(listy.naleznosci, waluta, 0);
        if (n && z)
            break;
    }
    if (!n || !z)
        return false;
    // The share can reach 110 percent, so it is capped by what is left on both sides: with 500
    // against 300 and a draw of 80 percent, 400 is cut to 300.
    const Liczba kwota = std::min(Czesc(los, n->doRozliczenia()), std::min(n->doRozliczenia(), z->doRozliczenia()));
    d.listy.naleznosci = {*n};
    d.listy.zobowiazania = {*z};
    // The same amount goes on both sides, as sprawdzKompensaty expects the sides to be equal.
    d.listy.naleznosci[0].rozlicz = kwota;
    d.listy.zobowiazania[0].rozlicz = kwota;
    return zaksiegujKompensate(d).zaksiegowana();
}

bool ImportujWyciag(std::mt19937& los)
{
    // One to three operations.
    std::vector<OperacjaBankowa> operacje(1 + los() % 3);
    for (auto& o : operacje) {
        // Days stop at 28, so the date exists in each of the months January to June.
        o.data = Data::zDnia(RokBiezacy, 1 + static_cast<int>(los() % 6), 1 + static_cast<int>(los() % 28));
        // The draw becomes an int before the subtraction, as the generator's unsigned type would
        // wrap below zero. Amounts run from -1000.00 to 999.99: a draw of 123456 gives 234.56.
        o.kwota = Liczba(static_cast<int>(los() % 200000) - 100000) / 100;
        o.opis = "Przelew " + o.kwota.tekst(2);
        o.nazwaSkr = Kontrahenci[los() % 2];
    }
    // The addresses are taken once the vector is complete; adding an operation later could move
    // the elements and leave them dangling.
    std::vector<const OperacjaBankowa*> wskazniki;
    wskazniki.reserve(operacje.size());
    for (const auto& o : operacje)
        wskazniki.push_back(&o);
    return ZapiszOperacje(KontoFirmy, wskazniki) > 0;
}
