// Both readers on files they were never meant for: thousands of damaged copies of the sample
// statements, and shapes that would make a careless reader crash, recurse or take quadratic
// time. Each must end with operations or messages, never an exception or a hang. Then the
// import itself on cut and doubled statements: whatever it takes, the register's balance is
// the closing balance of the statements it took.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "bank/czytnik_csv.h"
#include "bank/czytnik_mt940.h"
#include "bank/import_wyciagu.h"
#include "bank/saldo_banku.h"
#include "bank/wyciagi_testowe.h"
#include "host/tables/czytnik_dsv.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "support/magazyny.h"
#include "support/mutator.h"

namespace {

void sprawdzOdczyt(const OdczytWyciagu& w)
{
    if (!w.poprawny()) {
        for (const std::string& b : w.bledy)
            EXPECT_FALSE(b.empty());
        EXPECT_FALSE(w.komunikat().empty());
        return;
    }
    for (const Wyciag& wyciag : w.wyciagi) {
        EXPECT_TRUE(PoprawnyUtf8(wyciag.konto) && PoprawnyUtf8(wyciag.informacja));
        for (const OperacjaBankowa& o : wyciag.operacje) {
            EXPECT_GT(o.linia, 0);
            EXPECT_FALSE(o.data.pusta());
            EXPECT_LE(o.kwota.bezwzgledna(), NajwiekszaKwota());
            EXPECT_TRUE(PoprawnyUtf8(o.opis) && PoprawnyUtf8(o.tytul) && PoprawnyUtf8(o.uwagi));
        }
    }
}

void czytajObydwoma(const std::string& bajty, StronaKodowa strona)
{
    OdczytWyciagu mt940;
    OdczytWyciagu csv;
    ASSERT_NO_THROW(mt940 = CzytnikMT940::czytaj(bajty, strona));
    sprawdzOdczyt(mt940);
    ASSERT_NO_THROW(csv = CzytnikCsv::czytaj(bajty));
    sprawdzOdczyt(csv);
}

// What the readers take as meaningful, so that damage reaches past their first checks.
OpisMutacji mutacjeWyciagow()
{
    OpisMutacji opis;
    for (const char* nazwa : {"wyciag_luty.sta", "wyciag_grudzien.txt", "wyciag_oem.sta", "historia_operacji.csv",
                              "karta_1250.csv", "operacje_pola.csv"})
        opis.wzorce.push_back(WyciagTestowy(nazwa));
    opis.tokeny = {":",
                   "~",
                   "^",
                   "\n",
                   "\r\n",
                   "\"",
                   ";",
                   ",",
                   "\t",
                   " ",
                   "\xFF",
                   std::string(1, '\0'),
                   "-",
                   "/",
                   "0",
                   "9",
                   "C",
                   "D",
                   "RC",
                   "N",
                   ":20:",
                   ":25:",
                   ":28C:",
                   ":60F:",
                   ":61:",
                   ":62F:",
                   ":86:",
                   "~20",
                   "~00",
                   "-}",
                   "{4:",
                   "\xEF\xBB\xBF",
                   "\xC5\x82",
                   "\xB3",
                   "\"\"",
                   "#Kwota",
                   "Data;Kwota\n",
                   "\n\n"};
    opis.nawiasy = {{"\"", "\""}, {"{4:", "-}"}, {"\"", "\"\""}};
    return opis;
}

// Every input ends, under the watchdog, with operations or messages; CzytnikDsv, which the CSV
// reader stands on, is fed too with a caller that knows every short cell as a header.
TEST(OdpornoscWyciagow, UszkodzoneKopiePrzykladow)
{
    constexpr StronaKodowa Strony[] = {StronaKodowa::Windows1250, StronaKodowa::Cp852, StronaKodowa::Utf8};
    Mutator mutator(mutacjeWyciagow(), 20260203);
    const std::size_t ile = LiczbaMutacji(4000);
    Straznik straznik(std::chrono::seconds(10));
    for (std::size_t i = 0; i < ile; ++i) {
        const std::string t = mutator.nastepny();
        straznik.zacznij(i, t);
        SCOPED_TRACE(i);
        czytajObydwoma(t, Strony[mutator.losowa(3)]);
        try {
            const TabelaDsv tabela = CzytnikDsv::czytaj(t, [](std::string_view k) { return k.size() < 12; });
            int linia = tabela.liniaNaglowka;
            for (const TabelaDsv::Wiersz& w : tabela.wiersze) {
                EXPECT_GT(w.linia, linia);
                EXPECT_LE(w.ile, CzytnikDsv::MaksKomorek);
                linia = w.linia;
            }
        } catch (const BladDsv& e) {
            EXPECT_NE(std::string_view(e.what()), "");
        }
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
    RecordProperty("wejscia", static_cast<int>(ile));
    RecordProperty("najdluzej_ms", static_cast<int>(straznik.najdluzej().count()));
}

TEST(OdpornoscWyciagow, KsztaltyNaCzasIPamiec)
{
    std::mt19937 los(7);
    std::string losowe(4U << 20, '\0');
    for (char& c : losowe)
        c = static_cast<char>(los() % 255 + 1);
    std::string wiersze = ":20:1\n:61:260203C1,00NTRF\n:86:020~00X\n";
    for (int i = 0; i < 200000; ++i)
        wiersze += "~20fragment tytułu\n";
    std::string urwana = ":20:1\n:61:260203\n";
    for (int i = 0; i < 200000; ++i)
        urwana += "1\n";
    std::string naglowki;
    for (int i = 0; i < 30; ++i)
        naglowki += std::string(100000, ';') + "\n";
    const std::string przypadki[] = {
        losowe,
        wiersze,
        urwana,
        ":61:260203C" + std::string(3U << 20, '9') + ",00NTRF\n",
        ":86:" + std::string(3U << 20, '~') + "\n",
        std::string(4U << 20, '\n'),
        std::string(4U << 20, '"'),
        "Data;Kwota\n2026-02-03;\"" + std::string(3U << 20, 'x'),
        naglowki,
    };
    for (const std::string& t : przypadki)
        czytajObydwoma(t, StronaKodowa::Utf8);
    const OdczytWyciagu w = CzytnikMT940::czytaj(wiersze, StronaKodowa::Utf8);
    ASSERT_TRUE(w.poprawny());
    EXPECT_EQ(w.wyciagi.at(0).operacje.at(0).tytul.size(), 200000 * std::string("fragment tytułu").size());
}

// The sample statements with the encodings they are written in; each balances.
struct Probka {
    const char* plik;
    StronaKodowa strona;
};
constexpr Probka Probki[] = {{"wyciag_luty.sta", StronaKodowa::Windows1250},
                             {"wyciag_grudzien.txt", StronaKodowa::Utf8},
                             {"wyciag_oem.sta", StronaKodowa::Cp852}};

class OdpornoscImportu : public NaMagazynach {
protected:
    // The register of the statements' account holds one operation: the opening balance of the
    // file's first statement, dated long before.
    static void zacznijRejestr(const Liczba& otwarcie)
    {
        {
            auto b = OtworzZbior("BANK");
            b.ustawPorzadek(0);
            for (bool jest = b.idzNaPoczatek(); jest; jest = b.idzNaPoczatek())
                b.UsunRekord();
            b.RecAppend();
            b.ustaw(KONTO, std::string(RachunekFirmy));
            b.ustaw(DATA, Data::zDnia(2000, 1, 1));
            b.ustaw(KWOTA, otwarcie);
            b.RecUnlock();
        }
        PrzeliczSaldaBanku(RachunekFirmy);
    }
    // The register's balance: the sum of its amounts, with which the last running balance agrees.
    static Liczba saldoRejestru()
    {
        const PrzebiegSalda p = OperacjeKontaOd(RachunekFirmy, std::nullopt);
        Liczba suma;
        for (const OperacjaSalda& o : p.operacje)
            suma += o.kwota;
        EXPECT_EQ((p.operacje.empty() ? Liczba() : p.operacje.back().saldo).tekst(), suma.tekst());
        return suma;
    }
};

// Copies of the sample statements cut anywhere, doubled whole, with pieces and lines doubled,
// imported as a user who takes every default: "Nie" to a statement whose balances disagree and
// to operations already there, "Tak" to the account and date questions. A cut statement never
// goes in; after any import that ended, the register's balance is the closing balance of the
// file's last statement when every statement with operations has both balances, and in any
// case the seed plus what was written. ROZ_MUTACJE sets the count.
TEST_P(OdpornoscImportu, UcieteIPodwojoneWyciagiDajaSaldoKoncowe)
{
    OpisMutacji opis;
    for (const Probka& p : Probki)
        opis.wzorce.push_back(WyciagTestowy(p.plik));
    opis.tokeny = {"\r\n", "\n", ""};
    opis.uszkodzen = 3;
    opis.rodzaje = {RodzajUszkodzenia::Utnij, RodzajUszkodzenia::SklejZSoba, RodzajUszkodzenia::PodwojKawalek,
                    RodzajUszkodzenia::PowtorzLinie};
    Mutator mutator(opis, 20260402);
    const std::size_t ile = LiczbaMutacji(150);
    const Data dzis = Data::zDnia(2026, 12, 31);
    std::size_t przyjete = 0;
    std::size_t odrzucone = 0;
    for (std::size_t i = 0; i < ile; ++i) {
        const Probka& probka = Probki[i % std::size(Probki)];
        std::string t = WyciagTestowy(probka.plik);
        for (std::size_t n = 1 + mutator.losowa(opis.uszkodzen); n > 0; --n)
            mutator.uszkodz(t);
        SCOPED_TRACE(std::to_string(i) + ": " + t);
        const Liczba otwarcie =
            CzytnikMT940::czytaj(WyciagTestowy(probka.plik), probka.strona).wyciagi.at(0).saldoPoczatkowe->kwota;
        zacznijRejestr(otwarcie);

        const OdczytWyciagu odczyt = CzytnikMT940::czytaj(t, probka.strona);
        if (!odczyt.poprawny()) {
            ++odrzucone;
            continue;
        }
        for (const Wyciag& w : odczyt.wyciagi)
            EXPECT_FALSE(w.saldoPoczatkowe && !w.saldoKoncowe) << "a cut statement was read";
        const WyborOperacji wybor = WybierzOperacje(odczyt, RodzajWyciagu::MT940, {RachunekFirmy, ""}, dzis,
                                                    [](const std::string&, bool domyslnie) { return domyslnie; });
        ASSERT_TRUE(wybor.blad.empty()) << wybor.blad;
        Liczba zapisane;
        for (const OperacjaBankowa* o : wybor.operacje)
            zapisane += o->kwota.zaokraglij(2);
        ZapiszOperacje(RachunekFirmy, wybor.operacje);
        const Liczba saldo = saldoRejestru();
        EXPECT_EQ(saldo.tekst(), (otwarcie + zapisane).tekst());
        if (wybor.przerwany) {
            ++odrzucone;
            continue;
        }
        ++przyjete;
        const bool sprawdzone = std::all_of(odczyt.wyciagi.begin(), odczyt.wyciagi.end(), [](const Wyciag& w) {
            return (w.saldoPoczatkowe && w.saldoKoncowe) || w.operacje.empty();
        });
        const Wyciag* ostatni = nullptr;
        for (const Wyciag& w : odczyt.wyciagi)
            if (w.saldoKoncowe)
                ostatni = &w;
        if (sprawdzone && ostatni && !wybor.operacje.empty()) {
            EXPECT_EQ(saldo.tekst(), ostatni->saldoKoncowe->kwota.tekst());
        }
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
    // Both ways must have come, or the round proves nothing.
    EXPECT_GT(przyjete, ile / 10);
    EXPECT_GT(odrzucone, ile / 10);
    RecordProperty("przyjete", static_cast<int>(przyjete));
    RecordProperty("odrzucone", static_cast<int>(odrzucone));
}

INSTANTIATE_TEST_SUITE_P(, OdpornoscImportu, testing::Values(RodzajTestu::SQLite, RodzajTestu::Pliki), NazwaRodzaju);

}   // namespace
