// Every table of the company data and every temporary table of the module, with its fields and
// index orders, declared once. Both storages create their tables from these declarations, and
// the field constants of pola.h name these fields.
//
// Conventions:
// - A field's width is characters for text and digits in all for a number; a date is 8 (YYYYMMDD),
//   a logical 1, a memo 0 (no limit).
// - Fields that meet across tables (contractor, document number, currency, payment form, bank
//   account, amounts) have one width everywhere, so that a key read from one table finds its row in
//   another and a copied row loses nothing.
// - A yearly table holds one accounting year per table file, or carries the year in ROK in SQL
//   storage; ROK is then its first field. Its orders do not name ROK: an order runs within a year.
// - Order 1 is the order a table opens in; ties always go by record number.

#include "host/tables/opis_tabeli.h"

#include <cstddef>
#include <functional>
#include <unordered_map>

namespace {

// Widths of the fields that several tables share.
constexpr int NazwaSkr = 30;   // contractor short name, KLIENT.NAZWA_SKR and every reference to it
constexpr int NumerDok = 40;   // number of a settled document (also FAKTURA of a stock document)
constexpr int FormaP = 30;     // payment form name, FZAPLATY.NAZWA and every reference to it
constexpr int Waluta = 3;      // currency code; empty means the home currency
constexpr int Konto = 52;      // bank account number, KONTAB.KONTO and every reference to it
constexpr int NazwaBanku = 50;
constexpr int Swift = 20;
constexpr int Tabela = 20;   // number of an exchange-rate table
constexpr int Uwagi = 100;
constexpr int Nip = 13;
constexpr int NazwaPelna = 150;
constexpr int Adres = 60;
constexpr int KodPocztowy = 6;
constexpr int Miasto = 40;
constexpr int Telefon = 40;
constexpr int Email = 60;
constexpr int KontoKsiegowe = 20;   // booking account of the ledger, KONTA.KONTO
constexpr int PrzedHand = 3;        // sales-representative code

OpisPola C(const char* nazwa, int szerokosc)
{
    return {nazwa, Typ::Tekst, szerokosc, 0};
}
OpisPola N(const char* nazwa, int cyfry, int miejsca = 0)
{
    return {nazwa, Typ::Liczba, cyfry, miejsca};
}
OpisPola D(const char* nazwa)
{
    return {nazwa, Typ::Data, 8, 0};
}
OpisPola L(const char* nazwa)
{
    return {nazwa, Typ::Logiczna, 1, 0};
}
OpisPola M(const char* nazwa)
{
    return {nazwa, Typ::Memo, 0, 0};
}

// An amount of money, a rate of exchange, an annual interest rate in percent, a year.
OpisPola Kwota(const char* nazwa)
{
    return N(nazwa, 15, 2);
}
OpisPola Kurs(const char* nazwa)
{
    return N(nazwa, 12, 6);
}
OpisPola Stawka(const char* nazwa)
{
    return N(nazwa, 7, 4);
}
OpisPola Rok()
{
    return N("ROK", 4);
}

template <typename... Pola>
OpisPorzadku wg(Pola... pola)
{
    return {{std::string(pola)...}};
}

// A journal row: the posted journal DZIENNIK, the entered journal WPISY and the working copy
// ZZAPLAT share it, so a row copies between them field by field.
std::vector<OpisPola> polaDziennika()
{
    return {
        Rok(),
        N("LP", 6),     // entry number in the ledger of the year
        D("DATA"),      // document date; the key's date and what DATA_DOK means here
        D("DATA_KS"),   // posting date
        C("NUMER_DOK", NumerDok),
        C("NAZWA_SKR", NazwaSkr),
        C("OPIS", 100),              // the economic event
        C("KONTO", KontoKsiegowe),   // booking account; KONTA.KSIEGA maps it to a ledger column
        N("REJESTR", 2),
        Kwota("KWOTA"),   // amount booked in that column
        Kwota("NETTO"),
        Kwota("VAT"),
        Kwota("BRUTTO"),      // gross value in złoty, negative for a correction
        Kwota("WARTOSC_R"),   // settlement value in the document's currency
        Kwota("WARTOSC_Z"),   // paid so far, in the document's currency
        N("ROZL_TYP", 1),     // 1 receivable, 2 payable, 0 not settled
        D("TERMIN_P"),
        C("FORMA_P", FormaP),
        C("WALUTA", Waluta),
        Kurs("KURS"),   // złoty per unit of the document's currency
        C("TABELA", Tabela),
        D("TABELA_D"),
        N("TYP_FAKT", 3),   // document type; decides split payment
        C("UWAGI", Uwagi),
        M("NOTATKI"),
    };
}

// Orders of a journal table. The module names 2 (contractor), 3, 4, 6, 15 and 18; an order
// without fields only keeps the numbering: it sorts by record number and has no index.
std::vector<OpisPorzadku> porzadkiDziennika()
{
    return {
        wg("LP"),                               // 1
        wg("NAZWA_SKR", "NUMER_DOK", "DATA"),   // 2 contractor, then the rest of the key
        wg("NUMER_DOK", "DATA"),                // 3 document number
        wg("DATA", "LP"),                       // 4 document date
        {},                                     // 5 unused
        wg("BRUTTO"),                           // 6 document value
        {},                                     // 7 unused
        {},                                     // 8 unused
        {},                                     // 9 unused
        {},                                     // 10 unused
        {},                                     // 11 unused
        {},                                     // 12 unused
        {},                                     // 13 unused
        {},                                     // 14 unused
        wg("TERMIN_P"),                         // 15 due date
        {},                                     // 16 unused
        {},                                     // 17 unused
        wg("TERMIN_P", "DATA"),                 // 18 delay: it grows as the due date recedes
    };
}

// A payment row, of ZAPLATK and of its working copy ZAPLATZ, which must match it exactly.
std::vector<OpisPola> polaZaplaty()
{
    return {
        Rok(),
        C("NAZWA_SKR", NazwaSkr),
        C("NUMER_DOK", NumerDok),
        D("DATA_DOK"),
        D("DATA"),        // payment date
        Kwota("KWOTA"),   // in the document's currency, with the sign of its value
        C("FORMA_P", FormaP),
        C("UWAGI", Uwagi),
        C("WALUTA", Waluta),   // the document's foreign currency, else empty
        Kurs("KURS"),
        C("TABELA", Tabela),
        D("TABELA_D"),
    };
}

std::vector<OpisTabeli> zbudujTabele()
{
    return {
        // ---- Company data: the settlement module's own tables and the journal it settles ----

        // Payments of settled documents, one row per payment, in the table of the document's year.
        // Lists of payments read it whole: in SQL storage its bare name spans every year.
        {.nazwa = "ZAPLATK",
         .roczna = true,
         .pola = polaZaplaty(),
         .porzadki = {wg("DATA"), wg("NUMER_DOK", "NAZWA_SKR", "DATA_DOK"),
                      wg("NAZWA_SKR", "NUMER_DOK", "DATA_DOK", "DATA")},
         .wszystkieLata = true},

        // Posted journal documents of the year (the revenue and expense ledger).
        {.nazwa = "DZIENNIK", .roczna = true, .pola = polaDziennika(), .porzadki = porzadkiDziennika()},

        // Journal documents entered and not yet posted; the journal-entry editor writes here too
        // (an exchange difference is such an entry).
        {.nazwa = "WPISY", .roczna = true, .pola = polaDziennika(), .porzadki = porzadkiDziennika()},

        // Stock documents of the year; an unposted (STAN 0) invoiced one is a settled document too.
        {.nazwa = "OBROTYD",
         .roczna = true,
         .pola = {Rok(),
                  C("SYMBOL", 3),
                  N("NUMER", 6),
                  D("DATA"),
                  C("NAZWA_SKR", NazwaSkr),
                  C("FAKTURA", NumerDok),
                  D("DATA_FAKT"),
                  D("TERMIN"),
                  C("FORMA_P", FormaP),
                  N("STAN", 1),
                  N("TYP_FAKT", 3),
                  C("WALUTA", Waluta),
                  Kurs("KURS"),
                  Kwota("VAT"),
                  Kwota("WARTOSC_F"),
                  Kwota("WARTOSC_Z"),
                  C("BANK", NazwaBanku),
                  C("SWIFT", Swift),
                  C("KONTO", Konto),
                  C("VOK_BANK", NazwaBanku),
                  C("VOK_SWIFT", Swift),
                  C("VOK_KONTO", Konto),
                  C("UWAGI", Uwagi)},
         .porzadki = {wg("DATA", "SYMBOL", "NUMER"),
                      {},
                      {},
                      {},
                      {},
                      {},
                      {},
                      {},
                      {},
                      wg("NAZWA_SKR", "FAKTURA", "DATA_FAKT")}},   // 10 contractor

        // Cash documents of the year: receipts KP, disbursements KW, opening balances BO.
        // Order 2 is the numbering key: numbers run per symbol, and per month under monthly numbering.
        {.nazwa = "KASA",
         .roczna = true,
         .pola = {Rok(), D("DATA"), N("GODZINA", 2), N("MINUTA", 2), C("SYMBOL", 2), N("NUMER", 6), N("MIESIAC", 2),
                  Kwota("KWOTA"), Kwota("SALDO"), C("OPIS", 50), C("NAZWA_SKR", NazwaSkr), C("NUMER_DOK", NumerDok),
                  D("DATA_DOK")},
         .porzadki = {wg("DATA", "GODZINA", "MINUTA"), wg("SYMBOL", "MIESIAC", "NUMER")}},

        // Interest periods of receivables as the interest overview last stored them.
        {.nazwa = "ODSETKI",
         .roczna = true,
         .pola = {Rok(), C("NAZWA_SKR", NazwaSkr), C("NUMER_DOK", NumerDok), D("DATA_DOK"), Kwota("KWOTA"), D("OD"),
                  D("DO"), Stawka("STAWKA"), Kwota("ODSETKI")},
         .porzadki = {wg("NAZWA_SKR", "NUMER_DOK", "DATA_DOK", "OD")}},

        // Operations of all the firm's bank accounts, every year, with the running balance per account.
        {.nazwa = "BANK",
         .roczna = false,
         .pola = {C("KONTO", Konto), D("DATA"), C("OPIS", 100), C("TYTUL", 200), Kwota("KWOTA"), Kwota("SALDO"),
                  C("NAZWA_SKR", NazwaSkr), C("NUMER_DOK", NumerDok), C("NUMER_DOK2", NumerDok),
                  C("NUMER_DOK3", NumerDok), C("NUMER_DOK4", NumerDok), C("NUMER_DOK5", NumerDok), M("UWAGI"),
                  C("WST_UZYTK", 20), D("WST_DATA"), C("ZMI_UZYTK", 20), D("ZMI_DATA")},
         .porzadki = {wg("DATA"), wg("KONTO", "DATA")}},

        // The firm's bank accounts; KONTO is what other tables store to name one.
        {.nazwa = "KONTAB",
         .roczna = false,
         .pola = {C("NAZWA", 50), C("BANK", NazwaBanku), C("SWIFT", Swift), C("KONTO", Konto), C("WALUTA", Waluta)},
         .porzadki = {wg("BANK"), wg("KONTO"), wg("NAZWA")}},

        // Contractors, by short name; P_ fields name the firm's account assigned for payments.
        {.nazwa = "KLIENT",
         .roczna = false,
         .pola = {C("NAZWA_SKR", NazwaSkr), C("NAZWA_PEL", NazwaPelna), C("ADRES", Adres), C("KOD", KodPocztowy),
                  C("MIASTO", Miasto), C("NIP_KOD", 2), C("NIP", Nip), C("TELEFON", Telefon), C("EMAIL", Email),
                  C("OSOBA_FAKT", 60), C("BANK", NazwaBanku), C("KONTO", Konto), C("P_BANK", NazwaBanku),
                  C("P_SWIFT", Swift), C("P_KONTO", Konto), C("PRZED_HAND", PrzedHand)},
         .porzadki = {wg("NAZWA_SKR"), wg("NAZWA_PEL"), wg("KOD"), wg("MIASTO"), wg("NIP")}},

        // The firm: one record with its name, address, default bank account and settings.
        {.nazwa = "FIRMA",
         .roczna = false,
         .pola = {C("NAZWAPELNA", NazwaPelna), C("ULICA", Adres), C("NRDOMU", 10), C("NRLOKALU", 10),
                  C("KOD", KodPocztowy), C("MIEJSCOWOS", Miasto), C("NIP", Nip), C("TELEFON", Telefon),
                  C("EMAIL", Email), C("BANK", NazwaBanku), C("KONTO", Konto), C("SWIFT", Swift), C("WALUTA", Waluta),
                  C("KONTO_VAT", Konto), N("NUM_KASY", 1),   // cash numbering: 0 yearly, 1 monthly
                  L("CZY_VAT"),                              // the firm is a VAT payer
                  L("RYCZALT")},                             // flat-rate taxation
         .porzadki = {}},

        // Company settings, one record: ZZDDPTOR lists only the current year's documents with
        // their payments; SNUO 1 starts interest on the first working day after the due date.
        {.nazwa = "USTAWIENIA", .roczna = false, .pola = {L("ZZDDPTOR"), N("SNUO", 1)}, .porzadki = {}},

        // Options remembered between runs, by name (the encoding of bank statements, list switches).
        {.nazwa = "OPCJE", .roczna = false, .pola = {C("NAZWA", 60), C("TRESC", 250)}, .porzadki = {wg("NAZWA")}},

        // Compensation documents: one header per number.
        {.nazwa = "KOMPENS",
         .roczna = false,
         // WARTOSC is the amount netted on each side, in the currency WALUTA ("" the home one).
         .pola = {N("NUMER", 5), C("NAZWA_SKR", NazwaSkr), D("DATA_DOK"), Kwota("WARTOSC"), C("WALUTA", Waluta)},
         .porzadki = {wg("NUMER"), wg("NAZWA_SKR"), wg("DATA_DOK")}},

        // Lines of compensation documents: TYP 0 a receivable, 1 a payable; in the order written.
        // The amounts are in the settled document's currency WALUTA.
        {.nazwa = "KompensP",
         .roczna = false,
         .pola = {N("NUMER", 5), N("TYP", 1), C("NUMER_DOK", NumerDok), Kwota("ROZLICZ"), Kwota("DO_ROZL"),
                  Kwota("WARTOSC_D"), D("DATA_DOK"), D("TERMIN_P"), C("WALUTA", Waluta)},
         .porzadki = {wg("NUMER")}},

        // Statutory interest rates, each in force from its DATA to the day before the next one.
        {.nazwa = "STODST", .roczna = false, .pola = {D("DATA"), Stawka("STAWKA")}, .porzadki = {wg("DATA")}},

        // ---- Company data the host keeps and the module reaches through host services ----

        // Booking accounts of the ledger; KSIEGA maps an account to its ledger column.
        {.nazwa = "KONTA",
         .roczna = false,
         .pola = {C("KONTO", KontoKsiegowe), C("NAZWA", 60), C("KSIEGA", 10), N("REJESTR", 2)},
         .porzadki = {wg("KONTO")}},

        // Exchange rates: the rate of a currency on a day, from a numbered rate table.
        {.nazwa = "KURSY",
         .roczna = false,
         .pola = {C("WALUTA", Waluta), D("DATA"), Kurs("KURS"), C("TABELA", Tabela)},
         .porzadki = {wg("WALUTA", "DATA"), wg("DATA", "WALUTA")}},

        // Currencies; KRAJOWA marks the home currency.
        {.nazwa = "WALUTY",
         .roczna = false,
         .pola = {C("WALUTA", Waluta), C("NAZWA", 40), L("KRAJOWA")},
         .porzadki = {wg("WALUTA")}},

        // Payment forms: days to the due date, the document a payment makes (1 transfer, 2 cash,
        // 0 none) and whether choosing the form pays the whole remainder.
        {.nazwa = "FZAPLATY",
         .roczna = false,
         .pola = {C("NAZWA", FormaP), N("TERMIN", 3), N("DOKUMENT", 1), L("ROZL_CAL")},
         .porzadki = {wg("NAZWA")}},

        // Transfer orders the host stores; the stored-orders export writes them to bank files.
        {.nazwa = "PRZELEWY",
         .roczna = false,
         .pola = {D("DATA"), Kwota("KWOTA"), C("TYTULEM", 140), C("NAZWA", 140), C("KONTO", Konto), C("NAZWAZL", 140),
                  C("NRRACH", Konto), C("WALUTA", Waluta), C("NAZWA_SKR", NazwaSkr), C("NUMER_DOK", NumerDok),
                  L("PODZIELONA"), Kwota("VAT"), C("NIP", Nip)},
         .porzadki = {wg("DATA"), wg("NAZWA_SKR", "DATA")}},

        // Contractors the host keeps for a purpose, such as posting exchange differences.
        {.nazwa = "KLIENCI_SPECJALNI",
         .roczna = false,
         .pola = {C("CEL", 60), C("NAZWA_SKR", NazwaSkr)},
         .porzadki = {wg("CEL")}},

        // Sales representatives; KLIENT.PRZED_HAND names one.
        {.nazwa = "PRZEDSTAWICIELE",
         .roczna = false,
         .pola = {C("PRZED_HAND", PrzedHand), C("NAZWA", 60)},
         .porzadki = {wg("PRZED_HAND")}},

        // The accounting years the firm has data for.
        {.nazwa = "LATA", .roczna = false, .pola = {Rok()}, .porzadki = {wg("ROK")}},

        // ---- Temporary tables: in memory, one copy per window ----

        // Documents with payments: a copy of each settled journal row of the years listed.
        {.nazwa = "ZZAPLAT",
         .roczna = false,
         .tymczasowa = true,
         .pola = polaDziennika(),
         .porzadki = {wg("ROK", "DATA"), wg("NAZWA_SKR", "NUMER_DOK", "DATA"), wg("NUMER_DOK", "DATA"), wg("DATA"),
                      wg("TERMIN_P"), wg("BRUTTO"), wg("TERMIN_P", "DATA")}},

        // All payments of every year, copied from ZAPLATK unchanged.
        {.nazwa = "ZAPLATZ",
         .roczna = false,
         .tymczasowa = true,
         .pola = polaZaplaty(),
         .porzadki = {wg("NUMER_DOK"), wg("DATA_DOK"), wg("NAZWA_SKR"), wg("DATA")}},

        // Settlement rows, one per settled document; in one-contractor mode the last is the total.
        {.nazwa = "RozliczK",
         .roczna = false,
         .tymczasowa = true,
         .pola = {N("ROZL_TYP", 1), C("NUMER_DOK", NumerDok), D("DATA"), D("TERMIN_P"), Kwota("BRUTTO"),
                  Kwota("WARTOSC_Z"), C("FORMA_P", FormaP), C("NAZWA_SKR", NazwaSkr), Rok(), C("WALUTA", Waluta),
                  N("OPOZNIENIE", 5), D("DATA_P")},
         .porzadki = {wg("DATA"), wg("NAZWA_SKR"), wg("NUMER_DOK")}},

        // A contractor's payments with their documents; the last row is the total.
        {.nazwa = "ZaplatH",
         .roczna = false,
         .tymczasowa = true,
         .pola = {N("ROZL_TYP", 1), C("NUMER_DOK", NumerDok), D("DATA"), D("TERMIN_P"), C("FORMA_P", FormaP),
                  Kwota("BRUTTO"), Kwota("WARTOSC_Z"), Kwota("KWOTA_Z"), D("DATA_Z"), C("UWAGI", Uwagi)},
         .porzadki = {wg("DATA"), wg("NUMER_DOK"), wg("DATA_Z")}},

        // Payment schedule rows as the settlement functions deliver them, with the contractor's
        // sales representative and the counts of documents a row rests on. BRUTTO and VAT are in
        // złoty; like a journal row, a row holds its value WARTOSC_R and paid amount WARTOSC_Z in
        // the document's currency with its WALUTA and KURS, so that the settlement functions tell
        // settled in that currency and give the złoty figures at the rate.
        {.nazwa = "TERMIND",
         .roczna = false,
         .tymczasowa = true,
         .pola = {Rok(),
                  C("NUMER_DOK", NumerDok),
                  C("NAZWA_SKR", NazwaSkr),
                  C("NAZWA_PEL", NazwaPelna),
                  C("ADRES", Adres),
                  C("KOD", KodPocztowy),
                  C("MIASTO", Miasto),
                  C("NIP_KOD", 2),
                  C("NIP", Nip),
                  D("DATA"),
                  Kwota("BRUTTO"),
                  Kwota("VAT"),
                  C("FORMA_P", FormaP),
                  D("TERMIN_P"),
                  Kwota("WARTOSC_Z"),
                  C("PRZED_HAND", PrzedHand),
                  C("UWAGI", Uwagi),
                  M("NOTATKI"),
                  N("TYP_FAKT", 3),
                  N("WPISY", 5),
                  N("DZIENNIK", 5),
                  N("OBROTYD", 5),
                  Kwota("WARTOSC_R"),
                  C("WALUTA", Waluta),
                  Kurs("KURS")},
         .porzadki = {wg("TERMIN_P"), wg("NUMER_DOK"), wg("NAZWA_SKR"), wg("DATA")}},

        // Statement of receivables or payables: open sums per contractor and currency.
        // POZOST_ZL: the remainder in złoty, which the filter's bounds in złoty compare.
        {.nazwa = "ZDLUZN",
         .roczna = false,
         .tymczasowa = true,
         .pola = {Rok(), C("NAZWA_SKR", NazwaSkr), C("WALUTA", Waluta), Kwota("BRUTTO"), Kwota("WARTOSC_Z"),
                  Kwota("POZOSTALO"), Kwota("POZOST_ZL")},
         .porzadki = {wg("NAZWA_SKR", "WALUTA"), wg("POZOSTALO"), wg("BRUTTO")}},

        // Statement of settlements: receivables (N_) and payables (Z_) per contractor and currency;
        // …_POZOS_ZL the remainders in złoty, for the filter.
        {.nazwa = "ZROZRACH",
         .roczna = false,
         .tymczasowa = true,
         .pola = {Rok(), C("NAZWA_SKR", NazwaSkr), C("WALUTA", Waluta), Kwota("N_BRUTTO"), Kwota("N_WARTSC_Z"),
                  Kwota("N_POZOSTAL"), Kwota("Z_BRUTTO"), Kwota("Z_WARTSC_Z"), Kwota("Z_POZOSTAL"), Kwota("N_POZOS_ZL"),
                  Kwota("Z_POZOS_ZL")},
         .porzadki = {wg("NAZWA_SKR", "WALUTA"), wg("N_POZOSTAL"), wg("N_BRUTTO"), wg("Z_POZOSTAL"), wg("Z_BRUTTO")}},
    };
}

char Wielka(char znak)
{
    return znak >= 'a' && znak <= 'z' ? static_cast<char>(znak - 'a' + 'A') : znak;
}

// Table and field names are ASCII and are compared without case.
struct SkrotBezWielkosci {
    std::size_t operator()(std::string_view tekst) const noexcept
    {
        std::size_t skrot = 14695981039346656037ULL;
        for (char znak : tekst)
            skrot = (skrot ^ static_cast<unsigned char>(Wielka(znak))) * 1099511628211ULL;
        return skrot;
    }
};

struct RowneBezWielkosci {
    bool operator()(std::string_view a, std::string_view b) const noexcept
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Wielka(a[i]) != Wielka(b[i]))
                return false;
        return true;
    }
};

template <typename T>
using MapaNazw = std::unordered_map<std::string_view, T, SkrotBezWielkosci, RowneBezWielkosci>;

// Built once, in place: the maps hold views of the names inside `tabele`, which never moves.
struct Katalog {
    std::vector<OpisTabeli> tabele = zbudujTabele();
    MapaNazw<const OpisTabeli*> tabelePoNazwie;
    std::vector<MapaNazw<int>> polaTabel;   // parallel to tabele

    Katalog()
    {
        polaTabel.resize(tabele.size());
        for (std::size_t t = 0; t < tabele.size(); ++t) {
            tabelePoNazwie.emplace(tabele[t].nazwa, &tabele[t]);
            for (std::size_t p = 0; p < tabele[t].pola.size(); ++p)
                polaTabel[t].emplace(tabele[t].pola[p].nazwa, static_cast<int>(p));
        }
    }
    Katalog(const Katalog&) = delete;
    Katalog& operator=(const Katalog&) = delete;
};

const Katalog& katalog()
{
    static const Katalog jedyny;
    return jedyny;
}

}   // namespace

const std::vector<OpisTabeli>& DefinicjeTabel()
{
    return katalog().tabele;
}

const OpisTabeli* ZnajdzDefinicje(std::string_view nazwa)
{
    const auto& mapa = katalog().tabelePoNazwie;
    const auto znaleziona = mapa.find(nazwa);
    return znaleziona == mapa.end() ? nullptr : znaleziona->second;
}

int OpisTabeli::indeksPola(std::string_view nazwa) const
{
    // A declared table answers from its map; a description made elsewhere (a test, an imported
    // file) is searched field by field.
    const auto& k = katalog();
    const std::less<> przed;
    if (!przed(this, k.tabele.data()) && przed(this, k.tabele.data() + k.tabele.size())) {
        const auto& mapa = k.polaTabel[static_cast<std::size_t>(this - k.tabele.data())];
        const auto znalezione = mapa.find(nazwa);
        return znalezione == mapa.end() ? -1 : znalezione->second;
    }
    const RowneBezWielkosci rowne;
    for (std::size_t p = 0; p < pola.size(); ++p)
        if (rowne(pola[p].nazwa, nazwa))
            return static_cast<int>(p);
    return -1;
}
