/*
 * Builds made-up contractors from fixed word lists and supplies the small registers a firm starts
 * with. A contractor's name, town, kind of business and legal form follow from its number by
 * arithmetic alone, while the address, tax number, telephone, e-mail, person and account are drawn
 * from the Losowanie passed in. A contractor therefore repeats in full only for the same number
 * and the same generator state. The order and length of the lists feed the index arithmetic, so
 * editing one changes the contractors that existing numbers give.
 */
#include "firmy/slownik_nazw.h"

#include <fmt/format.h>

#include "firmy/nip.h"
#include "firmy/numer_rachunku.h"
#include "host/values/tekst.h"

namespace {

// Stems of trees, birds and beasts and endings of trade names: no two stems begin alike, so no
// two pairs spell the same word.
const char* const poczatki[] = {"BRZEZ", "KORD", "WIKL",  "ZABR",   "MOCH",   "PRZYL",   "SKRZ",   "ŁOZ",
                                "GRZYB", "JARZ", "OLCH",  "SOSN",   "TRZCIN", "WIĄZ",    "JESION", "CIS",
                                "BUCZ",  "KLON", "GRAB",  "LESZCZ", "DZIK",   "BORS",    "ŁOŚ",    "RYŚ",
                                "JEŻ",   "KRET", "SZPAK", "CZAPL",  "GIL",    "DZIĘCIOŁ"};
const char* const konce[] = {"OWIEC", "INEX", "ALUX", "OWIT", "ARTEX", "ODREX", "IMAR", "ALIN",  "ONEX", "USTOR",
                             "AWIT",  "ELMA", "ORIS", "ENTA", "IKOM",  "OLAND", "UMET", "ASPOL", "IDOM", "OTRANS"};
const char* const rodzaje[] = {"Przedsiębiorstwo Handlowo-Usługowe", "Zakład Produkcyjny", "Hurtownia",
                               "Przedsiębiorstwo Wielobranżowe",     "Firma Usługowa",     "Zakłady"};
const char* const formy[] = {"Sp. z o.o.", "Sp. z o.o.", "Sp. j.", "S.A.", "s.c.", "Sp. k."};

// kod holds the start of the postal code with its dash, to which kontrahent adds three digits;
// kierunkowy goes before the telephone number.
struct Miasto {
    const char* nazwa;
    const char* kod;
    const char* kierunkowy;
};
const Miasto miasta[] = {
    {"Poznań", "61-", "61"},
    {"Kalisz", "62-", "62"},
    {"Konin", "62-", "63"},
    {"Leszno", "64-", "65"},
    {"Piła", "64-", "67"},
    {"Gniezno", "62-", "61"},
    {"Września", "62-", "61"},
    {"Łódź", "90-", "42"},
    {"Kraków", "30-", "12"},
    {"Wrocław", "50-", "71"},
    {"Gdańsk", "80-", "58"},
    {"Szczecin", "70-", "91"},
    {"Bydgoszcz", "85-", "52"},
    {"Toruń", "87-", "56"},
    {"Lublin", "20-", "81"},
    {"Białystok", "15-", "85"},
    {"Katowice", "40-", "32"},
    {"Opole", "45-", "77"},
    {"Rzeszów", "35-", "17"},
    {"Kielce", "25-", "41"},
    {"Olsztyn", "10-", "89"},
    {"Zielona Góra", "65-", "68"},
    {"Gorzów Wielkopolski", "66-", "95"},
    {"Radom", "26-", "48"},
    {"Płock", "09-", "24"},
    {"Częstochowa", "42-", "34"},
    {"Tarnów", "33-", "14"},
    {"Koszalin", "75-", "94"},
    {"Słupsk", "76-", "59"},
    {"Elbląg", "82-", "55"},
    {"Włocławek", "87-", "54"},
    {"Ostrów Wielkopolski", "63-", "62"},
    {"Legnica", "59-", "76"},
    {"Nowy Sącz", "33-", "18"},
    {"Siedlce", "08-", "25"},
    {"Piotrków Trybunalski", "97-", "44"},
    {"Zamość", "22-", "84"},
    {"Chełm", "22-", "82"},
    {"Suwałki", "16-", "87"},
    {"Przemyśl", "37-", "16"},
};
const char* const ulice[] = {"ul. Przemysłowa", "ul. Składowa",      "ul. Fabryczna",  "ul. Polna",
                             "ul. Lipowa",      "ul. Kolejowa",      "ul. Długa",      "ul. Krótka",
                             "ul. Ogrodowa",    "ul. Słoneczna",     "ul. Szkolna",    "ul. Leśna",
                             "ul. Handlowa",    "ul. Rzemieślnicza", "ul. Magazynowa", "al. Wojska Polskiego",
                             "ul. Kościuszki",  "ul. Mickiewicza",   "ul. Kwiatowa",   "ul. Zielona"};
const char* const imiona[] = {"Anna",    "Katarzyna", "Małgorzata", "Agnieszka", "Barbara", "Ewa",    "Krzysztof",
                              "Andrzej", "Piotr",     "Tomasz",     "Paweł",     "Marcin",  "Joanna", "Michał"};
const char* const nazwiska[] = {"Wiśniewska", "Zielińska", "Kaczmarek", "Pawlak",   "Szymańska", "Wróbel",  "Dudek",
                                "Zając",      "Król",      "Jabłoński", "Majewski", "Olszewski", "Stępień", "Górecki"};
const char* const banki[] = {"Bank Nadwarciański S.A.", "Pomorski Bank Kupiecki S.A.", "Jurajski Bank Rzemiosła S.A.",
                             "Bank Spółdzielczy Doliny Sanu", "Mazowiecki Bank Sadowniczy S.A."};
// Matches banki index by index. These are the first seven digits only; numerRozliczeniowy adds the
// eighth.
const char* const rozliczeniowe[] = {"1940001", "1870004", "1520002", "9178004", "2130003"};

// Wraps the index round the list, so a draw from 0 to 99 can serve lists of different lengths. The
// index must not be negative.
template <class T, std::size_t N>
const T& z(const T (&tablica)[N], long long i)
{
    return tablica[static_cast<std::size_t>(i) % N];
}

}   // namespace

// Takes twelve draws whatever their results, so the next contractor starts from the same state
// even when this one has no e-mail. A draw added or removed shifts everything drawn after it.
WierszKontrahenta SlownikNazw::kontrahent(int numer, Losowanie& los)
{
    constexpr int Nazw = static_cast<int>(std::size(poczatki) * std::size(konce));
    // The split of nazwa into stem and ending below uses a literal 20, which must stay equal to
    // the number of endings.
    static_assert(std::size(konce) == 20);
    constexpr int Miast = static_cast<int>(std::size(miasta));
    // Name, town and a running number make the short name distinct: numbers repeat only past
    // every name in every town.
    // 7 is prime to 600, so the first 600 numbers take 600 different names.
    const int nazwa = (numer * 7) % Nazw;
    // The 600 names are a multiple of the 40 towns, so numer alone would pair number 600 with the
    // name and town of number 0. Adding the count of finished rounds moves it on to town 1.
    const int miasto = (numer / Nazw + numer) % Miast;
    // Becomes 1 at number 24000, which has the name and town of number 0 again and is told apart
    // by the suffix " 2".
    const int powtorzenie = numer / (Nazw * Miast);
    // Number 1 gives nazwa 7, which is stem 0 and ending 7: BRZEZALIN, in Kalisz.
    const std::string rdzen = std::string(z(poczatki, nazwa / 20)) + z(konce, nazwa % 20);
    const Miasto& m = miasta[miasto];

    WierszKontrahenta w;
    w.nazwaSkr = rdzen + " " + Wielkie(m.nazwa);
    if (DlugoscZnakow(w.nazwaSkr) > 26)
        w.nazwaSkr = Obetnij(w.nazwaSkr, 26);
    // Cutting may leave a blank at the end, so trimming follows it. The repeat number is added
    // last, so that the cut cannot remove it.
    w.nazwaSkr = PrzytnijPrawo(w.nazwaSkr);
    if (powtorzenie > 0)
        w.nazwaSkr += " " + std::to_string(powtorzenie + 1);
    const std::string ladna = Podciag(rdzen, 0, 1) + Male(Podciag(rdzen, 1));
    // Dividing by 3 makes the legal form change more slowly than the kind of business, so the two
    // lists of six do not run in step.
    w.nazwaPel = fmt::format("{} {} {}", z(rodzaje, numer), ladna, z(formy, numer / 3));
    w.adres = fmt::format("{} {}", z(ulice, los.zakres(0, 99)), los.zakres(1, 180));
    w.kod = fmt::format("{}{:03d}", m.kod, los.zakres(1, 999));
    w.miasto = m.nazwa;
    w.nipKod = "PL";
    // Steps upward from a single draw until a check digit exists: 123456789 has none, so 123456790
    // gives 1234567908. The search cannot reach ten digits, because 999999999 sums to 405, which
    // leaves 9 and is accepted.
    for (long long p = los.zakres(100000000, 999999999);; ++p)
        if (auto n = Nip::zDziewieciuCyfr(std::to_string(p))) {
            w.nip = *n;
            break;
        }
    w.telefon = fmt::format("{} {:03d} {:02d} {:02d}", m.kierunkowy, los.zakres(200, 899), los.zakres(0, 99),
                            los.zakres(0, 99));
    // About six in ten contractors get an address. numer in the domain keeps addresses apart where
    // the name comes round again.
    if (los.szansa(600))
        w.email = fmt::format("biuro@{}.example", Male(BezDiakrytykow(rdzen)) + std::to_string(numer));
    w.osobaFakt = fmt::format("{} {}", z(imiona, los.zakres(0, 99)), z(nazwiska, los.zakres(0, 99)));
    // One draw picks both the bank's name and its settlement number, so they agree. The range must
    // follow the length of both lists.
    const auto bank = los.zakres(0, 4);
    w.bank = z(banki, bank);
    // nrb throws unless the account part has exactly sixteen digits, so small draws are padded
    // with zeros.
    w.konto = NumerRachunku::nrb(NumerRachunku::numerRozliczeniowy(z(rozliczeniowe, bank)),
                                 fmt::format("{:016d}", los.zakres(1, 9999999999999999LL)));
    return w;
}

// ZapiszFormyPlatnosciNowejFirmy writes these same rows, so a change here also reaches what a new
// firm starts with.
std::vector<WierszFormyPlatnosci> SlownikNazw::formyPlatnosci()
{
    // Name, days to the due date, the document a payment makes, pays all.
    using D = DokumentFormyZaplaty;
    return {{"gotówka", 0, D::Kasa, true},
            {"przelew 7 dni", 7, D::Przelew, false},
            {"przelew 14 dni", 14, D::Przelew, false},
            {"przelew 30 dni", 30, D::Przelew, false},
            {"karta płatnicza", 0, D::Brak, true},
            {"kompensata", 0, D::Brak, false},
            {"za pobraniem", 0, D::Brak, false}};
}

std::vector<WierszKontaKsiegowego> SlownikNazw::kontaKsiegowe()
{
    // KSIEGA is the column of the revenue and expense ledger; REJESTR 1 sales, 5 purchases.
    return {{"730", "Sprzedaż towarów i usług", "7", 1},
            {"750", "Pozostałe przychody", "8", 0},
            {"300", "Zakup towarów i materiałów", "10", 5},
            {"310", "Koszty uboczne zakupu", "11", 5},
            {"400", "Wynagrodzenia", "12", 0},
            {"490", "Pozostałe wydatki", "13", 5},
            {"495", "Różnice kursowe ujemne", "13", 0}};
}

// Only the PLN row is marked krajowa.
std::vector<WierszWaluty> SlownikNazw::waluty()
{
    return {{"PLN", "złoty polski", true},
            {"EUR", "euro", false},
            {"USD", "dolar amerykański", false},
            {"CHF", "frank szwajcarski", false},
            {"GBP", "funt szterling", false}};
}
