// Both readers on files they were never meant for: thousands of damaged copies of the sample
// statements, and shapes that would make a careless reader crash, recurse or take quadratic
// time. Each must end with operations or messages, never an exception or a hang.

#include <gtest/gtest.h>

#include <random>

#include "bank/czytnik_csv.h"
#include "bank/czytnik_mt940.h"
#include "bank/wyciagi_testowe.h"
#include "host/values/tekst.h"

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
    OdczytWyciagu mt940, csv;
    ASSERT_NO_THROW(mt940 = CzytnikMT940::czytaj(bajty, strona));
    sprawdzOdczyt(mt940);
    ASSERT_NO_THROW(csv = CzytnikCsv::czytaj(bajty));
    sprawdzOdczyt(csv);
}

// One damage of the kinds files suffer: a byte changed, bytes lost or doubled, a cut, lines swapped.
void uszkodz(std::string& t, std::mt19937& los)
{
    static constexpr char Znaczace[] = {':',    '~',  '^', '\n', '\r', '"', ';', ',', '\t', ' ',
                                        '\xFF', '\0', '-', '/',  '0',  '9', 'C', 'D', 'R',  'N'};
    const auto gdzie = [&] { return t.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, t.size() - 1)(los); };
    switch (los() % 6) {
    case 0:
        if (!t.empty())
            t[gdzie()] = los() % 2 ? Znaczace[los() % sizeof(Znaczace)] : static_cast<char>(los());
        break;
    case 1:
        t.insert(gdzie(), 1 + los() % 3, Znaczace[los() % sizeof(Znaczace)]);
        break;
    case 2:
        t.erase(gdzie(), 1 + los() % 40);
        break;
    case 3: {
        const std::size_t od = gdzie();
        t.insert(gdzie(), t.substr(od, 1 + los() % 80));
        break;
    }
    case 4:
        t.resize(gdzie());
        break;
    default: {
        const std::size_t a = t.find('\n', gdzie()), b = t.find('\n', gdzie());
        if (a != std::string::npos && b != std::string::npos && a != b) {
            const std::size_t p = std::min(a, b), k = std::max(a, b);
            t = t.substr(0, p) + t.substr(k) + t.substr(p, k - p);
        }
    }
    }
}

TEST(OdpornoscWyciagow, UszkodzoneKopiePrzykladow)
{
    const std::vector<std::string> przyklady = {
        WyciagTestowy("wyciag_luty.sta"), WyciagTestowy("wyciag_grudzien.txt"),
        WyciagTestowy("wyciag_oem.sta"),  WyciagTestowy("historia_operacji.csv"),
        WyciagTestowy("karta_1250.csv"),  WyciagTestowy("operacje_pola.csv"),
    };
    for (const std::string& p : przyklady)
        ASSERT_FALSE(p.empty());
    constexpr StronaKodowa Strony[] = {StronaKodowa::Windows1250, StronaKodowa::Cp852, StronaKodowa::Utf8};
    std::mt19937 los(20260203);
    for (int i = 0; i < 4000; ++i) {
        std::string t = przyklady[static_cast<std::size_t>(i) % przyklady.size()];
        for (int n = 1 + static_cast<int>(los() % 4); n > 0; --n)
            uszkodz(t, los);
        SCOPED_TRACE(i);
        czytajObydwoma(t, Strony[los() % 3]);
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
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

}   // namespace
