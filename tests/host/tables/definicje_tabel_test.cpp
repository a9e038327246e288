/*
 * Checks the declared table descriptions against one another, against the field constants and
 * against the query and filter texts that name their fields, without opening a database. The tests
 * share no changing state: each walks DefinicjeTabel() or looks up single entries through Tabela
 * and Pole, which throw on an unknown name so that a typing mistake ends the test with a message.
 * Expected shapes are written here by hand, while the constants are parsed from the source of
 * pola.h at run time, so the source tree must be present where the tests run.
 */
#include "host/tables/opis_tabeli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "host/tables/pola.h"

namespace {

// Changes the letters a to z and nothing else, whatever the locale is. The bytes of Polish letters
// in UTF-8 pass through as they are.
std::string Wielkie(std::string tekst)
{
    for (char& znak : tekst)
        if (znak >= 'a' && znak <= 'z')
            znak = static_cast<char>(znak - 'a' + 'A');
    return tekst;
}

// Returns the declared description itself and not a copy, so its address can be compared with what
// ZnajdzDefinicje returns, as the query text test does.
const OpisTabeli& Tabela(std::string_view nazwa)
{
    const OpisTabeli* tabela = ZnajdzDefinicje(nazwa);
    if (!tabela)
        throw std::runtime_error("brak tabeli " + std::string(nazwa));
    return *tabela;
}

const OpisPola& Pole(std::string_view tabela, std::string_view pole)
{
    const OpisTabeli& t = Tabela(tabela);
    const int indeks = t.indeksPola(pole);
    // The sign is checked before the cast, since -1 as std::size_t would be an index far outside
    // the list.
    if (indeks < 0)
        throw std::runtime_error("brak pola " + std::string(pole) + " w " + std::string(tabela));
    return t.pola[static_cast<std::size_t>(indeks)];
}

// Two fields agree when name, type, width and decimal places are all equal. The name is compared
// with its case, so fields that are named differently need their widths compared directly, as is
// done for account numbers below.
bool Rowne(const OpisPola& a, const OpisPola& b)
{
    return a.nazwa == b.nazwa && a.typ == b.typ && a.szerokosc == b.szerokosc && a.miejsca == b.miejsca;
}

}   // namespace

// Keeps the rules the declarations must follow whichever table is added: unique names, sensible
// widths, the year field in place, and orders built from existing fields.
TEST(DefinicjeTabel, KazdaTabelaJestSpojna)
{
    std::set<std::string> nazwyTabel;
    for (const OpisTabeli& tabela : DefinicjeTabel()) {
        SCOPED_TRACE(tabela.nazwa);
        // Names are compared in upper case because tables are looked up without regard to case:
        // KompensP and KOMPENSP would be one table to the lookup.
        EXPECT_TRUE(nazwyTabel.insert(Wielkie(tabela.nazwa)).second) << "tabela zadeklarowana dwa razy";
        // An assertion that stops the test, as the yearly check below reads the first field.
        ASSERT_FALSE(tabela.pola.empty());

        std::set<std::string> nazwyPol;
        for (const OpisPola& pole : tabela.pola) {
            SCOPED_TRACE(pole.nazwa);
            // Inserted as written. The next check demands upper case, so two names differing only
            // in case cannot slip through both.
            EXPECT_TRUE(nazwyPol.insert(pole.nazwa).second) << "pole powtórzone";
            EXPECT_EQ(pole.nazwa, Wielkie(pole.nazwa));
            switch (pole.typ) {
            case Typ::Tekst:
                EXPECT_GT(pole.szerokosc, 0);
                EXPECT_EQ(pole.miejsca, 0);
                break;
            case Typ::Liczba:
                // The width must be greater than the number of decimal places, so a number with 2
                // places needs a width of at least 3.
                EXPECT_GT(pole.szerokosc, pole.miejsca);
                EXPECT_GE(pole.miejsca, 0);
                break;
            // The remaining types have no decimal places. Their width is not checked here.
            default:
                EXPECT_EQ(pole.miejsca, 0);
                break;
            }
        }

        // A yearly table carries its year first, as a four-digit whole number.
        if (tabela.roczna) {
            // Stops the test if the year is not the first field, because the shape check after it
            // reads position 0.
            ASSERT_EQ(tabela.indeksPola("ROK"), 0);
            EXPECT_TRUE(Rowne(tabela.pola[0], OpisPola{"ROK", Typ::Liczba, 4, 0}));
        }

        for (std::size_t p = 0; p < tabela.porzadki.size(); ++p) {
            // Orders are numbered from 1 in messages, as they are in the table of orders further
            // down, so position 0 is shown as order 1.
            SCOPED_TRACE("porządek " + std::to_string(p + 1));
            // An order without fields only keeps the numbering; the order a table opens in is real.
            if (p == 0) {
                EXPECT_FALSE(tabela.porzadki[p].pola.empty());
            }
            for (const std::string& pole : tabela.porzadki[p].pola)
                EXPECT_GE(tabela.indeksPola(pole), 0) << pole;
        }
    }
    // The loop above checks the year field only where the yearly flag is set, so a flag lost or
    // added by mistake would pass it. These samples pin the flag itself.
    for (const char* roczna : {"ZAPLATK", "DZIENNIK", "WPISY", "OBROTYD", "KASA", "ODSETKI"})
        EXPECT_TRUE(Tabela(roczna).roczna) << roczna;
    for (const char* bezRoku : {"BANK", "KONTAB", "KLIENT", "FIRMA", "KOMPENS", "KompensP", "STODST"})
        EXPECT_FALSE(Tabela(bezRoku).roczna) << bezRoku;
}

TEST(DefinicjeTabel, NazwyTabelIPolSzukaneBezWielkosciLiter)
{
    const OpisTabeli* zaplatk = ZnajdzDefinicje("ZAPLATK");
    ASSERT_NE(zaplatk, nullptr);
    // The pointers are compared, so another spelling must lead to the same description and not
    // merely to an equal one.
    EXPECT_EQ(ZnajdzDefinicje("ZaplatK"), zaplatk);
    EXPECT_EQ(ZnajdzDefinicje("zaplatk"), zaplatk);
    // The description keeps the case it was declared with, whatever case was asked for.
    EXPECT_EQ(ZnajdzDefinicje("kompensp")->nazwa, "KompensP");
    EXPECT_EQ(ZnajdzDefinicje("TerminD")->nazwa, "TERMIND");
    EXPECT_EQ(ZnajdzDefinicje("StOdst")->nazwa, "STODST");
    EXPECT_EQ(ZnajdzDefinicje("Firma")->nazwa, "FIRMA");
    // Neither a shortened nor a lengthened name matches, and an empty one finds nothing: the
    // answer is null, not the nearest table.
    EXPECT_EQ(ZnajdzDefinicje("ZAPLAT"), nullptr);
    EXPECT_EQ(ZnajdzDefinicje("ZAPLATKI"), nullptr);
    EXPECT_EQ(ZnajdzDefinicje(""), nullptr);

    const int kwota = zaplatk->indeksPola("KWOTA");
    ASSERT_GE(kwota, 0);
    EXPECT_EQ(zaplatk->pola[static_cast<std::size_t>(kwota)].nazwa, "KWOTA");
    EXPECT_EQ(zaplatk->indeksPola("kwota"), kwota);
    EXPECT_EQ(zaplatk->indeksPola("Kwota"), kwota);
    // A missing field is -1, for part of a name and for an empty name alike.
    EXPECT_EQ(zaplatk->indeksPola("KWOT"), -1);
    EXPECT_EQ(zaplatk->indeksPola(""), -1);

    // A description that is not one of the declared tables answers the same way.
    OpisTabeli kopia = *zaplatk;
    // The added field exists in the copy alone and stands last, so its index is the new size less
    // one. The lookup has to search the object it is called on, not the declared table of the same
    // name.
    kopia.pola.push_back({"DODATKOWE", Typ::Tekst, 5, 0});
    EXPECT_EQ(kopia.indeksPola("kwota"), kwota);
    EXPECT_EQ(kopia.indeksPola("dodatkowe"), static_cast<int>(kopia.pola.size()) - 1);
    EXPECT_EQ(kopia.indeksPola("BRAK"), -1);
}

// The constants are read from pola.h itself, so that a constant added there is checked without
// being listed again here.
TEST(DefinicjeTabel, KazdaStalaPolaNazywaPoleTegoTypu)
{
    // Resolved from this source's own directory: three levels up from tests/host/tables is the
    // root that holds src.
    const auto sciezka = std::filesystem::path(__FILE__).parent_path() / "../../../src/host/tables/pola.h";
    std::ifstream plik(sciezka);
    ASSERT_TRUE(plik) << sciezka;
    std::stringstream tresc;
    tresc << plik.rdbuf();
    // The text needs a variable of its own, because the regex iterators point into it and would
    // dangle on a temporary.
    const std::string tekst = tresc.str();

    // The letter that ends the constant's type name gives the field type. These are the same five
    // letters the pattern accepts, so the lookup by at() below does not throw.
    const std::map<char, Typ> typy{
        {'C', Typ::Tekst}, {'N', Typ::Liczba}, {'D', Typ::Data}, {'L', Typ::Logiczna}, {'M', Typ::Memo}};
    // Captures the type letter, the identifier and the quoted field name. A constant declared with
    // other spacing or wording is not matched, and its field is then reported at the end as having
    // no constant, unless another constant names it.
    const std::regex stala(R"x(inline const Pole([CNDLM]) (\w+)\{"(\w+)"\};)x");
    std::set<std::string> nazwanePola;
    std::vector<std::string> stale;
    for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), stala); it != std::sregex_iterator(); ++it) {
        const Typ typ = typy.at((*it)[1].str()[0]);
        const std::string identyfikator = (*it)[2];
        const std::string pole = (*it)[3];
        SCOPED_TRACE(identyfikator);
        stale.push_back(identyfikator);
        nazwanePola.insert(pole);
        // A constant named exactly like its field may serve many tables, so it is enough that one
        // table has the field with this type.
        if (identyfikator == pole) {
            const bool jest = std::any_of(DefinicjeTabel().begin(), DefinicjeTabel().end(), [&](const OpisTabeli& t) {
                const int i = t.indeksPola(pole);
                return i >= 0 && t.pola[static_cast<std::size_t>(i)].typ == typ;
            });
            EXPECT_TRUE(jest) << "żadna tabela nie ma pola " << pole << " tego typu";
        } else {
            // <table>_<field>: that table's field, of the constant's type.
            ASSERT_TRUE(identyfikator.ends_with("_" + pole));
            // For BANK_UWAGI and the field UWAGI, 10 - 5 - 1 = 4 letters are kept, which gives
            // BANK.
            const std::string tabela = identyfikator.substr(0, identyfikator.size() - pole.size() - 1);
            EXPECT_EQ(Pole(tabela, pole).typ, typ);
        }
    }
    // Guards against a pattern that has stopped matching: with no constants found, the loop above
    // would check nothing and pass.
    EXPECT_GT(stale.size(), 100U);
    EXPECT_EQ(std::set<std::string>(stale.begin(), stale.end()).size(), stale.size()) << "stała powtórzona";

    // The opposite direction: a field added to a table must have a constant. The comparison is by
    // name alone, since the types were checked above.
    for (const OpisTabeli& tabela : DefinicjeTabel())
        for (const OpisPola& pole : tabela.pola)
            EXPECT_TRUE(nazwanePola.count(pole.nazwa)) << tabela.nazwa << "." << pole.nazwa << " nie ma stałej";

    // The constants compile to the types the tables give.
    static_assert(std::remove_cvref_t<decltype(KWOTA)>::typ == Typ::Liczba
                  && std::remove_cvref_t<decltype(NAZWA_SKR)>::typ == Typ::Tekst
                  && std::remove_cvref_t<decltype(DATA_DOK)>::typ == Typ::Data
                  && std::remove_cvref_t<decltype(BANK_UWAGI)>::typ == Typ::Memo);
    // The identifier is the same for either case of the field name.
    EXPECT_EQ(KWOTA.id, IdentyfikatorPola("kwota"));
    EXPECT_NE(KWOTA.id, NAZWA_SKR.id);
    // The id follows the field name and not the name of the constant, so BANK_UWAGI and UWAGI
    // address a row in the same way.
    EXPECT_EQ(BANK_UWAGI.id, UWAGI.id);
}

// Rows copied from one table into another by field name lose nothing, and keys read in one
// table find their rows in another only when the key fields agree in type and width.
TEST(DefinicjeTabel, PolaKopiowaneIKluczeMajaJedenKsztalt)
{
    const struct {
        const char* kopia;
        const char* zrodlo;
    } kopie[] = {{"ZAPLATZ", "ZAPLATK"}, {"ZZAPLAT", "DZIENNIK"}, {"WPISY", "DZIENNIK"}};
    // The source's fields are walked, so the copy may have further fields of its own. One that the
    // copy lacks makes Pole throw and ends the test.
    for (const auto& [kopia, zrodlo] : kopie)
        for (const OpisPola& pole : Tabela(zrodlo).pola)
            EXPECT_TRUE(Rowne(Pole(kopia, pole.nazwa), pole)) << kopia << "." << pole.nazwa;

    for (const char* klucz : {"NAZWA_SKR", "NUMER_DOK", "DATA_DOK", "WALUTA", "FORMA_P", "ROK", "PRZED_HAND"}) {
        // The first table that has the field sets the shape, and the later ones are compared with
        // it. Tables without the field are passed over.
        const OpisPola* pierwsze = nullptr;
        for (const OpisTabeli& tabela : DefinicjeTabel()) {
            const int i = tabela.indeksPola(klucz);
            if (i < 0)
                continue;
            const OpisPola& pole = tabela.pola[static_cast<std::size_t>(i)];
            if (!pierwsze)
                pierwsze = &pole;
            EXPECT_TRUE(Rowne(pole, *pierwsze)) << tabela.nazwa << "." << klucz;
        }
    }
    // A bank account is named by the same text wherever it is stored.
    const OpisPola& konto = Pole("KONTAB", "KONTO");
    for (const auto& [tabela, pole] : std::vector<std::pair<const char*, const char*>>{{"BANK", "KONTO"},
                                                                                       {"FIRMA", "KONTO"},
                                                                                       {"KLIENT", "P_KONTO"},
                                                                                       {"OBROTYD", "KONTO"},
                                                                                       {"OBROTYD", "VOK_KONTO"}}) {
        EXPECT_EQ(Pole(tabela, pole).typ, konto.typ) << tabela << "." << pole;
        EXPECT_EQ(Pole(tabela, pole).szerokosc, konto.szerokosc) << tabela << "." << pole;
    }
    // A width that differed here would cut a payment form, or a document number in the line below,
    // when it is stored in the other table.
    EXPECT_EQ(Pole("FZAPLATY", "NAZWA").szerokosc, Pole("ZAPLATK", "FORMA_P").szerokosc);
    EXPECT_EQ(Pole("OBROTYD", "FAKTURA").szerokosc, Pole("ZAPLATK", "NUMER_DOK").szerokosc);
}

// The orders that the module's windows, enumerators and numbering seek in.
TEST(DefinicjeTabel, PorzadkiUzywaneWModuleMajaSwojeKlucze)
{
    // Each entry gives a table, an order number counted from 1, and the fields that order must
    // begin with. {"DZIENNIK", 3, {"NUMER_DOK"}} means that porzadki[2] starts with NUMER_DOK;
    // further fields after it are allowed. Moving an order in a declaration changes its number and
    // shows up here.
    const struct {
        const char* tabela;
        std::size_t numer;
        std::vector<std::string> poczatek;
    } porzadki[] = {
        {"ZAPLATK", 3, {"NAZWA_SKR"}},
        {"DZIENNIK", 2, {"NAZWA_SKR"}},
        {"DZIENNIK", 3, {"NUMER_DOK"}},
        {"DZIENNIK", 4, {"DATA"}},
        {"DZIENNIK", 6, {"BRUTTO"}},
        {"DZIENNIK", 15, {"TERMIN_P"}},
        {"DZIENNIK", 18, {"TERMIN_P"}},
        {"WPISY", 2, {"NAZWA_SKR"}},
        {"OBROTYD", 10, {"NAZWA_SKR"}},
        {"KASA", 1, {"DATA", "GODZINA", "MINUTA"}},
        {"KASA", 2, {"SYMBOL", "MIESIAC", "NUMER"}},
        {"BANK", 1, {"DATA"}},
        {"KONTAB", 1, {"BANK"}},
        {"KONTAB", 2, {"KONTO"}},
        {"KONTAB", 3, {"NAZWA"}},
        {"KLIENT", 1, {"NAZWA_SKR"}},
        {"KLIENT", 4, {"MIASTO"}},
        {"KLIENT", 5, {"NIP"}},
        {"KOMPENS", 1, {"NUMER"}},
        {"KOMPENS", 2, {"NAZWA_SKR"}},
        {"KOMPENS", 3, {"DATA_DOK"}},
        {"KompensP", 1, {"NUMER"}},
        {"STODST", 1, {"DATA"}},
        {"ZZAPLAT", 2, {"NAZWA_SKR"}},
        {"ZZAPLAT", 3, {"NUMER_DOK"}},
        {"ZZAPLAT", 4, {"DATA"}},
        {"ZZAPLAT", 5, {"TERMIN_P"}},
        {"ZZAPLAT", 6, {"BRUTTO"}},
        {"ZZAPLAT", 7, {"TERMIN_P"}},
        {"ZAPLATZ", 1, {"NUMER_DOK"}},
        {"ZAPLATZ", 2, {"DATA_DOK"}},
        {"ZAPLATZ", 3, {"NAZWA_SKR"}},
        {"ZAPLATZ", 4, {"DATA"}},
        {"RozliczK", 1, {"DATA"}},
        {"RozliczK", 2, {"NAZWA_SKR"}},
        {"RozliczK", 3, {"NUMER_DOK"}},
        {"ZaplatH", 1, {"DATA"}},
        {"ZaplatH", 2, {"NUMER_DOK"}},
        {"ZaplatH", 3, {"DATA_Z"}},
        {"TERMIND", 1, {"TERMIN_P"}},
        {"TERMIND", 2, {"NUMER_DOK"}},
        {"TERMIND", 3, {"NAZWA_SKR"}},
        {"TERMIND", 4, {"DATA"}},
        {"ZDLUZN", 1, {"NAZWA_SKR", "WALUTA"}},
        {"ZDLUZN", 2, {"POZOSTALO"}},
        {"ZDLUZN", 3, {"BRUTTO"}},
        {"ZROZRACH", 1, {"NAZWA_SKR", "WALUTA"}},
        {"ZROZRACH", 2, {"N_POZOSTAL"}},
        {"ZROZRACH", 3, {"N_BRUTTO"}},
        {"ZROZRACH", 4, {"Z_POZOSTAL"}},
        {"ZROZRACH", 5, {"Z_BRUTTO"}},
    };
    for (const auto& [tabela, numer, poczatek] : porzadki) {
        const OpisTabeli& t = Tabela(tabela);
        // Checked before numer - 1 is used as an index.
        ASSERT_LE(numer, t.porzadki.size()) << tabela << " porządek " << numer;
        const auto& pola = t.porzadki[numer - 1].pola;
        // The comparison below reads as many fields from the order as are expected, so a shorter
        // order has to stop the test first.
        ASSERT_GE(pola.size(), poczatek.size()) << tabela << " porządek " << numer;
        EXPECT_TRUE(std::equal(poczatek.begin(), poczatek.end(), pola.begin())) << tabela << " porządek " << numer;
    }
    // The cash numbering seeks symbol, month and number and nothing more.
    EXPECT_EQ(Tabela("KASA").porzadki[1].pola, (std::vector<std::string>{"SYMBOL", "MIESIAC", "NUMER"}));
}

// Every field that the module's query and filter texts name is a field of their table.
TEST(DefinicjeTabel, TekstyModuluNazywajaIstniejacePola)
{
    // Begins with a space, as it is appended directly to a table name. The year is the first
    // parameter, which the ROK={1} check below relies on.
    const std::string klucz = " WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";
    const struct {
        const char* tabela;
        std::string tekst;
    } teksty[] = {
        {"ZAPLATK", "FROM ZAPLATK" + klucz},
        {"KASA", "FROM KASA" + klucz},
        {"ODSETKI", "FROM ODSETKI" + klucz},
        {"DZIENNIK", "FROM DZIENNIK" + klucz},
        {"KLIENT", "FROM KLIENT WHERE NAZWA_SKR={1}"},
        {"BANK", "FROM BANK WHERE KONTO={1}"},
        {"OBROTYD", "SELECT * FROM OBROTYD WHERE NAZWA_SKR={1}"},
        {"KONTAB", "NAZWA = {1}"},
        {"KASA",
         R"x((.T.).AND.(SYMBOL=="KP").AND.(FIELD->DATA>=CToD("01-03-2026")).AND.(FIELD->DATA<=CToD("31-03-2026")).AND.(AllTrim(FIELD->NAZWA_SKR)=="ABC"))x"},
        {"BANK",
         R"x((AllTrim(FIELD->KONTO)=="123").AND.(FIELD->DATA>=CToD("01-03-2026")).AND.(AllTrim(FIELD->NAZWA_SKR)==AllTrim("ABC")))x"},
        {"TERMIND",
         R"x((.T.).AND.(VAL(Str(Date()-FIELD->TERMIN_P,5))>=30).AND.(FIELD->NAZWA_SKR=="ABC").AND.(FIELD->PRZED_HAND=="X").AND.(AllTrim(FIELD->FORMA_P)=="przelew").AND.(FIELD->DATA<=CToD("31-12-2026")))x"},
        {"ZDLUZN", "(.T.).AND.(POZOSTALO>=0.01).AND.(POZOSTALO<=100)"},
        {"ZROZRACH", "(.T.).AND.(N_POZOSTAL>=1).AND.(N_POZOSTAL<=2).AND.(Z_POZOSTAL>=3).AND.(Z_POZOSTAL<=4)"},
        {"KOMPENS", "Str(NUMER,5)+'/'+StrTrim(MEMVAR->RokKsiegowy)"},
    };
    // Outside quoted values, a field is a capitalised name that is neither a function (before "("),
    // nor an alias (before "->"), nor the operator .AND. .
    const std::regex cytat(R"x("[^"]*"|'[^']*')x");
    // The name is the second group. The look-ahead also refuses a name cut short: in VAL( neither
    // VAL nor VA matches, and in CToD nothing does. Single letters, as in .T., are too short to
    // match.
    const std::regex nazwa(R"x((^|[^.A-Za-z0-9_])([A-Z][A-Z0-9_]+)(?![A-Za-z0-9_(]|->))x");
    for (const auto& [tabela, tekst] : teksty) {
        SCOPED_TRACE(tekst);
        const OpisTabeli& t = Tabela(tabela);
        // Quoted values are emptied first, otherwise "KP" or "ABC" would be taken for field names.
        std::string reszta = std::regex_replace(tekst, cytat, "\"\"");
        if (const auto od = reszta.find("FROM "); od != std::string::npos) {
            // In "FROM BANK WHERE KONTO={1}" the name starts at 5 and the next space is at 9,
            // giving the four letters BANK. What remains is " WHERE KONTO={1}", so neither the
            // table name nor anything before FROM is taken for a field.
            const auto koniec = reszta.find(' ', od + 5);
            EXPECT_EQ(ZnajdzDefinicje(reszta.substr(od + 5, koniec - od - 5)), &t);
            reszta = koniec == std::string::npos ? "" : reszta.substr(koniec);
            // A key query on a yearly table names the year; the enumerator's own statement does not,
            // as the enumerator walks the years itself.
            if (t.roczna && tekst.starts_with("FROM ")) {
                EXPECT_NE(reszta.find("ROK={1}"), std::string::npos);
            }
        }
        int pol = 0;
        for (auto it = std::sregex_iterator(reszta.begin(), reszta.end(), nazwa); it != std::sregex_iterator(); ++it) {
            std::string pole = (*it)[2];
            // Query keywords look like field names to the pattern and are skipped by hand. A new
            // keyword in the texts must be added here.
            if (pole == "WHERE" || pole == "AND" || pole == "SELECT")
                continue;
            // In the journal a query's DATA_DOK is the document's DATA.
            if (pole == "DATA_DOK" && (t.nazwa == "DZIENNIK" || t.nazwa == "WPISY"))
                pole = "DATA";
            EXPECT_GE(t.indeksPola(pole), 0) << pole;
            ++pol;
        }
        // A text in which no field was recognised would otherwise pass without being checked.
        EXPECT_GT(pol, 0);
    }
    // The replacement above holds only while the journal has no DATA_DOK of its own. If one is
    // added, this fails and the replacement has to be reconsidered.
    EXPECT_EQ(Tabela("DZIENNIK").indeksPola("DATA_DOK"), -1);
}
