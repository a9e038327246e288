// MT940 statements read whole: the sample files in their three encodings, line ends, details
// after the closing balance, and files that are refused with every wrong line named.

#include "bank/czytnik_mt940.h"

#include <gtest/gtest.h>

#include "bank/wyciagi_testowe.h"
#include "host/values/strony_kodowe.h"

namespace {

using namespace std::string_literals;

// linia is the line where the operation's :61: field starts, also when the field runs over several
// lines.
struct Oczekiwana {
    int linia;
    const char* data;
    const char* kwota;
    const char* opis;
    const char* tytul;
    const char* uwagi;
};

// Suits only statements that carry both balances; one without them fails at the check before the
// sum.
void sprawdzOperacje(const Wyciag& w, const std::vector<Oczekiwana>& oczekiwane)
{
    ASSERT_EQ(w.operacje.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        SCOPED_TRACE(i);
        const OperacjaBankowa& o = w.operacje[i];
        const Oczekiwana& e = oczekiwane[i];
        EXPECT_EQ(o.linia, e.linia);
        EXPECT_EQ(o.data.iso(), e.data);
        EXPECT_EQ(o.kwota.tekst(), e.kwota);
        EXPECT_EQ(o.opis, e.opis);
        EXPECT_EQ(o.tytul, e.tytul);
        EXPECT_EQ(o.uwagi, e.uwagi);
        EXPECT_EQ(o.nazwaSkr, "");
        EXPECT_EQ(o.numerDok, "");
    }
    // The sample statements balance: opening balance and operations give the closing one.
    ASSERT_TRUE(w.saldoPoczatkowe && w.saldoKoncowe);
    // Amounts are signed, so adding them is enough. For the February file 1230 - 400 + 500 + 1000
    // = 2330, which must be exactly the closing balance less the opening one.
    Liczba saldo = w.saldoPoczatkowe->kwota;
    for (const OperacjaBankowa& o : w.operacje)
        saldo += o.kwota;
    EXPECT_EQ(saldo, w.saldoKoncowe->kwota);
}

TEST(CzytnikMT940, WyciagiWTrzechKodowaniach)
{
    const OdczytWyciagu luty = CzytnikMT940::czytaj(WyciagTestowy("wyciag_luty.sta"), StronaKodowa::Windows1250);
    ASSERT_TRUE(luty.poprawny()) << luty.komunikat();
    ASSERT_EQ(luty.wyciagi.size(), 1U);
    const Wyciag& w = luty.wyciagi[0];
    // The account is kept as the file writes it, here with its leading slash and in the December
    // file with its spaces. Code that compares accounts has to allow for both forms.
    EXPECT_EQ(w.konto, "/PL24199004230000123456780001");
    EXPECT_EQ(w.liniaKonta, 3);
    EXPECT_EQ(w.saldoPoczatkowe->data.iso(), "2026-02-02");
    EXPECT_EQ(w.saldoPoczatkowe->waluta, "PLN");
    EXPECT_EQ(w.saldoKoncowe->data.iso(), "2026-02-05");
    // The details after the closing balance are the statement's; the last operation keeps its own.
    EXPECT_EQ(w.informacja, "Saldo dostępne na dzień 05.02.2026: 14830,00 PLN");
    sprawdzOperacje(w, {
                           {6, "2026-02-03", "1230", "PRZELEW PRZYCHODZĄCY", "Faktura FV 12/2026 zapłata całości",
                            "Hurtownia Zbożex Sp. z o.o."},
                           {10, "2026-02-03", "-400", "PRZELEW WYCHODZĄCY", "Czynsz za luty 2026",
                            "Spółdzielnia Mieszkaniowa Zielona Dolina"},
                           {13, "2026-02-04", "500", "WPŁATA GOTÓWKOWA", "Wpłata własna", ""},
                           {15, "2026-02-05", "1000", "ZWROT PRZELEWU", "Zwrot nadpłaty z 30.01.2026", ""},
                       });

    const OdczytWyciagu grudzien = CzytnikMT940::czytaj(WyciagTestowy("wyciag_grudzien.txt"), StronaKodowa::Utf8);
    ASSERT_TRUE(grudzien.poprawny()) << grudzien.komunikat();
    ASSERT_EQ(grudzien.wyciagi.size(), 1U);
    EXPECT_EQ(grudzien.wyciagi[0].konto, "PL24 1990 0423 0000 1234 5678 0001");
    // Operations stay in file order and are not sorted by date: the one of 2025-12-31 comes after
    // two of January. The second shows that opis may be empty while tytul holds the text.
    sprawdzOperacje(
        grudzien.wyciagi[0],
        {
            {5, "2026-01-02", "1500", "PRZELEW SEPA", "Opłata za usługę – grudzień 2025", "Kowalczyk i Syn"},
            {7, "2026-01-02", "-250.5", "",
             "Zapłata za fakturę 7/12/2025 dla Usługi Transportowe Nowak, przelew natychmiastowy", ""},
            {11, "2025-12-31", "99.99", "ODSETKI", "Kapitalizacja odsetek", ""},
        });

    const OdczytWyciagu oem = CzytnikMT940::czytaj(WyciagTestowy("wyciag_oem.sta"), StronaKodowa::Cp852);
    ASSERT_TRUE(oem.poprawny()) << oem.komunikat();
    sprawdzOperacje(oem.wyciagi.at(0),
                    {{4, "2026-03-02", "77.7", "PRZELEW", "Zapłata za fakturę ŁÓDŹ/3/2026", "Żółta Gęś Sp. j."}});
}

TEST(CzytnikMT940, KonceLiniiCrLfILfDajaToSamo)
{
    std::string lf = WyciagTestowy("wyciag_luty.sta");
    // Makes sure the sample really has CR LF line ends; without them the test would compare a file
    // with itself.
    ASSERT_NE(lf.find("\r\n"), std::string::npos);
    const OdczytWyciagu crlf = CzytnikMT940::czytaj(lf, StronaKodowa::Windows1250);
    // Strips the CRs in place, so the first reading has to be done before this line.
    std::erase(lf, '\r');
    const OdczytWyciagu samLf = CzytnikMT940::czytaj(lf, StronaKodowa::Windows1250);
    ASSERT_TRUE(crlf.poprawny() && samLf.poprawny());
    const auto& a = crlf.wyciagi.at(0).operacje;
    const auto& b = samLf.wyciagi.at(0).operacje;
    // Equal sizes keep b[i] in range in the loop below.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].data, b[i].data);
        EXPECT_EQ(a[i].kwota, b[i].kwota);
        EXPECT_EQ(a[i].opis, b[i].opis);
        EXPECT_EQ(a[i].tytul, b[i].tytul);
        EXPECT_EQ(a[i].uwagi, b[i].uwagi);
    }
}

TEST(CzytnikMT940, PoleUrwaneIKilkaWyciagowWPliku)
{
    // The first :61: is split over three lines that join to 2602030203CN12,50NTRFNONREF: C makes
    // the amount a credit and the N after it is no part of the number, giving 12.5. The second
    // joins to D1234,56, a debit, so -1234.56. The next :20: starts a new statement. There the
    // :86: before the first operation becomes the statement's informacja, and the /OCMT/ line
    // after :61: changes neither amount nor title.
    const OdczytWyciagu w = CzytnikMT940::czytaj(":20:A\n"
                                                 ":25:PL24199004230000123456780001\n"
                                                 ":61:260203\n"
                                                 "0203CN\n"
                                                 "12,50NTRFNONREF\n"
                                                 ":86:~00PIERWSZA\n"
                                                 ":61:2602040204D1234\n"
                                                 ",56NTRFNONREF\n"
                                                 ":62F:C260204PLN0,00\n"
                                                 ":20:B\n"
                                                 ":25:PL67213007720000987600002222\n"
                                                 ":86:przed operacjami\n"
                                                 ":61:260205C1,00NTRF\n"
                                                 "/OCMT/PLN1,00/ dodatkowe dane\n"
                                                 ":61:260206C2,00NTRF\n",
                                                 StronaKodowa::Utf8);
    ASSERT_TRUE(w.poprawny()) << w.komunikat();
    ASSERT_EQ(w.wyciagi.size(), 2U);
    ASSERT_EQ(w.wyciagi[0].operacje.size(), 2U);
    EXPECT_EQ(w.wyciagi[0].operacje[0].kwota.tekst(), "12.5");
    EXPECT_EQ(w.wyciagi[0].operacje[0].opis, "PIERWSZA");
    EXPECT_EQ(w.wyciagi[0].operacje[1].kwota.tekst(), "-1234.56");
    EXPECT_EQ(w.wyciagi[0].operacje[1].linia, 7);
    EXPECT_EQ(w.wyciagi[1].konto, "PL67213007720000987600002222");
    EXPECT_EQ(w.wyciagi[1].informacja, "przed operacjami");
    ASSERT_EQ(w.wyciagi[1].operacje.size(), 2U);
    EXPECT_EQ(w.wyciagi[1].operacje[0].kwota.tekst(), "1");
    EXPECT_EQ(w.wyciagi[1].operacje[0].tytul, "");
    // Counts over both statements, 2 + 2.
    EXPECT_EQ(w.liczbaOperacji(), 4U);
}

TEST(CzytnikMT940, KazdaZlaLiniaNazwana)
{
    const OdczytWyciagu w = CzytnikMT940::czytaj(":20:1\n"
                                                 ":25:PL24199004230000123456780001\n"
                                                 ":61:260203C1.000,00NTRF\n"
                                                 ":86:~00X\n"
                                                 ":61:260230C1,00NTRF\n"
                                                 ":61:2602030203D\n"
                                                 ":86:020~00Y\n"
                                                 ":61:260203C1,234NTRF\n"
                                                 ":61:260203C5,00NTRF\n",
                                                 StronaKodowa::Utf8);
    EXPECT_FALSE(w.poprawny());
    EXPECT_EQ(w.bledy, (std::vector<std::string>{
                           "Linia 3: niepoprawna kwota \u201e1.000,00\u201d.",
                           "Linia 5: niepoprawna data \u201e260230\u201d.",
                           "Linia 6: pole :61: kończy się przed kwotą operacji.",
                           "Linia 8: niepoprawna kwota \u201e1,234\u201d.",
                       }));

    std::string wiele = ":20:1\n";
    for (int i = 0; i < 15; ++i)
        wiele += ":61:260203C1,0001NTRF\n";
    const OdczytWyciagu dlugi = CzytnikMT940::czytaj(wiele, StronaKodowa::Utf8);
    EXPECT_EQ(dlugi.bledy.size(), 15U);
    EXPECT_TRUE(dlugi.komunikat().starts_with("Linia 2: niepoprawna kwota"));
    EXPECT_TRUE(dlugi.komunikat().ends_with("\nLinia 11: niepoprawna kwota \u201e1,0001\u201d.\n… i jeszcze 5 błędów."))
        << dlugi.komunikat();
}

// A statement with its opening balance that ends without its closing one was cut: refused,
// naming the line where it ends, wherever the cut falls. The balance's sum is the import's
// question, not the reader's.
TEST(CzytnikMT940, UcietyWyciagOdrzuconyZLiniaKonca)
{
    const std::string caly = ":20:ST1\n"
                             ":25:/PL11102000000000000000000001\n"
                             ":28C:1/1\n"
                             ":60F:C260401PLN5000,\n"
                             ":61:2604010401C1200,00NTRFNONREF\n"
                             ":86:~00PRZELEW~20FV 1/2026\n"
                             ":61:2604020402D3575,00NTRFNONREF\n"
                             ":86:~00PRZELEW~20Czynsz\n"
                             ":62F:C260402PLN2625,00\n"
                             "-\n";
    // Cuts the statement just after the first occurrence of koniec. The text must occur in caly:
    // otherwise find returns npos, the sum wraps round and only a few leading characters are left.
    const auto doTekstu = [&](const std::string& koniec) { return caly.substr(0, caly.find(koniec) + koniec.size()); };
    const OdczytWyciagu w = CzytnikMT940::czytaj(caly, StronaKodowa::Utf8);
    ASSERT_TRUE(w.poprawny()) << w.komunikat();
    EXPECT_EQ(w.wyciagi.at(0).saldoPoczatkowe->kwota, Liczba(5000));
    EXPECT_EQ(w.wyciagi.at(0).saldoKoncowe->kwota, Liczba(2625));
    EXPECT_EQ(w.wyciagi.at(0).liniaPoczatku, 1);
    EXPECT_EQ(w.wyciagi.at(0).liniaKonca, 10);

    const std::string konczySie = ": tu wyciąg się kończy, a nie ma salda końcowego (:62F:); plik jest ucięty.";
    const struct {
        const char* opis;
        std::string bajty;
        std::vector<std::string> bledy;
    } przypadki[] = {
        {"inside its last amount", doTekstu("D35"), {"Linia 7" + konczySie}},
        {"between lines", doTekstu("FV 1/2026\n"), {"Linia 6" + konczySie}},
        {"inside the closing balance",
         doTekstu(":62F:C2604"),
         {"Linia 9: niepoprawne saldo \u201eC2604\u201d.", "Linia 9" + konczySie}},
        {"a statement cut before the next one", doTekstu("FV 1/2026\n") + caly, {"Linia 6" + konczySie}},
        {"a closing balance without its opening one is whole", caly.substr(caly.find(":61:")), {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(CzytnikMT940::czytaj(p.bajty, StronaKodowa::Utf8).bledy, p.bledy);
    }
}

// Read as UTF-8, a file in another encoding is refused with the line of its first foreign
// byte, not stored with letters lost.
TEST(CzytnikMT940, NieUtf8CzytanyJakoUtf8)
{
    const std::string tekst = ":20:ST1\n:25:PL11102000000000000000000001\n:61:2604010401C1200,00NTRFNONREF\n"
                              ":86:~00PRZELEW~20Zapłata za fakturę\n";
    const std::string w1250 = ZakodujTekst(tekst, StronaKodowa::Windows1250);
    EXPECT_EQ(CzytnikMT940::czytaj(w1250, StronaKodowa::Utf8).bledy,
              std::vector<std::string>{
                  "Linia 4: plik nie jest zapisany w UTF-8; wybierz kodowanie Windows-1250 albo OEM 852."});
    const OdczytWyciagu dobry = CzytnikMT940::czytaj(w1250, StronaKodowa::Windows1250);
    ASSERT_TRUE(dobry.poprawny()) << dobry.komunikat();
    EXPECT_EQ(dobry.wyciagi.at(0).operacje.at(0).tytul, "Zapłata za fakturę");
}

TEST(CzytnikMT940, PlikiOdrzucaneICale)
{
    struct Przypadek {
        std::string bajty;
        const char* blad;   // nullptr: read, with no operation
    };
    // The literals are split after \0 because a digit right behind it would join the escape: \02
    // is one byte, not a zero and a "2". The s suffix covers the joined literal and keeps its zero
    // bytes. The UTF-16 case has zero bytes too, so its mark must be looked at before them to give
    // its own message. With lone CRs the whole file is one line, hence "Linia 1". The last case
    // has a UTF-8 mark that must be skipped even though Windows-1250 is chosen.
    const Przypadek przypadki[] = {
        {":20:1\n:61:260203C1,00\0"
         "NTRF\n"s,
         "Plik nie jest plikiem tekstowym (zawiera bajty zerowe)."},
        {"\xFF\xFE:\0"
         "2\0"s,
         "Plik jest zapisany w kodowaniu UTF-16; zapisz go w UTF-8, Windows-1250 albo OEM 852."},
        {":20:1\r:25:PL24199004230000123456780001\r:61:260203C1,00NTRF\r",
         "Linia 1: linie pliku kończą się samym znakiem CR; zapisz go z końcami linii LF albo CR LF."},
        {"Data;Kwota\n2026-02-03;5,00\n",
         "Plik nie jest wyciągiem MT940: nie ma w nim żadnego z pól :20:, :25:, :61:, :86:."},
        {":20:1\n:25:PL24199004230000123456780001\n:28C:1\n:60F:C260203PLN5,00\n:62F:C260203PLN5,00\n-\n", nullptr},
        {"\xEF\xBB\xBF:25:24199004230000123456780001\n:86:bez operacji\n", nullptr},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.bajty);
        const OdczytWyciagu w = CzytnikMT940::czytaj(p.bajty, StronaKodowa::Windows1250);
        // Holds for refused files as well: the first case has a :61: field, but no operation may
        // come out of it.
        EXPECT_EQ(w.liczbaOperacji(), 0U);
        if (p.blad)
            EXPECT_EQ(w.komunikat(), p.blad);
        else
            EXPECT_TRUE(w.poprawny()) << w.komunikat();
    }
}

}   // namespace
