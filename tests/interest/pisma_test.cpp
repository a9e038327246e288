// The interest note and the payment reminder as letters: printed to PDF and read back as text,
// and mailed to an SMTP server on this machine with the attachment read back; each way a
// sending can fail leaves nothing sent.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/print/drukuj_rozliczenie.h"
#include "host/print/poczta.h"
#include "host/print/wydruk.h"
#include "host/registers/opcje.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/windows/przegladarka.h"
#include "host/zmienne.h"
#include "interest/odsetki.h"
#include "interest/pisma_testowe.h"
#include "interest/wezwanie.h"
#include "support/cichy_serwer.h"
#include "support/dokumenty.h"
#include "support/serwer_poczty.h"
#include "support/sterownik.h"
#include "support/wydruki.h"

namespace {

namespace fs = std::filesystem;

// Month comes first, then day, with the year fixed at 2026: D(3, 5) is 5 March 2026.
Data D(int m, int d)
{
    return Data::zDnia(2026, m, d);
}

// Gives ALFA three unpaid documents: FV/1 for 1000 zł, FV/7 for 500 zł and FE/1 for 100 EUR. FE/1
// is booked at 430.12 zł, which is 100 × 4.3012, while its wartoscR stays in euro.
class Pisma : public PismaOdsetkowe {
protected:
    void SetUp() override
    {
        PismaOdsetkowe::SetUp();
        // A skip in the base SetUp returns just from the base, so this check is needed to keep the
        // rest from running without a prepared storage.
        if (IsSkipped())
            return;
        // Each test gets its own directory, which holds the previews and the PDFs it writes
        // itself, and in the mailing tests serves the mail server too.
        katalog_ = NowyKatalog();
        UstawPodgladDoKatalogu(katalog_.string());
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .brutto = L("1000"), .wartoscR = L("1000")});
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/7", .data = D(3, 5), .brutto = L("500"), .terminP = D(3, 19)});
        DopiszWiersz("DZIENNIK", {.numerDok = "FE/1",
                                  .data = D(2, 1),
                                  .brutto = L("430.12"),
                                  .wartoscR = L("100"),
                                  .waluta = "EUR",
                                  .kurs = L("4.3012"),
                                  .terminP = D(2, 15)});
    }
    void TearDown() override
    {
        // The preview directory is a setting outside the fixture, so it is reset before the
        // directory it names is deleted.
        UstawPodgladDoKatalogu("");
        // Done here and not in the tests, because a failed ASSERT leaves a test early and the
        // password would stay in the environment for the next one.
        unsetenv(ZmiennaHaslaPoczty);
        // TearDown runs after a skipped SetUp as well; katalog_ is then still empty and there is
        // nothing to remove.
        if (!katalog_.empty())
            fs::remove_all(katalog_);
        PismaOdsetkowe::TearDown();
    }
    // Reads the newest preview, so call it right after the print it is meant to check.
    static std::string tekstPodgladu() { return TekstPdf(OstatniPodglad()); }

    fs::path katalog_;
    SterownikTestowy u;
};

TEST_P(Pisma, NotaJakoListBezOdznaczonychDokumentow)
{
    Odsetki::nowy("ALFA", std::nullopt, D(4, 10), D(1, 1));
    auto& nota = u.okno("Nota odsetkowa");
    // FE/1 first by date, then FV/1 and FV/7; FV/7 is unmarked.
    u.wybierzWiersz(nota, u.lista(nota).liczbaWierszy() - 2);
    // Acts on the row chosen just above, the one before the window's last row; the last row is the
    // sum of the whole note.
    u.nacisnij(nota, "Zaznacz");
    u.nacisnij(nota, "Drukuj");
    const std::string t = tekstPodgladu();
    // FV/1 is charged from 17 to 31 March, 15 days at 11.5 %: 1000 × 0.115 × 15 / 365 = 4.726,
    // printed as 4,73. From 1 April the other rate starts a new period.
    for (const char* fragment : {"Hurtownia Zefir Sp. z o.o.", "ul. Długa 5", "00-950 Warszawa", "NIP 5250001009",
                                 "Warszawa, dnia 29-12-2026", "Alfa Handel Jan Kowalski", "ul. Krótka 7",
                                 "30-001 Kraków", "NOTA ODSETKOWA", "FV/1", "17-03-2026", "31-03-2026", "4,73", "FE/1",
                                 "Bank Spółdzielczy, nr rachunku 61 1090 1014 0000 0712 1981 2874", "Z poważaniem"})
        EXPECT_NE(t.find(fragment), std::string::npos) << fragment << "\n" << t;
    EXPECT_EQ(t.find("FV/7"), std::string::npos) << "an unmarked document is not charged";
    // Its sentences read with single blanks between their words.
    for (const auto& a : OstatniWydruk().akapity)
        EXPECT_EQ(a.find("  "), std::string::npos) << a;
    EXPECT_NE(t.find("w zapłacie niżej wymienionych"), std::string::npos) << t;
    // The amount due: FE/1 and FV/1 only, as the window's last row says after unmarking.
    const auto& w = dynamic_cast<Odsetki&>(u.okno("Nota odsetkowa")).wiersze();
    // The sum is taken from the window and not typed in, so the test requires the letter and the
    // screen to agree.
    const std::string razem = w.back().odsetki.polski(2);
    EXPECT_NE(t.find("Łączna kwota odsetek do zapłaty: " + razem + " zł"), std::string::npos) << t;
    // When ROZ_ZRZUTY names a directory, the PDF is kept there for viewing; the fixture would
    // otherwise delete it with katalog_. Without the variable nothing is copied.
    if (const char* k = std::getenv("ROZ_ZRZUTY"))
        fs::copy_file(OstatniPodglad(), fs::path(k) / "nota-odsetkowa.pdf", fs::copy_options::overwrite_existing);

    // With every document unmarked there is nothing to print, and that is said.
    for (std::size_t i = 0; i < w.size(); ++i)
        if (w[i].razem() && w[i].grupa > 0) {
            // Pressed on a document's total row and not on its period rows, so that one document
            // is not switched several times.
            u.wybierzWiersz(nota, i);
            u.nacisnij(nota, "Zaznacz");
        }
    // The path of the last preview is remembered to show afterwards that the refused print made no
    // new one.
    const std::string przed = OstatniPodglad();
    // The expected dialog is announced before the press, because it comes up while the press is
    // being handled; sprawdzOczekiwane then checks that it really appeared.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nota odsetkowa nie obejmuje żadnego zaznaczonego dokumentu.");
    u.nacisnij(nota, "Drukuj");
    u.sprawdzOczekiwane();
    EXPECT_EQ(OstatniPodglad(), przed);
}

// Currencies are summed apart and not converted: 1 500,00 PLN is FV/1's 1000 and FV/7's 500, and
// FE/1 stays at 100,00 EUR instead of its 430.12 zł. Here the print is started by F5 rather than
// by the button.
TEST_P(Pisma, WezwanieJakoListZKwotamiWWalutach)
{
    Wezwanie::nowy("ALFA");
    auto& okno = u.okno("Wezwanie do zapłaty");
    u.klawisz(okno, Klawisz::F5);
    const std::string t = tekstPodgladu();
    for (const char* fragment : {"Hurtownia Zefir Sp. z o.o.", "Alfa Handel Jan Kowalski", "30-001 Kraków",
                                 "WEZWANIE DO ZAPŁATY", "FE/1", "FV/1", "FV/7", "1 500,00", "100,00",
                                 "Kwota do zapłaty: 100,00 EUR, 1 500,00 PLN", "61 1090 1014 0000 0712 1981 2874"})
        EXPECT_NE(t.find(fragment), std::string::npos) << fragment << "\n" << t;
    for (const auto& a : OstatniWydruk().akapity)
        EXPECT_EQ(a.find("  "), std::string::npos) << a;
    if (const char* k = std::getenv("ROZ_ZRZUTY"))
        fs::copy_file(OstatniPodglad(), fs::path(k) / "wezwanie-do-zaplaty.pdf", fs::copy_options::overwrite_existing);
}

// Adds one more account to the firm's list in KONTAB. The default account is kept elsewhere, in
// the firm's own record in FIRMA, and is not touched.
void DopiszKontoFirmy(const char* nazwa, const char* bank, const char* konto, const char* swift, const char* waluta)
{
    auto k = OtworzZbior("KONTAB");
    k.RecAppend();
    k.ustaw(NAZWA, std::string(nazwa));
    k.ustaw(BANK, std::string(bank));
    k.ustaw(KONTO, std::string(konto));
    k.ustaw(SWIFT, std::string(swift));
    k.ustaw(WALUTA, std::string(waluta));
    k.RecUnlock();
}

// Overwrites one field of the firm's record, which the fixture must have added before. Each call
// opens, locks and releases the record by itself, so a change of the whole account takes several
// calls and is complete after the last.
void UstawFirmie(const PoleC& pole, const std::string& wartosc)
{
    auto f = OtworzZbior("FIRMA");
    // An existing record is locked before it is changed; DopiszKontoFirmy writes to a record it
    // has just appended and makes no such call.
    f.ForceRecLock();
    f.ustaw(pole, wartosc);
    f.RecUnlock();
}

// Ends every line, the last one too, with a line break: {"a", "b"} gives "a\nb\n". Expected
// fragments containing "\n" can thus check where a line ends and which line follows it.
std::string Linie(const std::vector<std::string>& linie)
{
    std::string t;
    for (const auto& l : linie)
        t += l + "\n";
    return t;
}

// An unpaid document of 1 February due on 15 February; the cases differ in number, amount and
// currency alone. The amount is written with a decimal point, so "5250.96" is printed as 5 250,96.
WierszWezwania Dokument(const char* numer, const char* wartosc, const char* waluta)
{
    return {.numerDok = numer,
            .data = D(2, 1),
            .termin = D(2, 15),
            .wartosc = L(wartosc),
            .zaplacono = L("0"),
            .waluta = waluta};
}

// A total row is told from a document by TekstRazem in place of the number. The cases are passed
// straight to the printing function, so each lists its own totals, one for each currency it uses.
WierszWezwania Razem(const char* wartosc, const char* waluta)
{
    return {.numerDok = TekstRazem, .wartosc = L(wartosc), .zaplacono = L("0"), .waluta = waluta};
}

// A letter asks for each currency to the firm's account in that currency: the default one for
// złoty, one of KONTAB for another; never euro to a złoty account. A contractor abroad gets the
// IBAN and the SWIFT code. The interest note's interest is in złoty, to the złoty account.
TEST_P(Pisma, KazdaWalutaNaRachunekFirmyWTejWalucie)
{
    // The account as a letter shows it: two digits, then groups of four, made from the 26 digits
    // stored without blanks.
    const std::string zl = "Bank Spółdzielczy, nr rachunku 61 1090 1014 0000 0712 1981 2874";
    const std::string eur = "Bank Euro, nr rachunku 27 1140 2004 0000 3702 1234 5678";
    // The same account as the default one in FIRMA, now with a SWIFT code. It matters at the end
    // of the test, when the default becomes a euro account and złoty must still find their own.
    DopiszKontoFirmy("Konto złotowe", "Bank Spółdzielczy", "61109010140000071219812874", "GBWCPLPP", "");
    DopiszKontoFirmy("Konto w euro", "Bank Euro", "27114020040000370212345678", "BREXPLPW", "EUR");
    // No case has an amount in dollars; this account is here to show that it is not offered for
    // another currency.
    DopiszKontoFirmy("Konto w dolarach", "Bank Dolar", "83102010260000042270201111", "BPKOPLPW", "USD");
    // The fragments in sa must appear in the letter's closing lines and those in niema must not;
    // opis names the case when a check fails.
    struct Przypadek {
        const char* opis;
        std::vector<WierszWezwania> wiersze;
        std::vector<std::string> sa;
        std::vector<std::string> niema;
    };
    // The cases at index 0 and 2 are used again further down, for the contractor abroad, so keep
    // their places when adding or moving cases.
    const Przypadek przypadki[] = {
        {"euro only: the euro account",
         {Dokument("FE/1", "5250.96", "EUR"), Razem("5250.96", "EUR")},
         {"Kwota do zapłaty: 5 250,96 EUR", "wezwania na nasz rachunek bankowy:\n" + eur + "\n"},
         {"61 1090"}},
        {"złoty only: the default account",
         {Dokument("FV/1", "1000", "PLN"), Razem("1000", "PLN")},
         {"na nasz rachunek bankowy:\n" + zl + "\n"},
         {"27 1140"}},
        {"two currencies: each amount to its own account",
         {Dokument("FE/1", "100", "EUR"), Dokument("FV/1", "1500", "PLN"), Razem("100", "EUR"), Razem("1500", "PLN")},
         {"Wzywamy do zapłaty powyższych kwot",
          "na nasze rachunki bankowe:\n100,00 EUR: " + eur + "\n1 500,00 PLN: " + zl + "\n"},
         {}},
        {"a currency without an account is to be agreed, not sent to another account",
         {Dokument("FC/1", "80", "CHF"), Dokument("FV/1", "10", "PLN"), Razem("80", "CHF"), Razem("10", "PLN")},
         {"80,00 CHF: rachunek do uzgodnienia, prosimy o kontakt.\n10,00 PLN: " + zl},
         {"CHF: Bank"}},
        {"a single currency without an account names none",
         {Dokument("FC/1", "80", "CHF"), Razem("80", "CHF")},
         {"niniejszego wezwania.\n"},
         {"61 1090", "27 1140", "83 1020"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Built without a window, so that the rows are exactly those of the case. The accounts are
        // named in zakonczenie, the lines that close the letter.
        const std::string t = Linie(WydrukWezwaniaDoZaplaty("ALFA", p.wiersze).pismo->zakonczenie);
        for (const auto& f : p.sa)
            EXPECT_NE(t.find(f), std::string::npos) << f << "\n" << t;
        for (const auto& f : p.niema)
            EXPECT_EQ(t.find(f), std::string::npos) << f << "\n" << t;
    }

    // The window's reminder of ALFA, printed: its euro to the euro account.
    Wezwanie::nowy("ALFA");
    // Now the rows come from ALFA's stored documents: 100 EUR from FE/1, and 1 500 zł from FV/1
    // and FV/7 together.
    u.klawisz(u.okno("Wezwanie do zapłaty"), Klawisz::F5);
    const std::string wydruk = Linie(OstatniWydruk().pismo->zakonczenie);
    EXPECT_NE(wydruk.find("100,00 EUR: " + eur), std::string::npos) << wydruk;
    EXPECT_NE(wydruk.find("1 500,00 PLN: " + zl), std::string::npos) << wydruk;
    if (const char* k = std::getenv("ROZ_ZRZUTY"))
        fs::copy_file(OstatniPodglad(), fs::path(k) / "wezwanie-dwa-rachunki.pdf",
                      fs::copy_options::overwrite_existing);

    // A contractor abroad pays by IBAN and SWIFT, the note's interest to the złoty account too.
    {
        // The country code DE in the contractor's record is what turns the letters below to IBAN
        // and SWIFT. The block ends the life of k before the next letter is built.
        auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {std::string("ALFA")});
        k.ForceRecLock();
        k.ustaw(NIP_KOD, std::string("DE"));
        k.RecUnlock();
    }
    // PL is put before the stored digits, so 27114020040000370212345678 is printed as PL27 1140
    // 2004 and so on.
    const std::string iban = Linie(WydrukWezwaniaDoZaplaty("ALFA", przypadki[0].wiersze).pismo->zakonczenie);
    EXPECT_NE(iban.find("Bank Euro, IBAN PL27 1140 2004 0000 3702 1234 5678, SWIFT BREXPLPW"), std::string::npos)
        << iban;
    // The euro account made the default: złoty go to the złoty account of the list.
    UstawFirmie(BANK, "Bank Euro");
    UstawFirmie(KONTO, "27114020040000370212345678");
    UstawFirmie(SWIFT, "BREXPLPW");
    // With the currency changed as well, the firm's record no longer describes a złoty account,
    // and KONTAB is the place left to find one.
    UstawFirmie(WALUTA, "EUR");
    // The smallest note that can be printed: one document and its total, tied together by the same
    // grupa.
    const std::vector<WierszNoty> nota = {
        {.numerDok = "FV/1", .data = D(2, 1), .wartosc = L("1000"), .odsetki = L("12.5"), .grupa = 1},
        {.numerDok = TekstRazem, .odsetki = L("12.5"), .grupa = 1}};
    const std::string n = Linie(WydrukNotyOdsetkowej("ALFA", nota).pismo->zakonczenie);
    EXPECT_NE(n.find("na nasz rachunek bankowy:\nBank Spółdzielczy, IBAN PL61 1090 1014 0000 0712 1981 2874, "
                     "SWIFT GBWCPLPP\n"),
              std::string::npos)
        << n;
    // Both currencies at once under the changed default: the euro and the złoty amount must each
    // keep its own account.
    const std::string e = Linie(WydrukWezwaniaDoZaplaty("ALFA", przypadki[2].wiersze).pismo->zakonczenie);
    EXPECT_NE(e.find("100,00 EUR: Bank Euro, IBAN PL27 1140 2004 0000 3702 1234 5678, SWIFT BREXPLPW\n1 500,00 PLN: "
                     "Bank Spółdzielczy, IBAN PL61 1090 1014 0000 0712 1981 2874, SWIFT GBWCPLPP"),
              std::string::npos)
        << e;
}

// Where the addressee's name stands on the sheet, in millimetres from its top-left corner.
std::pair<double, double> MiejsceAdresata(const fs::path& pdf)
{
    // With -bbox pdftotext writes every word with its box in points from the page's top-left
    // corner; the final dash sends the result to standard output, where popen reads it.
    const std::string polecenie = "pdftotext -bbox '" + pdf.string() + "' -";
    std::string html;
    if (FILE* p = ::popen(polecenie.c_str(), "r")) {
        char b[4096];
        std::size_t n;
        while ((n = std::fread(b, 1, sizeof b, p)) > 0)
            html.append(b, n);
        ::pclose(p);
    }
    // The first word of "Alfa Handel Jan Kowalski" marks the address. The search takes in the
    // closing tag, so a longer word that begins the same way does not match.
    const auto slowo = html.find(">Alfa</word>");
    // Searching backwards from the word finds its own opening tag, and the coordinates are then
    // read from that tag and not from an earlier word's.
    const auto poczatek = html.rfind("<word", slowo);
    const auto x = html.find("xMin=\"", poczatek);
    const auto y = html.find("yMin=\"", poczatek);
    // A point is 1/72 of an inch and an inch is 25.4 mm, so 110 mm is about 311.8 points.
    const double pt = 25.4 / 72;
    // Six characters are skipped, the length of xMin=" and of yMin=" alike; stod then stops at the
    // closing quotation mark.
    return {std::stod(html.substr(x + 6)) * pt, std::stod(html.substr(y + 6)) * pt};
}

TEST_P(Pisma, AdresatStoiTamGdzieMowiaUstawienia)
{
    // Zero stands for a position that is not set, and the letter falls back to its own place, 110
    // mm across and 50 mm down.
    ZdefiniujZmienna("FormatAdresuKontrahentaX", Liczba(0));
    ZdefiniujZmienna("FormatAdresuKontrahentaY", Liczba(0));
    WydrukWezwaniaDoZaplaty("ALFA", Wezwanie::utworz("ALFA")).zapiszPdf((katalog_ / "a.pdf").string());
    const auto [x0, y0] = MiejsceAdresata(katalog_ / "a.pdf");
    // The tolerances leave room for the difference between the place of the address and the box
    // that pdftotext reports for its first word.
    EXPECT_NEAR(x0, 110, 2) << "a DL envelope's window by default";
    EXPECT_NEAR(y0, 50, 3);
    ZdefiniujZmienna("FormatAdresuKontrahentaX", Liczba(25));
    ZdefiniujZmienna("FormatAdresuKontrahentaY", Liczba(60));
    ZdefiniujZmienna("FormatAdresuKontrahenta", Liczba(1));
    const Wydruk w = WydrukWezwaniaDoZaplaty("ALFA", Wezwanie::utworz("ALFA"));
    w.zapiszPdf((katalog_ / "b.pdf").string());
    const auto [x1, y1] = MiejsceAdresata(katalog_ / "b.pdf");
    EXPECT_NEAR(x1, 25, 2);
    EXPECT_NEAR(y1, 60, 3);
    EXPECT_NE(TekstPdf(katalog_ / "b.pdf").find("NIP 6760001001"), std::string::npos) << "format 1 adds the NIP";
    // Put back to zero so that the other letters are laid out by default again. A failed EXPECT
    // does not end the test, so the loop is still reached after one.
    for (const char* n : {"FormatAdresuKontrahentaX", "FormatAdresuKontrahentaY", "FormatAdresuKontrahenta"})
        ZdefiniujZmienna(n, Liczba(0));
}

TEST_P(Pisma, WyslijWysylaTenSamListJakoPdf)
{
    SerwerPoczty serwer(katalog_);
    serwer.ustawPoczte("biuro");
    // The password comes from the environment and not from the options; the last argument replaces
    // a value that may already be set.
    setenv(ZmiennaHaslaPoczty, "tajne-haslo", 1);
    // The dash is not ASCII, so the subject has to be encoded for the mail header and must come
    // back unchanged.
    ZdefiniujZmienna("cNotaOdsetkowaMailTemat", "Nota za marzec – Zefir");
    Odsetki::nowy("ALFA", std::nullopt, D(4, 10), D(1, 1));
    auto& nota = u.okno("Nota odsetkowa");
    u.oczekuj(RodzajDialogu::Powiadomienie,
              "Notę odsetkową wysłano do kontrahenta ALFA na adres ksiegowosc@alfa.test.");
    u.nacisnij(nota, "Wyślij");
    u.sprawdzOczekiwane();
    // Cleared before the ASSERT below, which would leave the test on failure. The reminder that
    // follows is checked with a subject of its own.
    ZdefiniujZmienna("cNotaOdsetkowaMailTemat", "");
    // An ASSERT, because the next line takes the first letter and must not do so from an empty
    // list.
    ASSERT_EQ(serwer.listy().size(), 1U);
    const auto l = serwer.listy()[0];
    EXPECT_EQ(l.nadawca, "biuro@firma.test");
    EXPECT_EQ(l.odbiorcy, std::vector<std::string>{"ksiegowosc@alfa.test"});
    EXPECT_EQ(l.temat, "Nota za marzec – Zefir");
    EXPECT_NE(l.tresc.find("notę odsetkową"), std::string::npos) << "the default body: " << l.tresc;
    EXPECT_EQ(l.nazwaZalacznika, "nota_odsetkowa.pdf");
    const std::string t = TekstPdf(l.zalacznik);
    for (const char* fragment : {"NOTA ODSETKOWA", "Alfa Handel Jan Kowalski", "FV/1", "4,73", "Strona 1 z 1"})
        EXPECT_NE(t.find(fragment), std::string::npos) << fragment;
    // A letter is dated at its head; what is mailed was never printed.
    EXPECT_EQ(t.find("Wydrukowano"), std::string::npos) << t;

    // The reminder with the default subject.
    Wezwanie::nowy("ALFA");
    auto& wezwanie = u.okno("Wezwanie do zapłaty");
    u.oczekuj(RodzajDialogu::Powiadomienie,
              "Wezwanie do zapłaty wysłano do kontrahenta ALFA na adres ksiegowosc@alfa.test.");
    // F6 sends just as the button does. The server keeps the earlier letter, so the reminder is
    // the second, at index 1.
    u.klawisz(wezwanie, Klawisz::F6);
    u.sprawdzOczekiwane();
    ASSERT_EQ(serwer.listy().size(), 2U);
    EXPECT_EQ(serwer.listy()[1].temat, "Wezwanie do zapłaty – Hurtownia Zefir Sp. z o.o.");
    const std::string w = TekstPdf(serwer.listy()[1].zalacznik);
    EXPECT_NE(w.find("WEZWANIE DO ZAPŁATY"), std::string::npos);
    EXPECT_EQ(w.find("Wydrukowano"), std::string::npos) << w;
    // The password is nowhere in the company data.
    for (auto o = OtworzZbior("OPCJE"); o; o.pomin())
        EXPECT_EQ(std::string(o[TRESC]).find("tajne"), std::string::npos) << std::string(o[NAZWA]);
}

TEST_P(Pisma, NieudanaWysylkaMowiDlaczegoINicNieWysyla)
{
    SerwerPoczty serwer(katalog_);
    // The changes made by przygotuj last into the next case, so each one must undo what would fail
    // before its own reason does. Mind this when changing their order.
    struct Przypadek {
        const char* opis;
        std::function<void()> przygotuj;
        const char* komunikat;
    };
    const std::string port = serwer.port();
    const Przypadek przypadki[] = {
        {"not set up", [] { ZapiszOpcje("poczta.serwer", std::string()); }, "Wysyłanie poczty nie jest skonfigurowane"},
        {"a line break in the address",
         [&] {
             // Restores the server address that the case before has emptied; without it the
             // sending would stop at the missing setup.
             serwer.ustawPoczte();
             // A line break would end the header line and let the rest of the address pass as a
             // header of its own, here a further recipient. The address must be refused for that
             // reason.
             UstawEmailKontrahenta("ALFA", "ksiegowosc@alfa.test\r\nBcc: obcy@zly.test");
         },
         "zawiera znak końca wiersza"},
        // A refusal says which address, and the server's own words after it.
        {"a refused recipient",
         [&] {
             serwer.ustawPoczte();
             UstawEmailKontrahenta("ALFA", "odmowa@alfa.test");
         },
         "Wiadomości nie wysłano: serwer poczty odrzucił adres odbiorcy odmowa@alfa.test: 550 5.1.1 Odbiorca "
         "odrzucony."},
        {"a refused sender",
         [&] {
             // An acceptable recipient again, so that the refusal can come from the sender's
             // address alone.
             UstawEmailKontrahenta("ALFA", "ksiegowosc@alfa.test");
             ZapiszOpcje("poczta.nadawca", std::string("odmowa@firma.test"));
         },
         "Wiadomości nie wysłano: serwer poczty odrzucił adres nadawcy odmowa@firma.test: 553 5.7.1 Nadawca "
         "odrzucony."},
        {"a wrong password",
         [&] {
             serwer.ustawPoczte("biuro");
             // Replaces the sender refused in the case before, which leaves the password as the
             // reason for the failure.
             ZapiszOpcje("poczta.nadawca", std::string("biuro@firma.test"));
             UstawEmailKontrahenta("ALFA", "ksiegowosc@alfa.test");
             setenv(ZmiennaHaslaPoczty, "zle-haslo", 1);
         },
         "nie przyjął użytkownika lub hasła"},
        {"a server that is down",
         [&] {
             unsetenv(ZmiennaHaslaPoczty);
             // The tests expect nothing to listen on port 1 of this machine, so the connection
             // itself fails.
             ZapiszOpcje("poczta.serwer", std::string("smtp://127.0.0.1:1"));
         },
         "Wiadomości nie wysłano: serwer poczty nie odpowiada."},
        {"a server no name finds",
         [&] { ZapiszOpcje("poczta.serwer", std::string("smtp://poczta.nieistnieje.invalid:25")); },
         "Wiadomości nie wysłano: nie znaleziono serwera poczty"},
    };
    // One window serves all the cases, although settings and address change while it is open: each
    // press of the button must read them anew.
    Wezwanie::nowy("ALFA");
    auto& okno = u.okno("Wezwanie do zapłaty");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        p.przygotuj();
        u.oczekuj(RodzajDialogu::Niepowodzenie, p.komunikat);
        u.nacisnij(okno, "Wyślij");
        u.sprawdzOczekiwane();
        EXPECT_TRUE(u.otwarte("Wezwanie do zapłaty"));
        for (const auto& d : u.dialogi()) {
            EXPECT_EQ(d.find("zle-haslo"), std::string::npos) << "the password is never shown";
            // Polish, whatever the network said: none of libcurl's own texts.
            for (const char* angielskie : {"Couldn't", "Could not", "Failure", "failed", "Timeout", "timed out"})
                EXPECT_EQ(d.find(angielskie), std::string::npos) << d;
        }
    }
    EXPECT_TRUE(serwer.listy().empty());

    // Away from this machine the mail must go encrypted: the same server reached by this
    // machine's own network address offers no TLS, so nothing goes.
    std::string adres;
    // Takes the first line of the machine's addresses; if the command gives nothing, adres stays
    // empty and the check is left out.
    if (FILE* p = ::popen("hostname -I 2>/dev/null", "r")) {
        char b[256] = {};
        if (std::fgets(b, sizeof b, p))
            adres = b;
        ::pclose(p);
    }
    adres = adres.substr(0, adres.find_first_of(" \n"));
    // A loopback address would not count as away from this machine, and an address with colons
    // would need brackets in the URL, so both are passed over.
    if (!adres.empty() && !adres.starts_with("127.") && adres.find(':') == std::string::npos) {
        ZapiszOpcje("poczta.serwer", "smtp://" + adres + ":" + port);
        // Just the beginning of the message is expected, as this check does not settle which
        // reason is given after it.
        u.oczekuj(RodzajDialogu::Niepowodzenie, "Wiadomości nie wysłano");
        u.nacisnij(okno, "Wyślij");
        u.sprawdzOczekiwane();
        EXPECT_TRUE(serwer.listy().empty());
    }

    // Without an e-mail address the button is disabled.
    u.nacisnij(okno, "OK");
    UstawEmailKontrahenta("ALFA", "");
    Wezwanie::nowy("ALFA");
    auto& bezAdresu = u.okno("Wezwanie do zapłaty");
    EXPECT_FALSE(OknoPisma::maAdresEmail("ALFA"));
    // The server is set up properly again, so the missing address is the one thing that keeps the
    // letter from going.
    serwer.ustawPoczte();
    u.nacisnij(bezAdresu, "Wyślij");
    EXPECT_TRUE(serwer.listy().empty());
}

// A mail server that takes the connection and never answers: the sending stands under a wait
// window, the windows keep drawing, and Esc stops it at once, with nothing sent.
TEST_P(Pisma, MilczacySerwerZOknemOczekiwaniaPrzerywaEsc)
{
    CichySerwer cichy;
    ZapiszOpcje("poczta.serwer", "smtp://127.0.0.1:" + std::to_string(cichy.port()));
    ZapiszOpcje("poczta.nadawca", std::string("biuro@firma.test"));
    Wezwanie::nowy("ALFA");
    auto& okno = u.okno("Wezwanie do zapłaty");
    std::string tekstOkna;
    // Has to be arranged before the press, which does not return until the sending has ended. The
    // text of the wait window is left in tekstOkna for the checks below.
    PrzerwijOczekiwanie(&tekstOkna);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Wysyłanie wiadomości przerwano.");
    const auto od = std::chrono::steady_clock::now();
    u.nacisnij(okno, "Wyślij");
    // Five seconds is a generous limit for stopping at once; a sending that ignored Esc would go
    // on waiting for the silent server.
    EXPECT_LT(std::chrono::steady_clock::now() - od, std::chrono::seconds(5));
    u.sprawdzOczekiwane();
    EXPECT_NE(tekstOkna.find("Trwa wysyłanie wiadomości na adres ksiegowosc@alfa.test"), std::string::npos)
        << tekstOkna;
    EXPECT_NE(tekstOkna.find("Esc – przerwij"), std::string::npos) << tekstOkna;
    EXPECT_TRUE(u.otwarte("Wezwanie do zapłaty"));
}

// Tests written with TEST_P run only when their suite is instantiated, which is done here.
NA_MAGAZYNACH(Pisma);

}   // namespace
