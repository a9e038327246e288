// The payables transfer export driven as the documents list and its user drive it: marked rows
// of the list's table in, the dialog answered, the file as written; its checks; its row browser.

#include "transfer_export/eksport_zaplat.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

#include "bank/pole_konta_bankowego.h"
#include "host/pliki/odczyt_pliku.h"
#include "host/pliki/zapis_pliku.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi_plikow.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"
#include "host/windows/qt_impl.h"
#include "support/dokumenty.h"
#include "support/sterownik.h"
#include "transfer_export/okno_eksportu_zaplat.h"
#include "transfer_export/przegladarka_polecen_przelewu.h"
#include "transfer_export/przelewy_testowe.h"
#include "transfer_export/walidacja_przelewow.h"

namespace {

// Payables from a journal copy go through EksportZaplat, and the tests compare the rows it
// collects, the messages it shows and the bytes it writes. The call to eksport() runs the dialog
// to its end, so the answers and expected messages are registered with the driver u beforehand and
// checked off by sprawdzOczekiwane afterwards. The fixture fixes the day and gives the firm, the
// contractor and the register account different numbers, so a value taken from the wrong source
// shows in the line. The rules for refusing a transfer are also tested on SprawdzPrzelewy alone,
// without a window.
const char* const Tytul = "Eksportowanie polecenia przelewu";

// The reference line, to the firm's chosen account from HURT's.
const std::string ElixirO =
    "110,20200316,123450,\"34567890\",0,\"12345678901234567890123456\",\"98765432109876543210987654\","
    "\"Biuro Rachunkowe Testowe||Lipowa 7/2|00-950 Warszawa\","
    "\"Hurtownia Przykładowa Sp. z o.o.||ul. Polna 5|30-001 Kraków\",0,\"76543210\","
    "\"Zapłata za fakturę FV 12/03/2020\",,,51,\r\n";
// The same transfer in the other format: no bank numbers in fields 3 and 10, and address parts
// padded to 35 characters where the first format puts bars.
const std::string Elixir = "110,20200316,123450,0,0,\"12345678901234567890123456\",\"98765432109876543210987654\","
                           "\"Biuro Rachunkowe Testowe           Lipowa 7/2                         00-950 Warszawa\","
                           "\"Hurtownia Przykładowa Sp. z o.o.   ul. Polna 5                        30-001 Kraków\","
                           ",,\"Zapłata za fakturę FV 12/03/2020\",,,51,\r\n";

// Turns the expected UTF-8 line into a one-byte code page by replacing "ł", "ó" and "ę", the only
// Polish letters in it. A new letter in the sample line would need its own pair here. Each search
// starts from the beginning again, and it ends because the replacement bytes never form one of the
// letters.
std::string wStronie(std::string tekst, const char* l, const char* o, const char* e)
{
    for (const auto& [litera, bajt] : {std::pair{"ł", l}, std::pair{"ó", o}, std::pair{"ę", e}})
        for (auto i = tekst.find(litera); i != std::string::npos; i = tekst.find(litera))
            tekst.replace(i, std::string(litera).size(), bajt);
    return tekst;
}

// A cast to a reference throws when the window is of another type, so a test stops there and does
// not go on with the wrong dialog.
OknoEksportuZaplat& dialog(Okno& o)
{
    return dynamic_cast<OknoEksportuZaplat&>(o);
}

// Reaches the Qt table inside the host's list, for the tests that need real key presses or the
// cell model's own setData.
QTableView& widok(Okno& o)
{
    return *dialog(o).przegladarka().lista().impl().widget->findChild<QTableView*>();
}

// The key goes to whatever has the focus, since an open cell editor takes it from the table.
// Pending events are handled before returning, so the caller sees the focus and the row as the key
// left them.
void nacisnijKlawisz(Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), klawisz, modyfikatory);
    QApplication::processEvents();
}

class EksportZaplatTest : public DanePrzelewow {
protected:
    void SetUp() override
    {
        DanePrzelewow::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked about here
        // before any table is opened.
        if (IsSkipped())
            return;
        // The sample line carries 20200316, and an order date before today is refused, so the
        // tests need a fixed day.
        UstawDzisiaj(Data::zDnia(2020, 3, 16));
        auto f = OtworzZbior("FIRMA");
        f.ForceRecLock();
        f.ustaw(BANK, "Bank Firmowy");
        // Not the account the dialog is given later: if this number reached field 5, the choice in
        // the dialog would have been ignored.
        f.ustaw(KONTO, "11 1111 1111 1111 1111 1111 1111");
        f.RecUnlock();
        auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc("HURT")});
        k.ForceRecLock();
        k.ustaw(BANK, "Bank Hurtowni");
        // Blanks around and between the groups are stored on purpose; the file must show the 26
        // digits alone.
        k.ustaw(KONTO, " 98 7654 3210 9876 5432 1098 7654 ");
        k.RecUnlock();
        auto b = OtworzZbior("KONTAB");
        b.RecAppend();
        b.ustaw(NAZWA, "Rachunek główny");
        b.ustaw(BANK, "Bank Drugi");
        b.ustaw(KONTO, "12 3456 7890 1234 5678 9012 3456");
        b.RecUnlock();
    }
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        // Lifts the fixed day, which would otherwise outlast this test.
        UstawDzisiaj(std::nullopt);
        DanePrzelewow::TearDown();
    }

    // The documents list's table: a copy of the journal rows, as the list makes it.
    static ObszarRoboczy lista(const std::vector<WierszDokumentu>& wiersze)
    {
        // The rows are stored in the journal first and then copied to a temporary table, so the
        // export works on the copy. The copy is handed over standing on its first row.
        for (const auto& w : wiersze)
            DopiszWiersz("DZIENNIK", w);
        auto zz = ObszarRoboczy::tymczasowa("ZZAPLAT");
        auto dz = OtworzZbior("DZIENNIK");
        zz.dopiszZ(dz);
        zz.idzNaPoczatek();
        return zz;
    }
    // An invoice of settlement type 2, a payable. The transfer amount is what remains of wartoscR
    // after wartoscZ: 100 with 130 paid gives -30.
    static WierszDokumentu zobowiazanie(const std::string& numer, const char* brutto, const char* zaplacono = "0")
    {
        return {.nazwaSkr = "HURT",
                .numerDok = numer,
                .rozlTyp = 2,
                .brutto = L(brutto),
                .wartoscR = L(brutto),
                .wartoscZ = L(zaplacono)};
    }
    // Accepts the dialog with the firm's account chosen and the given choices.
    void przyjmij(const std::string& format, const std::string& kodowanie)
    {
        // This only registers the answer; the handler runs later, inside eksport(), so it captures
        // format and kodowanie by value.
        u.gdyOtworzy(Tytul, [this, format, kodowanie](Okno& o) {
            u.wpisz(o, "Format", format);
            u.wpisz(o, "Kodowanie", kodowanie);
            dialog(o).poleKonta().ustawDana("12 3456 7890 1234 5678 9012 3456");
            u.nacisnij(o, "OK");
        });
    }

    SterownikTestowy u;
    std::string plik_ = (NowyKatalog() / "przelewy").string();
};

TEST_P(EksportZaplatTest, ZaznaczoneZobowiazaniaBajtPoBajcieWKazdejStronie)
{
    // Only the first row can give a transfer: the second is settled in full, the third is a
    // receivable, and the fourth has 200 left but is not marked. The blanks around the first
    // number must not reach the title.
    auto zz = lista({zobowiazanie(" FV 12/03/2020 ", "1234.50"),
                     zobowiazanie("FV 1", "100", "100"),
                     {.nazwaSkr = "HURT", .numerDok = "FS 1", .rozlTyp = 1, .brutto = L("50"), .wartoscR = L("50")},
                     zobowiazanie("FV 2", "300", "100")});
    const struct {
        const char* format;
        const char* kodowanie;
        std::string plik;
    } przypadki[] = {
        {"ELIXIR-O", "Windows 1250", wStronie(ElixirO, "\xB3", "\xF3", "\xEA")},
        {"ELIXIR-O", "CP 852", wStronie(ElixirO, "\x88", "\xA2", "\xA9")},
        {"ELIXIR-O", "UTF-8", ElixirO},
        {"ELIXIR", "UTF-8", Elixir},
    };
    for (const auto& p : przypadki) {
        // The list's button: the three marked rows, the last one unmarked.
        EksportZaplat e;
        zz.idzNaPoczatek();
        for (int i = 0; i < 3; ++i, zz.pomin())
            e.dodajWiersz(zz);
        przyjmij(p.format, p.kodowanie);
        // A name typed without an extension: the test gives the name the dialog returns.
        WybierzPlikWNastepnymOknie(plik_ + ".txt");
        // The rounds share one file name, so the question about replacing it comes from the second
        // round on.
        if (std::filesystem::exists(plik_ + ".txt"))
            u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz zastąpić istniejący plik?");
        u.oczekuj(RodzajDialogu::Powiadomienie, "Plik został wyeksportowany");
        e.eksport(zz);
        u.sprawdzOczekiwane();
        EXPECT_EQ(CzytajPlik(plik_ + ".txt"), p.plik) << p.format << " " << p.kodowanie;
        ASSERT_EQ(e.wiersze().size(), 1U) << "a settled payable and a receivable give no transfer";
        EXPECT_EQ(e.wiersze()[0].bankZleceniodawcy, "Bank Firmowy") << "the firm's bank, whatever account is chosen";
        EXPECT_EQ(e.wiersze()[0].bankOdbiorcy, "Bank Hurtowni");
    }
}

TEST_P(EksportZaplatTest, BezZaznaczeniaCalaListaZaznaczoneBezZobowiazanKomunikat)
{
    auto zz = lista({zobowiazanie("FV 1", "100"),
                     {.nazwaSkr = "HURT", .numerDok = "FS 1", .brutto = L("5")},
                     zobowiazanie("FV 2", "40"),
                     zobowiazanie("FV 3", "100", "130")});
    zz.ustawFiltr("NUMER_DOK <> 'FV 2'");
    zz.idzNaPoczatek();
    // The filter hides FV 2, so this step stops on FS 1, which is not a payable. The second block
    // below relies on standing there.
    zz.pomin();
    // Going through the whole list moves the table's position, so the record is noted to show that
    // the export puts it back.
    const auto biezacy = zz.rekord();
    {
        // No row offered: every row the filter lets through, in the list's order; an overpaid
        // payable is listed with its negative remainder.
        EksportZaplat e;
        u.gdyOtworzy(Tytul, [&](Okno& o) {
            EXPECT_EQ(u.komorka(o, 0, 1), "100,00");
            EXPECT_EQ(u.komorka(o, 1, 1), "-30,00");
            u.nacisnij(o, "Anuluj");
        });
        e.eksport(zz);
        ASSERT_EQ(e.wiersze().size(), 2U);
        EXPECT_EQ(e.wiersze()[1].tytul, "Zapłata za fakturę FV 3");
        EXPECT_EQ(zz.rekord(), biezacy);
    }
    {
        // A marked row that gives no transfer must not be taken for no marking at all: the user is
        // told, and the whole list is not exported in its place.
        EksportZaplat e;
        e.dodajWiersz(zz);
        u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie odnaleziono dokumentów, które można by wyeksportować");
        e.eksport(zz);
        EXPECT_EQ(e.liczbaWywolan(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(plik_ + ".txt"));
}

// Each check with the row it stops at; the first failing one is the one told.
TEST(SprawdzPrzelewy, KomunikatyWKolejnosciZWierszem)
{
    const Data dzis = Data::zDnia(2020, 3, 16);
    const std::string konto = "12 3456 7890 1234 5678 9012 3456";
    const auto dobry = [] {
        auto w = WierszPrzykladowy();
        w.kontoOdbiorcy = "98 7654 3210 9876 5432 1098 7654";
        return w;
    };
    using M = BladPrzelewow::Miejsce;
    // Each case spoils one thing and names the message and place expected; a null zepsuj leaves
    // the rows good. The first case has both yesterday's date and an empty account, and the date
    // is told, which fixes the order of those two checks. An unset date counts as past, while
    // tomorrow's is accepted and lets the check go on to the rows.
    const struct {
        Data data;
        std::string konto;
        void (*zepsuj)(WierszPrzelewu&);
        const char* komunikat;
        M miejsce;
    } przypadki[] = {
        {dzis - 1, "", nullptr, "Data zlecenia nie może być w przeszłości", M::DataZlecenia},
        {Data(), konto, nullptr, "Data zlecenia nie może być w przeszłości", M::DataZlecenia},
        {dzis, "   ", nullptr, "Proszę podać konto", M::Konto},
        {dzis, konto + "1", nullptr, "Nieprawidłowy numer konta", M::Konto},
        {dzis + 1, konto, [](WierszPrzelewu& w) { w.kontoOdbiorcy = "  "; },
         "Numer rachunku odbiorcy nie został wypełniony", M::Wiersz},
        {dzis, konto, [](WierszPrzelewu& w) { w.kontoOdbiorcy[3] = '|'; },
         "Nieprawidłowy znak \"|\" w numerze rachunku odbiorcy", M::Wiersz},
        {dzis, konto, [](WierszPrzelewu& w) { w.tytul += "|"; }, "Nieprawidłowy znak \"|\" w tytule przelewu",
         M::Wiersz},
        {dzis, konto, [](WierszPrzelewu& w) { w.kontoOdbiorcy[3] = '"'; },
         "Nieprawidłowy znak \" w numerze rachunku odbiorcy", M::Wiersz},
        {dzis, konto, [](WierszPrzelewu& w) { w.tytul += "\""; }, "Nieprawidłowy znak \" w tytule przelewu", M::Wiersz},
        {dzis, konto, [](WierszPrzelewu& w) { w.kontoOdbiorcy += "1"; }, "Nieprawidłowy numer rachunku kontrahenta",
         M::Wiersz},
        {dzis, konto, [](WierszPrzelewu& w) { w.kwota = -w.kwota; }, "Kwota przelewu nie może być ujemna", M::Wiersz},
    };
    for (const auto& p : przypadki) {
        // The spoilt row stands between two good ones, so index 1 can be confused with neither the
        // first row nor the last.
        std::vector<WierszPrzelewu> wiersze{dobry(), dobry(), dobry()};
        if (p.zepsuj)
            p.zepsuj(wiersze[1]);
        const auto blad = SprawdzPrzelewy(p.data, p.konto, wiersze, dzis);
        ASSERT_TRUE(blad) << p.komunikat;
        EXPECT_EQ(blad->komunikat, p.komunikat);
        EXPECT_EQ(blad->miejsce, p.miejsce) << p.komunikat;
        // The row index is compared only for errors placed in a row; those about the date or the
        // account have none to name.
        if (p.miejsce == M::Wiersz) {
            EXPECT_EQ(blad->wiersz, 1U) << p.komunikat;
        }
    }
    // Today, blanks between the groups, a zero amount, the country code before a number: all pass.
    std::vector<WierszPrzelewu> wiersze{dobry()};
    // Only amounts below zero are refused, so an unset one, being zero, passes.
    wiersze[0].kwota = Liczba();
    EXPECT_FALSE(SprawdzPrzelewy(dzis, konto, wiersze, dzis));
    wiersze[0].kontoOdbiorcy = "PL" + wiersze[0].kontoOdbiorcy;
    EXPECT_FALSE(SprawdzPrzelewy(dzis, "PL" + konto, wiersze, dzis));
    // A tab and a no-break space are dropped like ordinary blanks.
    EXPECT_EQ(BezOdstepow(" 12 34\t56\u00A078 "), "12345678");
}

TEST_P(EksportZaplatTest, BladWOknieStajeNaPoluLubWierszuIOknoZostaje)
{
    // The second row's title will contain quotes and the third is overpaid, leaving -50, so each
    // press of OK below gets as far as the next mistake.
    auto zz = lista({zobowiazanie("FV 1", "100"), zobowiazanie("FV \"2\"", "200"), zobowiazanie("FV 3", "100", "150")});
    EksportZaplat e;
    u.gdyOtworzy(Tytul, [&](Okno& o) {
        auto& d = dialog(o);
        u.wpisz(o, "Data zlecenia", "15-03-2020");
        u.oczekuj(RodzajDialogu::Niepowodzenie, "Data zlecenia nie może być w przeszłości");
        u.nacisnij(o, "OK");
        u.wpisz(o, "Data zlecenia", "16-03-2020");
        u.oczekuj(RodzajDialogu::Niepowodzenie, "Proszę podać konto");
        u.nacisnij(o, "OK");
        d.poleKonta().ustawDana("12 3456 7890 1234 5678 9012 3456");
        u.oczekuj(RodzajDialogu::Niepowodzenie, "Nieprawidłowy znak \" w tytule przelewu");
        u.nacisnij(o, "OK");
        // The dialog moves to the faulty row and column, so the user can correct the value at
        // once.
        EXPECT_EQ(d.przegladarka().nPos(), 1U);
        EXPECT_EQ(d.przegladarka().lista().biezacaKolumna(), PrzegladarkaPolecenPrzelewu::Tytul);
        // The title put right in its cell; the overpaid row is next.
        auto& model = *widok(o).model();
        // Setting the value through the table's model is what a cell editor does when it closes.
        // With the quotes gone the check passes this row and stops at the next.
        EXPECT_TRUE(model.setData(model.index(1, PrzegladarkaPolecenPrzelewu::Tytul), "Zapłata za FV 2", Qt::EditRole));
        u.oczekuj(RodzajDialogu::Niepowodzenie, "Kwota przelewu nie może być ujemna");
        u.nacisnij(o, "OK");
        EXPECT_EQ(d.przegladarka().nPos(), 2U);
        EXPECT_EQ(d.przegladarka().lista().biezacaKolumna(), PrzegladarkaPolecenPrzelewu::Kwota);
        EXPECT_TRUE(u.otwarte(Tytul));
        u.nacisnij(o, "Anuluj");
    });
    e.eksport(zz);
    // Cell edits go straight into the export's rows, so the new title is there although the dialog
    // was cancelled.
    EXPECT_EQ(e.wiersze()[1].tytul, "Zapłata za FV 2");
    EXPECT_FALSE(u.otwarte(Tytul));
}

TEST_P(EksportZaplatTest, EdycjaWKomorkachTabIDelete)
{
    auto zz = lista({zobowiazanie("FV 1", "100"), zobowiazanie("FV 2", "200")});
    EksportZaplat e;
    u.gdyOtworzy(Tytul, [&](Okno& o) {
        auto& p = dialog(o).przegladarka();
        auto& l = p.lista();
        auto& w = widok(o);
        // The list has the focus on its first cell, the contractor, which takes no input.
        EXPECT_EQ(QApplication::focusWidget(), &w);
        EXPECT_EQ(l.biezacaKolumna(), 0U);
        // Typing in the read-only contractor column must neither open an editor nor change the
        // row.
        QTest::keyClicks(&w, "X");
        EXPECT_EQ(e.wiersze()[0].nazwaSkrOdbiorcy, "HURT");
        // Tab opens the amount's editor; what is typed there goes into the row.
        nacisnijKlawisz(Qt::Key_Tab);
        EXPECT_EQ(l.biezacaKolumna(), 1U);
        ASSERT_NE(QApplication::focusWidget(), &w) << "an editor is open";
        // The typed text replaces the old amount: were it added to 100,00, the row's amount would
        // not be zero.
        QTest::keyClicks(QApplication::focusWidget(), "0");
        nacisnijKlawisz(Qt::Key_Tab);
        EXPECT_TRUE(e.wiersze()[0].kwota.zero());
        QTest::keyClicks(QApplication::focusWidget(), "Zaliczka");
        nacisnijKlawisz(Qt::Key_Tab);
        EXPECT_EQ(e.wiersze()[0].tytul, "Zaliczka");
        QTest::keyClicks(QApplication::focusWidget(), "11 2222");
        // From the last column to the first of the next row, and back.
        nacisnijKlawisz(Qt::Key_Tab);
        EXPECT_EQ(e.wiersze()[0].kontoOdbiorcy, "11 2222");
        EXPECT_EQ(p.nPos(), 1U);
        EXPECT_EQ(l.biezacaKolumna(), 0U);
        // Qt reports Shift+Tab as a key of its own, Backtab, together with the Shift modifier.
        nacisnijKlawisz(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(p.nPos(), 0U);
        EXPECT_EQ(l.biezacaKolumna(), 3U);
        // Closes the editor that going back has opened, so that the next steps work on the table
        // itself.
        nacisnijKlawisz(Qt::Key_Escape);
        // Too many digits are refused in the amount's cell.
        auto& model = *w.model();
        u.oczekuj(RodzajDialogu::Niepowodzenie, "najwyżej 10 cyfr");
        // Eleven digits are one too many: the model returns false and the message is shown.
        EXPECT_FALSE(model.setData(model.index(1, 1), "12345678901", Qt::EditRole));
        // Past the last cell of the list the focus leaves it.
        l.ustawKomorke(1, 3);
        nacisnijKlawisz(Qt::Key_Tab);
        // Both the table and its children are ruled out, because an open cell editor would be a
        // child of the table.
        EXPECT_FALSE(w.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &w);

        // Delete asks through the dialog's remove key; no keeps the row, yes removes it.
        l.ustawKomorke(0, 0);
        // The Tab above took the focus out of the table, so it is given back before Delete is
        // pressed.
        w.setFocus();
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz usunąć polecenie przelewu Zaliczka?", false);
        QTest::keyClick(&w, Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(e.wiersze().size(), 2U);
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz usunąć polecenie przelewu Zaliczka?", true);
        QTest::keyClick(&w, Qt::Key_Delete);
        QApplication::processEvents();
        ASSERT_EQ(e.wiersze().size(), 1U);
        EXPECT_EQ(u.komorka(o, 0, 2), "Zapłata za fakturę FV 2");
        // The last row removed closes the dialog: nothing is written, nothing said.
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz usunąć polecenie przelewu Zapłata za fakturę FV 2?", true);
        u.nacisnij(o, "Usuń");
    });
    e.eksport(zz);
    EXPECT_TRUE(e.wiersze().empty());
    EXPECT_FALSE(u.otwarte(Tytul));
}

TEST_P(EksportZaplatTest, NieudanyZapisZostawiaStaryPlikIBezPowiadomienia)
{
    auto zz = lista({zobowiazanie("FV 12/03/2020", "1234.50")});
    ZapiszPlik(plik_ + ".txt", "stary");
    rlimit bylo{};
    // The current limit is kept so that it can be put back after each export.
    getrlimit(RLIMIT_FSIZE, &bylo);
    const auto eksportuj = [&](bool zastapic) {
        EksportZaplat e;
        e.dodajWiersz(zz);
        u.gdyOtworzy(Tytul, [&](Okno& o) {
            dialog(o).poleKonta().ustawDana("12 3456 7890 1234 5678 9012 3456");
            u.nacisnij(o, "OK");
            // From here on the file system takes no more than a few bytes of a file.
            rlimit malo = bylo;
            // Only the soft limit is lowered, so the process may raise it again. The line to be
            // written is far longer than 64 bytes and cannot fit. The limit holds for the whole
            // process, so it is set only once OK has been pressed.
            malo.rlim_cur = 64;
            setrlimit(RLIMIT_FSIZE, &malo);
        });
        WybierzPlikWNastepnymOknie(plik_ + ".txt");
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz zastąpić istniejący plik?", zastapic);
        // The failure is expected only when the user agrees to replace the file; after a refusal
        // no write is tried.
        if (zastapic)
            u.oczekuj(RodzajDialogu::Niepowodzenie, "Plik nie został wyeksportowany");
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // leaves the write to fail with an error that the export can report.
        const auto obsluga = std::signal(SIGXFSZ, SIG_IGN);
        e.eksport(zz);
        // The limit is restored before the signal handler, so at no time can a write meet the low
        // limit with the default handler in place.
        setrlimit(RLIMIT_FSIZE, &bylo);
        std::signal(SIGXFSZ, obsluga);
    };
    // Refused: untouched. Accepted but the write fails: told, no success notice, the old file kept.
    eksportuj(false);
    eksportuj(true);
    u.sprawdzOczekiwane();
    EXPECT_EQ(CzytajPlik(plik_ + ".txt"), "stary");
    // One entry in the directory means that the failed write left no partial file beside the old
    // one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(plik_).parent_path()),
                            std::filesystem::directory_iterator()),
              1);
}

NA_MAGAZYNACH(EksportZaplatTest);

}   // namespace
