/*
 * Builds in memory the books of a furniture maker for three calendar years ending today, then
 * stores them as a database in a company directory. One builder object holds the day, the random
 * generator, the number counters and the growing tables. Registers are filled first, then the
 * ordinary trade month by month, then a set of hand-made special cases; issuing a document returns
 * a row that the payment methods take, and payments in turn move cash and bank. Closing passes
 * then number the journal, match payments to documents and balance the cash register and the bank,
 * and their order matters. The last function does the file work around the builder.
 */
#include "firmy/firma_przykladowa.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "app/firma_przykladowa.h"
#include "firmy/losowanie.h"
#include "firmy/nip.h"
#include "firmy/numer_rachunku.h"
#include "firmy/salda.h"
#include "firmy/slownik_nazw.h"
#include "firmy/stawki_ustawowe.h"
#include "firmy/tabela_kursow.h"
#include "firmy/zapis_wierszy.h"
#include "host/tables/magazyn.h"
#include "host/values/dni_robocze.h"
#include "host/values/zegar.h"

namespace {

// termin() searches this list by exact name, so the names of cash, card and transfers below must
// match entries here once they are used on a settled document.
const std::vector<WierszFormyPlatnosci> formy = SlownikNazw::formyPlatnosci();
const std::string Gotowka = "gotówka";
// zaplac() recognises a transfer by the prefix "przelew", so a new transfer term needs that prefix
// for its payments to reach the bank account.
const std::string Przelew7 = "przelew 7 dni";
const std::string Przelew14 = "przelew 14 dni";
const std::string Przelew30 = "przelew 30 dni";
const std::string Karta = "karta płatnicza";
// A payment of this form leaves a payment row and moves neither cash nor bank, because zaplac()
// has no branch for it.
const std::string Kompensata = "kompensata";

// Contractors, by short name.
const std::string Tartak = "TARTAK JODŁOWIEC";
const std::string Klejpol = "KLEJMISTRZ";
const std::string Okuciarnia = "OKUCIARNIA MOSIĘŻNA";
const std::string Farby = "HURTOWNIA BARWNICZEK";
const std::string Bilans = "BIURO SALDOWIEC";
const std::string TransWisla = "WIŚLANKA PRZEWOZY";   // carries our goods and bought our office furniture
const std::string Salon = "SALON KREDENSIK";
const std::string DomIOgrod = "MARKET SIEDLISKO";
const std::string Hotel = "HOTEL POD SOWĄ I LIPĄ";
const std::string Komfort = "SKLEP WYGODNICKI";
const std::string Przedszkole = "PRZEDSZKOLE KASZTANEK";
const std::string Pensjonat = "PENSJONAT KARASIOWY STAW";
const std::string Eichenhof = "EICHWALDRUH";
const std::string Detal = "KLIENT DETALICZNY";
const std::string Holzwerk = "ZIRBENSTEIN";
const std::string RozniceKursowe = "RÓŻNICE KURSOWE";   // the one exchange differences are posted to

// TYP_FAKT: a domestic invoice, one paid by split payment, intra-community trade.
constexpr int TypKrajowy = 0;
// The type marks the document and nothing more: zaplac() does not look at it, so the whole gross
// amount of such an invoice moves on kontoPln.
constexpr int TypMpp = 1;
// dokument() sets this by itself whenever a currency is given, whatever type the caller passed.
constexpr int TypWewnatrzwspolnotowy = 2;

const std::string NazwaBanku = "Bank Nadwarciański S.A.";
const std::string SwiftBanku = "NADWPLPP";

// One row of a document. A negative net amount makes a correction, and its sign carries through
// VAT, gross value, payment and money movement.
struct Pozycja {
    long long netto = 0;   // grosze, or euro cents for a document in euro
    // Ignored for a document in a currency, since dokument() computes no VAT there.
    int stawkaVat = 23;
    std::string konto;
    std::string opis;
};

// The state of one build, good for a single zbuduj(), which moves the books out. The generator
// starts from a constant and the methods read no clock, so the day passed in drives the result. A
// draw added in the middle shifts the random values drawn after it.
struct Budowa {
    explicit Budowa(const Data& dzisiaj) : dzis(dzisiaj), Y(dzisiaj.rok()) {}

    Data dzis;
    // The year of `dzis`; the books cover Y - 2, Y - 1 and Y.
    int Y;
    Losowanie los{0x4d45424c41524e41ULL};
    KsiegiFirmy k;
    // Empty until rejestry() fills it. dokument() and zaplac() dereference it for a currency
    // without a check, so no euro document may be made earlier.
    std::optional<TabelaKursow> eur;
    std::string kontoPln, kontoVat, kontoEur, kontoPomocnicze;
    // Numbers follow the order of calls, not of dates, so a special case added later takes the
    // next number of its month.
    std::map<std::tuple<std::string, int, int>, int> numeryWlasne;   // (symbol, year, month) -> last number
    std::map<std::pair<std::string, int>, int> numeryObce;           // (supplier, year) -> last number
    // Filled by kontrahent() and read with at() when a payment reaches the bank; a short name that
    // is not here makes that payment throw.
    std::map<std::string, std::string> pelneNazwy;
    // They arrive out of date order, as the special cases come after the ordinary months, so
    // kasa() sorts them before it computes any balance.
    std::vector<WierszKasy> zdarzeniaKasy;   // cash movements before the register is balanced

    // ---- dates ----

    // The working day of the month nearest to `dzien`: forwards, or backwards at the month's end.
    static Data roboczy(int rok, int miesiac, int dzien)
    {
        // Capping the day at the month's length lets callers pass 31 for the last day of a shorter
        // month.
        const Data ostatni = OstatniDzienMiesiaca(rok, miesiac);
        Data d = Data::zDnia(rok, miesiac, std::min(dzien, ostatni.dzien()));
        Data w = DzienRoboczy(d);
        // A step forward is accepted while it stays in the month. For 31 August 2025, a Sunday, it
        // would give 1 September, so the loop below walks back to Friday the 29th and the document
        // keeps its month.
        if (w <= ostatni)
            return w;
        while (d.dzienTygodnia() > 5 || SwietoPanstwowe(d))
            d -= 1;
        return d;
    }
    // A working day of this year no later than today: `dni` or a little more back from today, but
    // not before 1 January.
    Data niedawno(int dni) const
    {
        // With today on Monday 16 June 2025 and `dni` 2, this starts on Saturday the 14th and
        // steps back to Friday the 13th.
        Data d = dzis - dni;
        while (d.dzienTygodnia() > 5 || SwietoPanstwowe(d))
            d -= 1;
        // The limit keeps the year equal to Y, which matters because callers write Y into document
        // numbers and into the key of a payment.
        return std::max(d, PierwszyDzienRoku(Y));
    }

    // ---- registers ----

    static std::string rachunek(const char* rozliczeniowy, long long klient)
    {
        // A Polish account number has 26 digits: two check digits, eight for the bank's clearing
        // number and sixteen for the customer, hence the padding with zeros to sixteen.
        return NumerRachunku::nrb(NumerRachunku::numerRozliczeniowy(rozliczeniowy), fmt::format("{:016d}", klient));
    }

    // Some nine-digit beginnings have no valid check digit, because the weighted sum modulo 11
    // comes to 10. The loop then tries the next number, so the NIP returned may start with a
    // slightly higher value than the one given.
    static std::string nip(long long dziewiec)
    {
        for (;; ++dziewiec)
            if (auto n = Nip::zDziewieciuCyfr(fmt::format("{:09d}", dziewiec)))
                return *n;
    }

    // Has to run before any document is made: it sets the account numbers, the euro rates and the
    // full names that the later methods use.
    void rejestry()
    {
        kontoPln = rachunek("1940001", 2209471350016601LL);
        kontoVat = rachunek("1940001", 2209471350016602LL);
        // Held as an IBAN, unlike the złoty accounts. Bank rows and the opening balance are
        // matched by this text, so use the member and do not format the number again.
        kontoEur = NumerRachunku::iban(rachunek("1940001", 2209471350019401LL));
        kontoPomocnicze = rachunek("8762000", 4003117200000007LL);

        k.firma.push_back({.nazwaPelna = "Meblarnia Wrzosowa Sp. z o.o.",
                           .ulica = "ul. Wrzosowa",
                           .nrDomu = "12",
                           .nrLokalu = "",
                           .kod = "62-030",
                           .miejscowosc = "Luboń",
                           .nip = nip(779230418),
                           .telefon = "61 810 24 37",
                           .email = "biuro@meblarnia-wrzosowa.example",
                           .bank = NazwaBanku,
                           .konto = kontoPln,
                           .swift = SwiftBanku,
                           .waluta = "",
                           .kontoVat = kontoVat});
        k.kontaFirmy = {
            {"Rachunek bieżący", NazwaBanku, SwiftBanku, kontoPln, ""},
            {"Rachunek VAT", NazwaBanku, SwiftBanku, kontoVat, ""},
            {"Rachunek walutowy EUR", NazwaBanku, SwiftBanku, kontoEur, "EUR"},
            {"Rachunek pomocniczy", "Bank Spółdzielczy Ziemi Lubońskiej", "BSZLPLP1", kontoPomocnicze, ""},
        };
        k.formyPlatnosci = formy;
        k.waluty = SlownikNazw::waluty();
        k.kontaKsiegowe = SlownikNazw::kontaKsiegowe();
        k.przedstawiciele = {{"AW", "Agata Wierzbowska"}, {"KL", "Kamil Lisowski"}};
        // The same three years that zbuduj() and kasa() walk through; change them together.
        k.lata = {Y - 2, Y - 1, Y};

        // Interest rates: the one in force four years back and every change since, up to today.
        const Data od = PierwszyDzienRoku(Y - 4);
        std::vector<WierszStawki> stawki;
        for (const auto& s : StawkiUstawowe::wszystkie()) {
            // Stopping at the first future rate relies on the list being in ascending order of
            // date.
            if (s.data > dzis)
                break;
            // Each rate dated on or before `od` drops the ones before it, so just the last of them
            // survives. With `od` on 1 January 2021 and rates from 2015, 2020 and October 2021,
            // the result is the 2020 rate and the October one.
            if (s.data <= od && !stawki.empty())
                stawki.clear();
            stawki.push_back(s);
        }
        k.stawki = stawki;

        // The rates start 40 days before the first booked year, because a document dated in early
        // January needs the rate of an earlier day.
        eur.emplace("EUR", PierwszyDzienRoku(Y - 2) - 40, dzis, 43150, 41800, 44900, los);
        k.kursy = eur->wiersze();
        kontrahenci();
    }

    // Adds a contractor and remembers its full name for bank descriptions. A representative marks
    // a customer; pure suppliers pass an empty text there.
    void kontrahent(const std::string& skr, const std::string& pelna, const std::string& adres, const std::string& kod,
                    const std::string& miasto, const std::string& nipKontrahenta, const std::string& telefon,
                    const std::string& email, const std::string& osoba, const std::string& bank,
                    const std::string& konto, const std::string& przedstawiciel, const std::string& nipKod = "PL",
                    bool walutowy = false)
    {
        WierszKontrahenta w{.nazwaSkr = skr,
                            .nazwaPel = pelna,
                            .adres = adres,
                            .kod = kod,
                            .miasto = miasto,
                            .nipKod = nipKod,
                            .nip = nipKontrahenta,
                            .telefon = telefon,
                            .email = email,
                            .osobaFakt = osoba,
                            .bank = bank,
                            .konto = konto,
                            .przedHand = przedstawiciel};
        // `walutowy` gives the account details even without a representative and selects the euro
        // account. It does not set the currency of documents, which each sale or purchase names
        // itself.
        if (!przedstawiciel.empty() || walutowy) {
            // Customers are told which of our accounts to pay into.
            w.pBank = NazwaBanku;
            w.pSwift = SwiftBanku;
            w.pKonto = walutowy ? kontoEur : kontoPln;
        }
        pelneNazwy[skr] = pelna;
        k.kontrahenci.push_back(w);
    }

    void kontrahenci()
    {
        const std::string bsPodkarpacki = "Bank Spółdzielczy Doliny Sanu";
        const std::string bankKupiecki = "Pomorski Bank Kupiecki S.A.";
        const std::string bankPrzemyslowy = "Jurajski Bank Rzemiosła S.A.";
        kontrahent(Tartak, "Tartak Jodłowiec Sp. z o.o.", "ul. Tartaczna 5", "36-100", "Kolbuszowa", nip(816402337),
                   "17 227 40 18", "faktury@tartak-jodlowiec.example", "Halina Sowińska", bsPodkarpacki,
                   rachunek("9178004", 2001004400710001LL), "");
        kontrahent(Klejpol, "Klejmistrz Chemia Stolarska S.A.", "ul. Chemików 3", "87-100", "Toruń", nip(879118204),
                   "56 651 30 90", "ksiegowosc@klejmistrz.example", "Marek Olszak", bankKupiecki,
                   rachunek("1870004", 3101129000562233LL), "");
        kontrahent(Okuciarnia, "Okuciarnia Mosiężna Sp. j.", "ul. Rzemieślnicza 22", "42-200", "Częstochowa",
                   nip(573027741), "34 361 12 45", "", "Jolanta Grzelak", bankPrzemyslowy,
                   rachunek("1520002", 7700238100401110LL), "");
        kontrahent(Farby, "Hurtownia Farb i Lakierów Barwniczek s.c.", "ul. Kolorowa 8", "62-020", "Swarzędz",
                   nip(777302915), "61 817 05 66", "", "", NazwaBanku, rachunek("1940001", 5512830010002020LL), "");
        kontrahent(Bilans, "Biuro Rachunkowe Saldowiec Sp. z o.o.", "ul. Księgowa 1 lok. 4", "60-101", "Poznań",
                   nip(781184460), "61 852 77 10", "biuro@saldowiec.example", "Ewa Jankowiak", NazwaBanku,
                   rachunek("1940001", 5512830010004545LL), "");
        kontrahent(TransWisla, "Wiślanka Przewozy Meblowe Sp. z o.o.", "ul. Portowa 17", "85-825", "Bydgoszcz",
                   nip(953261872), "52 345 21 00", "rozliczenia@wislanka-przewozy.example", "Piotr Zawada",
                   bankKupiecki, rachunek("1870004", 3101129000998877LL), "KL");
        kontrahent(Salon, "Salon Mebli Kredensik Sp. z o.o.", "al. Solidarności 118", "61-696", "Poznań",
                   nip(972110356), "61 822 40 40", "zakupy@kredensik.example", "Beata Szulc", NazwaBanku,
                   rachunek("1940001", 5512830010007171LL), "AW");
        kontrahent(DomIOgrod, "Siedlisko Market Sp. z o.o.", "ul. Ogrodowa 44", "64-100", "Leszno", nip(697205583),
                   "65 529 18 18", "faktury@siedlisko-market.example", "Tomasz Rybarczyk", bankKupiecki,
                   rachunek("1870004", 3101129000120034LL), "AW");
        kontrahent(Hotel, "Hotel Pod Sową i Lipą Sp. z o.o.", "ul. Lipowa 2", "64-200", "Wolsztyn", nip(923190014),
                   "68 384 55 20", "recepcja@hotel-pod-sowa.example", "Zofia Maciejewska", bsPodkarpacki,
                   rachunek("9178004", 2001004400799120LL), "KL");
        kontrahent(Komfort, "Sklep Meblowy Wygodnicki Sp. j.", "ul. Kościuszki 30", "63-400", "Ostrów Wielkopolski",
                   nip(622304771), "62 736 14 09", "", "Ryszard Kaczmarek", bankPrzemyslowy,
                   rachunek("1520002", 7700238100455671LL), "KL");
        kontrahent(Przedszkole, "Niepubliczne Przedszkole Kolorowy Kasztanek Sp. z o.o.", "ul. Słoneczna 9", "62-050",
                   "Mosina", nip(777341290), "61 813 27 03", "sekretariat@kolorowy-kasztanek.example", "Alicja Fabiś",
                   NazwaBanku, rachunek("1940001", 5512830010008080LL), "AW");
        kontrahent(Pensjonat, "Pensjonat Karasiowy Staw Sp. z o.o.", "ul. Rybacka 3", "64-030", "Śmigiel",
                   nip(698170345), "65 518 00 32", "", "Henryk Przybył", NazwaBanku,
                   rachunek("1940001", 5512830010003003LL), "KL");
        // Foreign tax numbers and accounts are written out here, since nip() and rachunek() build
        // Polish ones. The last argument directs this customer to the euro account.
        kontrahent(Eichenhof, "Möbelhaus Eichwaldruh GmbH", "Lindenstraße 41", "01067", "Dresden", "284517396",
                   "+49 351 4827 310", "einkauf@eichwaldruh.example", "Jürgen Hartwig", "Elbtal Handelsbank AG",
                   NumerRachunku::iban("DE", "850400610512034700"), "AW", "DE", true);
        // Counter customers share one row without NIP, account or representative. It still goes
        // through kontrahent(), because a card payment looks up the full name for the bank row.
        kontrahent(Detal, "Sprzedaż detaliczna – klienci indywidualni", "ul. Wrzosowa 12", "62-030", "Luboń", "", "",
                   "", "", "", "", "", "");
        // Invoices us in euro, yet `walutowy` stays false: we pay this supplier, so it needs none
        // of our accounts.
        kontrahent(Holzwerk, "Holzwerk Zirbenstein GmbH", "Industriestraße 12", "6020", "Innsbruck", "U63920418",
                   "+43 512 390 774", "office@zirbenstein.example", "Martina Egger", "Innsbrucker Holzhandelsbank AG",
                   NumerRachunku::iban("AT", "3620000004117200"), "", "AT");
        // Added directly, so it has no entry in pelneNazwy, and a transfer posted to it through
        // zaplac() would throw.
        k.kontrahenci.push_back({.nazwaSkr = RozniceKursowe, .nazwaPel = "Różnice kursowe – rozliczenia walutowe"});
        // Ties the posting of exchange differences to the contractor row above by short name; both
        // must hold the same text.
        k.klienciSpecjalni.push_back({"Księgowanie różnic kursowych", RozniceKursowe});
    }

    // ---- documents ----

    static int termin(const std::string& forma)
    {
        // Returns the days of credit. An unknown form throws at once, so a misspelt name does not
        // become a wrong due date. Wages carry an empty form and avoid this, because dokument()
        // asks for no term when there is nothing to settle.
        for (const auto& f : formy)
            if (f.nazwa == forma)
                return f.termin;
        throw std::logic_error("Nieznana forma płatności " + forma);
    }

    std::string numerWlasny(const char* symbol, const Data& data)
    {
        // A missing counter starts from zero, so the first number is 1. The third sales invoice of
        // March 2025 becomes FV/3/03/2025. A call uses the number up, so call it just for a
        // document that will be written.
        const int n = ++numeryWlasne[{symbol, data.rok(), data.miesiac()}];
        return fmt::format("{}/{}/{:02d}/{}", symbol, n, data.miesiac(), data.rok());
    }

    // The supplier's own number: suppliers invoice many buyers, so their numbers jump.
    int numerObcy(const std::string& dostawca, int rok, int krok)
    {
        // The step is drawn from 1 upwards, so a supplier's numbers grow within a year and do not
        // repeat; steps of 7 and 12 give 7 and 19. Repeats could merge two documents in
        // zaplacono(), which finds them by year, contractor, number and date.
        auto& n = numeryObce[{dostawca, rok}];
        n += static_cast<int>(los.zakres(1, krok));
        return n;
    }

    static Liczba zVat(long long netto, int stawka)
    {
        // Rounds half a grosz up on the absolute value and restores the sign afterwards, so a
        // correction mirrors its invoice. A net of 50 grosze at 23% gives 11.5, rounded to 12, and
        // -50 gives -12; adding 50 to a negative product would give -11.
        const long long v = (std::abs(netto) * stawka + 50) / 100;
        return Grosze(netto < 0 ? -v : v);
    }

    // One document of one or more rows. Returns a copy of its first row, which carries the key.
    WierszDziennika dokument(int rozlTyp, const Data& data, const std::string& kto, const std::string& numer,
                             const std::vector<Pozycja>& pozycje, const std::string& forma,
                             const std::string& waluta = "", bool zaksiegowany = true, const Data& dataKs = Data(),
                             int typFakt = TypKrajowy)
    {
        // Each row goes to the journal with its own amounts, while this copy is returned to the
        // caller for payment.
        WierszDziennika pierwszy;
        for (const auto& p : pozycje) {
            WierszDziennika w;
            w.zaksiegowany = zaksiegowany;
            w.rok = data.rok();
            w.data = data;
            // An empty posting date means the document's own date.
            w.dataKs = dataKs.pusta() ? data : dataKs;
            // Rows of one document share year, contractor, number and date, and zaplacono()
            // gathers them again by exactly these four.
            w.numerDok = numer;
            w.nazwaSkr = kto;
            w.opis = p.opis;
            w.konto = p.konto;
            // 1 is a receivable, 2 a payable and 0 an entry settled with no one, such as wages. An
            // entry of type 0 also gets no due date and no settlement value.
            w.rejestr = rozlTyp == 1 ? 1 : rozlTyp == 2 ? 5 : 0;
            w.rozlTyp = rozlTyp;
            w.formaP = forma;
            // Credit runs from the document's date, not from the day it was booked.
            w.terminP = rozlTyp == 0 ? Data() : data + termin(forma);
            w.typFakt = waluta.empty() ? typFakt : TypWewnatrzwspolnotowy;
            if (waluta.empty()) {
                w.netto = Grosze(p.netto);
                w.vat = zVat(p.netto, p.stawkaVat);
                w.brutto = w.netto + w.vat;
                // The value to settle is the gross: 1,000.00 net at 23% gives 230.00 of VAT and
                // 1,230.00 to pay.
                w.wartoscR = rozlTyp == 0 ? Liczba() : w.brutto;
            } else {
                // Intra-community trade: no Polish VAT; the value in złoty at the rate of the day before.
                const auto& kurs = eur->przed(data);
                w.waluta = waluta;
                w.kurs = kurs.kurs;
                w.tabela = kurs.tabela;
                w.tabelaD = kurs.data;
                // The settlement value stays in the document's currency while the book amounts are
                // in złoty. A row of 2,500.00 euro at 4.3000 has wartoscR 2,500.00 and both gross
                // and net 10,750.00.
                w.wartoscR = Grosze(p.netto);
                w.brutto = Zaokraglij(w.wartoscR * w.kurs);
                w.netto = w.brutto;
            }
            w.kwota = w.netto;
            // An empty number means that no row was kept yet, so the document number passed in
            // must not be empty; otherwise later rows would replace the first.
            if (pierwszy.numerDok.empty())
                pierwszy = w;
            k.dziennik.push_back(w);
        }
        // The first row stands for the document; its value is the whole document's.
        Liczba razem;
        // The rows just added are the last pozycje.size() in the journal. For two rows of
        // 10,000.00 and 1,500.00 net at 23% the sum is 12,300.00 + 1,845.00 = 14,145.00.
        for (std::size_t i = k.dziennik.size() - pozycje.size(); i < k.dziennik.size(); ++i)
            razem += k.dziennik[i].wartoscR;
        // Only the returned copy carries the total. The stored first row keeps its own 12,300.00,
        // so a payment in full must be based on the value returned here.
        pierwszy.wartoscR = razem;
        return pierwszy;
    }

    // A one-row sale, euro ones included, numbered in the FV series of its month.
    WierszDziennika sprzedaz(const Data& data, const std::string& kto, long long netto, const std::string& forma,
                             const std::string& opis, const std::string& waluta = "")
    {
        return dokument(1, data, kto, numerWlasny("FV", data), {{netto, waluta.empty() ? 23 : 0, "730", opis}}, forma,
                        waluta);
    }

    // A one-row purchase under the supplier's number. The booking date is the earliest of three:
    // one to four days later, the year's last day, and today. An invoice of 30 December with a
    // delay of 3 days is booked on the 31st.
    WierszDziennika zakup(const Data& data, const std::string& kto, const std::string& numer, long long netto,
                          const std::string& forma, const std::string& konto, const std::string& opis,
                          const std::string& waluta = "")
    {
        // A purchase invoice is booked when it arrives, a few days after its date but in its year.
        const Data ks = std::min({data + static_cast<int>(los.zakres(1, 4)), OstatniDzienRoku(data.rok()), dzis});
        return dokument(2, data, kto, numer, {{netto, waluta.empty() ? 23 : 0, konto, opis}}, forma, waluta, true, ks);
    }

    // ---- payments and the registers they move ----

    // A payment of `kwota` (document currency, the sign of the document's value). Nothing is
    // written for a day after today. Returns whether the payment was made.
    bool zaplac(const WierszDziennika& d, const Data& data, const Liczba& kwota, const std::string& forma,
                const std::string& uwagi = "")
    {
        return zaplac(d.rok, d.nazwaSkr, d.numerDok, d.data, d.rozlTyp, d.waluta, data, kwota, forma, uwagi);
    }

    // Takes the document's key in pieces, because an unposted stock invoice can be paid without
    // having a journal row. The journal version above forwards here.
    bool zaplac(int rok, const std::string& kto, const std::string& numer, const Data& dataDok, int rozlTyp,
                const std::string& waluta, Data data, const Liczba& kwota, const std::string& forma,
                const std::string& uwagi)
    {
        // Money moves on working days; a sale paid at the counter is paid on its own day.
        data = std::max(data, dataDok);
        // A due date on a Saturday is paid on the next working day. A date before the document's
        // own has just been raised to it, so no payment precedes its invoice.
        if (data != dataDok)
            data = DzienRoboczy(data);
        // Recent invoices stay open this way: their payment day has not come yet. The test stands
        // before the rate lookup, so no rate is asked for a future day.
        if (data > dzis || kwota.zero())
            return false;
        // `rok` is the document's year even when the money moves in the next one; zaplacono()
        // needs it to find the document.
        WierszZaplaty z{.rok = rok,
                        .nazwaSkr = kto,
                        .numerDok = numer,
                        .dataDok = dataDok,
                        .data = data,
                        .kwota = kwota,
                        .formaP = forma,
                        .uwagi = uwagi,
                        .waluta = waluta};
        if (!waluta.empty()) {
            // The payment takes the rate before its own day, which may differ from the invoice's,
            // and this is where exchange differences come from.
            const auto& kurs = eur->przed(data);
            z.kurs = kurs.kurs;
            z.tabela = kurs.tabela;
            z.tabelaD = kurs.data;
        }
        k.zaplaty.push_back(z);

        // Money in is positive in both registers: a receivable's payment comes in, a payable's goes out.
        const Liczba ruch = rozlTyp == 1 ? kwota : -kwota;
        // A negative amount is a refund. Our correction of -615.00 on a receivable keeps its sign
        // and money goes out; a supplier's correction of -1,230.00 is turned round and money comes
        // in.
        const bool korekta = kwota.znak() < 0;
        if (forma == Gotowka) {
            // The cash row takes the year of the payment, not of the document, as the register
            // runs by calendar year. Its time and balance are left to kasa().
            zdarzeniaKasy.push_back({.rok = data.rok(),
                                     .data = data,
                                     .symbol = ruch.znak() > 0 ? "KP" : "KW",
                                     .kwota = ruch,
                                     .opis = (korekta ? "Zwrot do " : "Zapłata za ") + numer,
                                     .nazwaSkr = kto,
                                     .numerDok = numer,
                                     .dataDok = dataDok});
        } else if (forma.starts_with("przelew") || forma == Karta) {
            // The account follows the document's currency. Card payments reach the bank on the
            // same day as the sale, like transfers.
            bank(waluta.empty() ? kontoPln : kontoEur, data, pelneNazwy.at(kto),
                 forma == Karta ? "Transakcja kartą płatniczą, " + numer
                                : (korekta ? "Zwrot wg korekty " : "Zapłata za fakturę ") + numer,
                 ruch, kto, numer);
        }
        return true;
    }

    void bank(const std::string& konto, const Data& data, const std::string& opis, const std::string& tytul,
              const Liczba& kwota, const std::string& kto = "", const std::string& numer = "")
    {
        // Movements still ahead are dropped silently, so a caller may book wages now and ask for a
        // payout next month. Balances are not kept here; bankowe() computes them at the end.
        if (data > dzis)
            return;
        k.bank.push_back({.konto = konto,
                          .data = data,
                          .opis = opis,
                          .tytul = tytul,
                          .kwota = kwota,
                          .nazwaSkr = kto,
                          .numerDok = numer});
    }

    // Paid in full, `dni` days after the due date (before it when negative).
    void zaplacWTerminie(const WierszDziennika& d, int dni, const std::string& forma)
    {
        // Pass the row returned by dokument(), whose value is that of the whole document. The
        // result of zaplac() is ignored on purpose: false just means the invoice is still open.
        zaplac(d, d.terminP + dni, d.wartoscR, forma);
    }

    // ---- the year's ordinary business ----

    void miesiac(int rok, int m)
    {
        // The order of these calls fixes both the draws and the document numbers, so swapping two
        // of them changes the whole firm.
        sprzedazeStale(rok, m);
        sprzedazeOkresowe(rok, m);
        zakupy(rok, m);
        placeIOplaty(rok, m);
    }

    // The working day `d` of the month when it is past, or today.
    std::optional<Data> minal(int rok, int m, int d) const
    {
        // An empty result tells the caller to skip the document with its draws, which is how the
        // current month stops at today.
        const Data dzien = roboczy(rok, m, d);
        return dzien <= dzis ? std::optional<Data>(dzien) : std::nullopt;
    }

    // The customers who buy every month, on credit, and the shop's counter.
    void sprzedazeStale(int rok, int m)
    {
        static const std::vector<std::string> meble = {
            "Meble skrzyniowe – komody i szafki RTV",
            "Stoły dębowe i krzesła tapicerowane",
            "Zabudowa kuchenna na wymiar",
            "Szafy przesuwne z montażem",
            "Meble biurowe – biurka i regały",
            "Łóżka z litego drewna i szafki nocne",
        };
        // The day, the range of the net amount in grosze, and the range of the days the customer
        // pays after the due date (before it when negative).
        struct Odbiorca {
            int dzien;
            const std::string& kto;
            long long najmniej;
            long long najwiecej;
            const std::string& forma;
            long long wczesniej;
            long long pozniej;
        };
        // The third row reads: on the 19th a sale of 2,000.00 to 8,000.00 net, on 14 days, paid
        // between the due date and 25 days later.
        const Odbiorca odbiorcy[] = {
            {6, Salon, 800000, 2000000, Przelew30, -5, 3},
            {12, DomIOgrod, 300000, 900000, Przelew14, -3, 10},
            {19, Komfort, 200000, 800000, Przelew14, 0, 25},
        };
        for (const auto& o : odbiorcy)
            if (const auto d = minal(rok, m, o.dzien)) {
                auto f = sprzedaz(*d, o.kto, los.zakres(o.najmniej, o.najwiecej), o.forma, los.wybierz(meble));
                // The delay is drawn even if the payment turns out to lie ahead and is not
                // written.
                zaplacWTerminie(f, static_cast<int>(los.zakres(o.wczesniej, o.pozniej)), o.forma);
            }
        // One counter sale is in cash and the other by card, so both the cash register and the
        // bank get retail takings monthly.
        for (int d0 : {9, 23}) {
            if (const auto d = minal(rok, m, d0)) {
                const std::string forma = d0 == 9 ? Gotowka : Karta;
                auto f = sprzedaz(*d, Detal, los.zakres(30000, 250000), forma, "Sprzedaż detaliczna mebli");
                zaplac(f, *d, f.wartoscR, forma);
            }
        }
    }

    // The customers who buy every few months or once a year.
    void sprzedazeOkresowe(int rok, int m)
    {
        // January, April, July and October; paid in cash on the spot.
        if (m % 3 == 1)
            if (const auto d = minal(rok, m, 15)) {
                auto f = sprzedaz(*d, Pensjonat, los.zakres(100000, 400000), Gotowka, "Meble do pokoi gościnnych");
                zaplac(f, *d, f.wartoscR, Gotowka);
            }
        // Even months, in euro. The payment is handled apart because one of these invoices is
        // settled in two parts.
        if (m % 2 == 0)
            if (const auto d = minal(rok, m, 25)) {
                auto f = sprzedaz(*d, Eichenhof, los.zakres(250000, 700000), Przelew30,
                                  "Dostawa wewnątrzwspólnotowa – stoły i komody", "EUR");
                zaplacEichenhof(f, rok, m);
            }
        if (m == 8)
            if (const auto d = minal(rok, m, 20)) {
                auto f = sprzedaz(*d, Przedszkole, los.zakres(600000, 1200000), Przelew14,
                                  "Meble przedszkolne – stoliki, krzesełka, szafki");
                zaplacWTerminie(f, static_cast<int>(los.zakres(0, 5)), Przelew14);
            }
        if (m == 3)
            if (const auto d = minal(rok, m, 10)) {
                // The hotel always pays late.
                auto f = sprzedaz(*d, Hotel, los.zakres(400000, 900000), Przelew30, "Wyposażenie pokoi hotelowych");
                zaplacWTerminie(f, static_cast<int>(los.zakres(10, 40)), Przelew30);
            }
    }

    // One invoice of the year before is paid in two parts, at two rates.
    void zaplacEichenhof(const WierszDziennika& f, int rok, int m)
    {
        // The month has to be one in which the customer buys, that is, an even one. The two parts
        // fall in May and June of last year, so both dates have passed whatever today is.
        if (rok == Y - 1 && m == 4) {
            const Liczba czesc = Grosze(300000);
            zaplac(f, f.terminP - 2, czesc, Przelew30, "Zapłata częściowa");
            zaplac(f, f.terminP + 19, f.wartoscR - czesc, Przelew30);
        } else {
            zaplacWTerminie(f, static_cast<int>(los.zakres(-2, 5)), Przelew30);
        }
    }

    // The goods and services bought each month. Suppliers are paid around the due date, mostly a
    // little before, except for the paints, which are paid in cash on the day.
    void zakupy(int rok, int m)
    {
        if (const auto d = minal(rok, m, 4)) {
            auto f = zakup(*d, Tartak, fmt::format("FS/{}/{}", numerObcy(Tartak, rok, 20), rok),
                           los.zakres(600000, 1500000), Przelew14, "300", "Tarcica dębowa i bukowa");
            zaplacWTerminie(f, static_cast<int>(los.zakres(-3, 0)), Przelew14);
        }
        if (const auto d = minal(rok, m, 8)) {
            auto f = zakup(*d, Okuciarnia, fmt::format("FV {}/{}", numerObcy(Okuciarnia, rok, 40), rok),
                           los.zakres(80000, 250000), Przelew14, "300", "Okucia meblowe i zawiasy");
            zaplacWTerminie(f, static_cast<int>(los.zakres(-3, 0)), Przelew14);
        }
        // Odd months, so glue and lacquer arrive six times in a full year.
        if (m % 2 == 1)
            if (const auto d = minal(rok, m, 14)) {
                auto f = zakup(*d, Klejpol, fmt::format("F/{}/{:02d}/{}", rok, m, numerObcy(Klejpol, rok, 300)),
                               los.zakres(120000, 350000), Przelew30, "300", "Kleje, lakiery i bejce");
                zaplacWTerminie(f, static_cast<int>(los.zakres(-5, 0)), Przelew30);
            }
        if (const auto d = minal(rok, m, 17)) {
            auto f = zakup(*d, Farby, fmt::format("{}/{:02d}/{}/T", numerObcy(Farby, rok, 60), m, rok),
                           los.zakres(20000, 90000), Gotowka, "300", "Farby i materiały wykończeniowe");
            zaplac(f, *d, f.wartoscR, Gotowka);
        }
        if (const auto d = minal(rok, m, 3)) {
            // The service is billed for the month before: the invoice of January 2025 reads
            // 12/2024.
            const int poprzedni = m == 1 ? 12 : m - 1;
            auto f = zakup(*d, Bilans, fmt::format("FV/{}/{}", numerObcy(Bilans, rok, 30), rok), 120000, Przelew7,
                           "490", fmt::format("Usługi księgowe za {:02d}/{}", poprzedni, m == 1 ? rok - 1 : rok));
            zaplacWTerminie(f, static_cast<int>(los.zakres(-2, 0)), Przelew7);
        }
        // May of last year is left out because szczegolne() makes the carrier's invoice of that
        // month itself, for the set-off.
        if (!(rok == Y - 1 && m == 5))
            if (const auto d = minal(rok, m, 27)) {
                auto f = zakup(*d, TransWisla, fmt::format("TW/{}/{}", numerObcy(TransWisla, rok, 50), rok),
                               los.zakres(60000, 180000), Przelew14, "310", "Usługi transportowe – dostawy mebli");
                zaplacWTerminie(f, static_cast<int>(los.zakres(-2, 2)), Przelew14);
            }
        // February, June and October. With a currency given, the net range is in euro cents.
        if (m % 4 == 2)
            if (const auto d = minal(rok, m, 11)) {
                auto f = zakup(*d, Holzwerk, fmt::format("RE-{}-{:04d}", rok, numerObcy(Holzwerk, rok, 90)),
                               los.zakres(150000, 400000), Przelew30, "300",
                               "Fornir dębowy – nabycie wewnątrzwspólnotowe", "EUR");
                zaplacWTerminie(f, static_cast<int>(los.zakres(-5, 0)), Przelew30);
            }
    }

    // Wages: booked at the month's end, not settled with anyone, paid by the 10th. And the
    // bank's fee for the account.
    void placeIOplaty(int rok, int m)
    {
        const std::string okres = fmt::format("{:02d}/{}", m, rok);
        // Day 31 becomes the month's last working day. The wage entry has no contractor and no
        // form of payment, and its type 0 keeps it out of the settlements.
        if (const auto d = minal(rok, m, 31)) {
            const long long netto = los.zakres(1800000, 1950000);
            dokument(0, *d, "", fmt::format("LP/{}", okres),
                     {{netto, 0, "400", "Wynagrodzenia pracowników za " + okres}}, "");
            // December's wages are paid in January of the next year. bank() drops the payout if
            // its day has not come, so the entry may stand in the journal without a bank row.
            const Data wyplata = roboczy(m == 12 ? rok + 1 : rok, m == 12 ? 1 : m + 1, 10);
            bank(kontoPln, wyplata, "Lista płac", "Wynagrodzenia za " + okres, -Grosze(netto));
        }
        if (const auto d = minal(rok, m, 31))
            bank(kontoPln, *d, NazwaBanku, "Opłata za prowadzenie rachunku " + okres, -Grosze(2900));
    }

    // ---- the cases the module must be shown ----

    void szczegolne()
    {
        // Last year and the one before are complete, so cases with fixed dates there do not depend
        // on today's month; those that must look recent use niedawno().
        const int R1 = Y - 1;
        const int R2 = Y - 2;
        // Overdue and paid only in part, by agreement.
        {
            // 10,000.00 net is 12,300.00 gross; with 5,000.00 paid, 7,300.00 stays overdue.
            auto f = sprzedaz(roboczy(R1, 11, 21), Komfort, 1000000, Przelew14, "Meble do nowego salonu sprzedaży");
            zaplac(f, roboczy(R1, 12, 10), Grosze(500000), Przelew14, "Zapłata częściowa wg porozumienia");
        }
        // Overdue and not paid at all; and an older one paid in part.
        sprzedaz(roboczy(R1, 9, 3), Hotel, 700000, Przelew14, "Wyposażenie restauracji hotelowej");
        {
            // 3,075.00 gross less 1,000.00 paid leaves 2,075.00 open.
            auto f = sprzedaz(roboczy(R2, 6, 12), Hotel, 250000, Przelew14, "Meble ogrodowe na taras");
            zaplac(f, roboczy(R2, 8, 20), Grosze(100000), Przelew14);
        }
        // Overpaid: the customer transferred more than the invoice.
        {
            // 3,900.00 net is 4,797.00 gross, so the payment of 4,920.00 is 123.00 too much.
            auto f = sprzedaz(roboczy(R1, 10, 8), DomIOgrod, 390000, Przelew14, "Regały ekspozycyjne");
            zaplac(f, f.terminP, Grosze(492000), Przelew14);
        }
        // Corrections: one refunded, one still owed back to the customer, one of a supplier.
        {
            // Corrections run in their own series, FK. The value is -500.00 net, -615.00 gross,
            // and the payment of the same sign sends money back to the customer.
            const Data d = roboczy(R1, 3, 18);
            auto f =
                dokument(1, d, Salon, numerWlasny("FK", d), {{-50000, 23, "730", "Korekta ceny – rabat"}}, Przelew14);
            zaplac(f, roboczy(R1, 4, 2), f.wartoscR, Przelew14);
        }
        {
            const Data d = niedawno(20);
            // No payment follows, so -246.00 stays as a debt to the customer.
            dokument(1, d, DomIOgrod, numerWlasny("FK", d), {{-20000, 23, "730", "Korekta – zwrot uszkodzonej półki"}},
                     Przelew14);
        }
        {
            // The number comes from the same yearly counter as the sawmill's invoices, so it is
            // higher than those already issued. Being a payable with a negative value, its payment
            // of -1,230.00 brings money in.
            const Data d = roboczy(R1, 7, 15);
            auto f = dokument(2, d, Tartak, fmt::format("KOR/{}/{}", numerObcy(Tartak, R1, 3), R1),
                              {{-100000, 23, "300", "Korekta – reklamacja tarcicy"}}, Przelew14, "", true, d + 2);
            zaplac(f, roboczy(R1, 7, 28), f.wartoscR, Przelew14);
        }
        // A carrier that also bought from us: the two invoices are set off, the rest transferred.
        {
            auto sprzedana =
                sprzedaz(roboczy(R1, 5, 14), TransWisla, 600000, Przelew30, "Meble biurowe do siedziby firmy");
            auto kupiona =
                zakup(roboczy(R1, 5, 29), TransWisla, fmt::format("TW/{}/{}", numerObcy(TransWisla, R1, 50), R1),
                      240000, Przelew14, "310", "Usługi transportowe – dostawy mebli");
            // The sale is worth 7,380.00 and the purchase 2,952.00. The smaller amount closes the
            // purchase and part of the sale on the same day, without touching cash or bank, and
            // the remaining 4,428.00 comes by transfer.
            const Data dzien = roboczy(R1, 6, 10);
            const std::string uwagi = fmt::format("Kompensata 1/{}", R1);
            zaplac(sprzedana, dzien, kupiona.wartoscR, Kompensata, uwagi);
            zaplac(kupiona, dzien, kupiona.wartoscR, Kompensata, uwagi);
            zaplac(sprzedana, roboczy(R1, 6, 20), sprzedana.wartoscR - kupiona.wartoscR, Przelew30);
            // The leading 1 is the set-off's number; the two item rows repeat it, and the payments
            // carry it in their remarks.
            k.kompensaty.push_back({1, TransWisla, dzien, kupiona.wartoscR});
            k.pozycjeKompensat.push_back({1, 0, sprzedana.numerDok, kupiona.wartoscR, sprzedana.wartoscR,
                                          sprzedana.wartoscR, sprzedana.data, sprzedana.terminP});
            k.pozycjeKompensat.push_back({1, 1, kupiona.numerDok, kupiona.wartoscR, kupiona.wartoscR, kupiona.wartoscR,
                                          kupiona.data, kupiona.terminP});
        }
        // Documents of two rows: goods and their carriage; furniture and its fitting, paid in part.
        {
            // The rows come to 2,460.00 and 184.50 gross, and one payment of 2,644.50 covers both.
            // zaplacono() later divides it between them.
            const Data d = roboczy(R1, 2, 10);
            auto f = dokument(2, d, Klejpol, fmt::format("F/{}/02/{}", R1, numerObcy(Klejpol, R1, 300)),
                              {{200000, 23, "300", "Kleje i lakiery"}, {15000, 23, "310", "Transport"}}, Przelew30, "",
                              true, d + 3);
            zaplacWTerminie(f, -1, Przelew30);
        }
        {
            const Data d = roboczy(R1, 12, 15);
            auto f = dokument(1, d, Salon, numerWlasny("FV", d),
                              {{1000000, 23, "730", "Zabudowa biblioteki na wymiar"}, {150000, 23, "730", "Montaż"}},
                              Przelew14);
            // Due in the last days of December, so the payment falls at the start of Y and is
            // written once today has reached it. Of 14,145.00 gross, 3,145.00 stays open.
            zaplac(f, f.terminP + 3, Grosze(1100000), Przelew14, "Zapłata częściowa");
        }
        // Split payment: steel fittings bought above the threshold, one invoice paid and one still
        // open, and a large sale of fitted furniture the customer paid the same way.
        {
            // 16,500.00 net is 20,295.00 gross, paid a day before it is due.
            const Data d = roboczy(R1, 10, 7);
            auto f = dokument(2, d, Okuciarnia, fmt::format("FV {}/{}", numerObcy(Okuciarnia, R1, 40), R1),
                              {{1650000, 23, "300", "Prowadnice i okucia stalowe – dostawa hurtowa"}}, Przelew14, "",
                              true, d + 2, TypMpp);
            zaplacWTerminie(f, -1, Przelew14);
        }
        {
            // 22,386.00 gross, left without a payment to stay open.
            const Data d = niedawno(12);
            dokument(2, d, Okuciarnia, fmt::format("FV {}/{}", numerObcy(Okuciarnia, Y, 40), Y),
                     {{1820000, 23, "300", "Stelaże stalowe do szaf przesuwnych"}}, Przelew14, "", true, d, TypMpp);
        }
        {
            const Data d = roboczy(R1, 11, 4);
            // The empty date stands for the document's own date; it is passed just to reach the
            // type argument after it.
            auto f = dokument(1, d, Salon, numerWlasny("FV", d),
                              {{2400000, 23, "730", "Zabudowa salonu wystawowego – meble na wymiar"}}, Przelew30, "",
                              true, Data(), TypMpp);
            zaplacWTerminie(f, 2, Przelew30);
        }
        // Entered, not yet posted: a sale still open and a card sale paid at once.
        {
            // Unposted documents are sorted after the posted ones by numeracjaDziennika(). They
            // still count as settlements, so the card sale below gets its payment and bank row.
            const Data d = niedawno(2);
            dokument(1, d, Przedszkole, numerWlasny("FV", d), {{400000, 23, "730", "Szafki na leżaki"}}, Przelew14, "",
                     false);
            const Data d2 = niedawno(1);
            auto f = dokument(1, d2, Detal, numerWlasny("FV", d2), {{89000, 23, "730", "Sprzedaż detaliczna mebli"}},
                              Karta, "", false);
            zaplac(f, d2, f.wartoscR, Karta);
        }
        // The carrier that buys from us has an invoice each way still open: the two can be set
        // off against each other today.
        {
            // 1,230.00 to receive against 787.20 to pay. Both are left without payments, or there
            // would be nothing to set off.
            sprzedaz(niedawno(9), TransWisla, 100000, Przelew14, "Regał magazynowy do hali przeładunkowej");
            zakup(niedawno(5), TransWisla, fmt::format("TW/{}/{}", numerObcy(TransWisla, Y, 50), Y), 64000, Przelew14,
                  "310", "Usługi transportowe – dostawa do klienta");
        }
        // Goes last because it reads the journal for last year's invoices.
        magazynowe();
    }

    // Finds the highest number used for this symbol and year and adds one, so a new series starts
    // at 1. magazynowy() asks before it appends its row.
    int numerMagazynowy(const std::string& symbol, int rok)
    {
        int n = 0;
        for (const auto& w : k.magazyn)
            if (w.symbol == symbol && w.rok == rok)
                n = std::max(n, w.numer);
        return n + 1;
    }

    // Without an invoice number the row gets no invoice date and no due date, and zaplacono()
    // passes it over.
    void magazynowy(const std::string& symbol, const Data& data, const std::string& kto, const std::string& faktura,
                    const Liczba& brutto, const Liczba& vat, const std::string& forma, int stan)
    {
        WierszMagazynowy w{.rok = data.rok(),
                           .symbol = symbol,
                           .numer = numerMagazynowy(symbol, data.rok()),
                           .data = data,
                           .nazwaSkr = kto,
                           .faktura = faktura,
                           .dataFakt = faktura.empty() ? Data() : data,
                           .termin = faktura.empty() ? Data() : data + termin(forma),
                           .formaP = forma,
                           .stan = stan,
                           .vat = vat,
                           .wartoscF = brutto};
        // On goods going out the buyer must know where to pay, so our account is printed; a
        // receipt from a supplier has none.
        if (symbol == "WZ" || symbol == "FA") {
            w.bank = NazwaBanku;
            w.swift = SwiftBanku;
            w.konto = kontoPln;
        }
        k.magazyn.push_back(w);
    }

    void magazynowe()
    {
        // Posted stock documents of last year's ordinary invoices.
        for (const auto& w : std::vector<WierszDziennika>(k.dziennik)) {
            // August of last year: its ordinary invoices are in the journal, and the special cases
            // add none for these two contractors in that month.
            if (w.rok != Y - 1 || w.data.miesiac() != 8)
                continue;
            // The stock row repeats the journal invoice's key, so the same payments settle both.
            if (w.nazwaSkr == Salon)
                magazynowy("WZ", w.data, w.nazwaSkr, w.numerDok, w.brutto, w.vat, w.formaP, 1);
            if (w.nazwaSkr == Tartak && w.rozlTyp == 2)
                magazynowy("PZ", w.data, w.nazwaSkr, w.numerDok, w.brutto, w.vat, w.formaP, 1);
        }
        // Unposted stock invoices of this year: one open, one paid in part in cash, one purchase.
        const Data d1 = niedawno(3);
        // 2,460.00 gross contains 460.00 of VAT, which is 23% of 2,000.00.
        magazynowy("FA", d1, Komfort, fmt::format("FM/1/{}", Y), Grosze(246000), Grosze(46000), Przelew14, 0);
        const Data d2 = niedawno(6);
        const std::string fm2 = fmt::format("FM/2/{}", Y);
        magazynowy("FA", d2, Pensjonat, fm2, Grosze(123000), Grosze(23000), Gotowka, 0);
        // This invoice exists only among the stock documents, so the key is given by hand; it must
        // equal the row's year, contractor, number and date, or zaplacono() throws. After 500.00
        // paid, 730.00 of 1,230.00 is open.
        zaplac(Y, Pensjonat, fm2, d2, 1, "", d2, Grosze(50000), Gotowka, "Zaliczka");
        const Data d3 = niedawno(4);
        magazynowy("PZ", d3, Okuciarnia, fmt::format("FV {}/{}", numerObcy(Okuciarnia, Y, 40), Y), Grosze(184500),
                   Grosze(34500), Przelew14, 0);
        // Goods issued and not invoiced yet: no settlement.
        magazynowy("WZ", dzis, DomIOgrod, "", Grosze(73800), Grosze(13800), Przelew14, 0);
    }

    // ---- the books made to agree ----

    void zaplacono()
    {
        using Klucz = std::tuple<int, std::string, std::string, Data>;
        // The date and contractor belong to the key because a number alone may repeat between
        // suppliers. Amounts are summed in the document's currency.
        std::map<Klucz, Liczba> suma;
        for (const auto& z : k.zaplaty)
            suma[{z.rok, z.nazwaSkr, z.numerDok, z.dataDok}] += z.kwota;
        // Holds pointers into k.dziennik, so the journal must not be sorted or extended until the
        // amounts are spread. Sorting therefore happens in the earlier pass.
        std::map<Klucz, std::vector<WierszDziennika*>> wiersze;
        for (auto& w : k.dziennik)
            if (w.rozlTyp != 0)
                wiersze[{w.rok, w.nazwaSkr, w.numerDok, w.data}].push_back(&w);
        for (auto& [klucz, lista] : wiersze) {
            auto it = suma.find(klucz);
            // A document without payments is passed a zero, so its rows are still processed.
            Salda::rozlozZaplacono(lista, it == suma.end() ? Liczba() : it->second);
        }
        for (auto& w : k.magazyn) {
            if (w.faktura.empty())
                continue;
            const Klucz klucz{w.rok, w.nazwaSkr, w.faktura, w.dataFakt};
            auto it = suma.find(klucz);
            w.wartoscZ = it == suma.end() ? Liczba() : it->second;
        }
        // A check of the generator itself: a payment that matches neither a journal document nor a
        // stock invoice stops the build with an exception, before anything is written.
        for (const auto& [klucz, kwota] : suma) {
            bool jest = wiersze.contains(klucz);
            for (const auto& w : k.magazyn)
                jest = jest || Klucz{w.rok, w.nazwaSkr, w.faktura, w.dataFakt} == klucz;
            if (!jest)
                throw std::logic_error("Zapłata bez dokumentu: " + std::get<2>(klucz));
        }
    }

    void numeracjaDziennika()
    {
        // False sorts before true, so posted rows come first, then by year and date. A stable sort
        // keeps the rows of one document together and in their order.
        std::stable_sort(k.dziennik.begin(), k.dziennik.end(), [](const WierszDziennika& a, const WierszDziennika& b) {
            return std::tuple(!a.zaksiegowany, a.rok, a.data) < std::tuple(!b.zaksiegowany, b.rok, b.data);
        });
        // Numbers restart each year. Unposted rows continue after the posted ones: with 200 posted
        // rows in the year, the first unposted one gets 201.
        std::map<int, int> lp;
        for (auto& w : k.dziennik)
            w.lp = ++lp[w.rok];
        std::stable_sort(k.zaplaty.begin(), k.zaplaty.end(),
                         [](const WierszZaplaty& a, const WierszZaplaty& b) { return a.data < b.data; });
    }

    void kasa()
    {
        std::stable_sort(zdarzeniaKasy.begin(), zdarzeniaKasy.end(),
                         [](const WierszKasy& a, const WierszKasy& b) { return a.data < b.data; });
        auto oGodzinie = [](WierszKasy& w, int minuty) {
            w.godzina = minuty / 60;
            w.minuta = minuty % 60;
        };
        // The register opens with 1,500.00. The variable lives outside the year loop, so one
        // year's closing balance opens the next.
        Liczba saldo = Grosze(150000);
        for (int rok = Y - 2; rok <= Y; ++rok) {
            std::vector<WierszKasy> rokKasy;
            // Put in directly and not through dopisz(), which would add the opening balance to
            // itself.
            rokKasy.push_back({.rok = rok,
                               .data = PierwszyDzienRoku(rok),
                               .godzina = 7,
                               .symbol = "BO",
                               .kwota = saldo,
                               .opis = "Bilans otwarcia"});
            auto dopisz = [&](WierszKasy w) {
                saldo += w.kwota;
                rokKasy.push_back(std::move(w));
            };
            Data dzien;
            int minuty = 0;
            auto koniecDnia = [&]() {
                // Takings above the cash limit go to the bank at the day's end.
                if (dzien.pusta() || saldo <= Grosze(800000))
                    return;
                const Liczba wplata = Grosze((saldo.mantysaWSkali(2) - 300000) / 10000 * 10000);
                WierszKasy w{.rok = rok,
                             .data = dzien,
                             .symbol = "KW",
                             .kwota = -wplata,
                             .opis = "Odprowadzenie gotówki na rachunek"};
                // At 15:30, or ten minutes after the day's last movement if that is later, so the
                // entry stays last in its day.
                oGodzinie(w, std::max(minuty + 10, 15 * 60 + 30));
                dopisz(w);
                // The other half of the transfer. These rows are why bankowe() has to run after
                // kasa().
                bank(kontoPln, dzien, "Wpłata gotówkowa", "Wpłata z kasy", wplata);
            };
            for (auto& z : zdarzeniaKasy) {
                if (z.rok != rok)
                    continue;
                if (z.data != dzien) {
                    // Closes the previous day while `dzien` still names it. On the year's first
                    // movement `dzien` is empty and nothing happens.
                    koniecDnia();
                    dzien = z.data;
                    minuty = 9 * 60;
                }
                minuty += static_cast<int>(los.zakres(12, 40));
                // With 200.00 in the register and 1,000.00 to pay, 800.00 is missing; 8 full
                // hundreds plus 11 make a withdrawal of 1,900.00, and 1,100.00 is left after the
                // payment. The added 11 hundreds keep more than 1,000.00 in hand.
                if (saldo + z.kwota < 0) {
                    // Not enough cash for a disbursement: money is taken from the bank first.
                    const Liczba pobranie = Grosze(((-(saldo + z.kwota)).mantysaWSkali(2) / 10000 + 11) * 10000);
                    WierszKasy w{.rok = rok,
                                 .data = z.data,
                                 .symbol = "KP",
                                 .kwota = pobranie,
                                 .opis = "Pobranie gotówki z rachunku"};
                    // Five minutes before the disbursement. Movements are at least 12 minutes
                    // apart, so this still falls after the previous one.
                    oGodzinie(w, minuty - 5);
                    dopisz(w);
                    bank(kontoPln, z.data, "Wypłata gotówkowa", "Pobranie do kasy", -pobranie);
                }
                oGodzinie(z, minuty);
                dopisz(z);
            }
            // The last day of the year has no following movement to close it, so it is closed
            // here.
            koniecDnia();
            Salda::kasa(rokKasy, 0);
            for (auto& w : rokKasy)
                k.kasa.push_back(std::move(w));
        }
    }

    void bankowe()
    {
        // Opening balances, chosen so that no account is ever overdrawn.
        const Data poczatek = PierwszyDzienRoku(Y - 2);
        for (const auto& [konto, zapas] : {std::pair{kontoPln, Grosze(2500000)}, std::pair{kontoEur, Grosze(120000)}}) {
            // A sorted copy, since the lowest balance depends on the order of dates; k.bank itself
            // is not sorted here.
            std::vector<WierszBanku> posortowane = k.bank;
            std::stable_sort(posortowane.begin(), posortowane.end(),
                             [](const WierszBanku& a, const WierszBanku& b) { return a.data < b.data; });
            // If the movements alone would sink to -40,123.45, a reserve of 25,000.00 makes
            // 65,123.45 necessary at the start.
            const Liczba otwarcie = zapas - Salda::najnizszeSaldo(posortowane, konto);
            // Rounded up to a full thousand, so 65,123.45 becomes 66,000.00 and the reserve is
            // kept.
            const Liczba zaokraglone = Grosze((otwarcie.mantysaWSkali(2) + 99999) / 100000 * 100000);
            // Placed at the front, so that it precedes other movements dated the same day.
            k.bank.insert(k.bank.begin(), {.konto = konto,
                                           .data = poczatek,
                                           .opis = "Saldo początkowe",
                                           .tytul = "Przeniesienie salda z poprzedniego systemu",
                                           .kwota = zaokraglone});
        }
        // Balances are computed once both opening rows are in.
        Salda::bank(k.bank);
    }

    KsiegiFirmy zbuduj()
    {
        rejestry();
        // Stops at the current month; minal() then skips its days that are still ahead.
        for (int rok = Y - 2; rok <= Y; ++rok)
            for (int m = 1; m <= 12 && PierwszyDzienMiesiaca(rok, m) <= dzis; ++m)
                miesiac(rok, m);
        szczegolne();
        // Has to precede zaplacono(), which keeps pointers to journal rows, and must follow the
        // special cases, or their rows would get no number.
        numeracjaDziennika();
        zaplacono();
        kasa();
        bankowe();
        return std::move(k);
    }
};

}   // namespace

// Makes the books without touching any storage, so a caller can examine them for a chosen day.
KsiegiFirmy FirmaPrzykladowa::ksiegi(const Data& dzisiaj)
{
    return Budowa(dzisiaj).zbuduj();
}

bool UtworzFirmePrzykladowa(const std::string& katalog)
{
    namespace fs = std::filesystem;
    fs::path cel = fs::absolute(katalog).lexically_normal();
    // A path with a trailing slash has an empty last part. Taking the parent turns "/dane/firma/"
    // into "/dane/firma", and the working directory can then be named after it.
    if (cel.filename().empty())
        cel = cel.parent_path();
    std::error_code blad;
    // An existing database is left as it is, and false tells the caller that nothing was made.
    if (fs::exists(cel / "firma.db", blad))
        return false;
    // Made aside and moved in whole, so that a failure halfway leaves nothing that looks like a firm.
    const fs::path robocza = cel.parent_path() / (cel.filename().string() + ".tworzenie-" + std::to_string(::getpid()));
    try {
        // Clears a leftover directory of the same name, which could hold a half-written database.
        fs::remove_all(robocza);
        Magazyn::otworz(robocza.string(), RodzajMagazynu::BazaSQL, Dzisiaj().rok());
        // No handle is passed: the rows go to the storage opened just above, so the two calls must
        // stay in this order.
        ZapisWierszy::zapisz(FirmaPrzykladowa::ksiegi(Dzisiaj()));
        // Closed before the files are moved, so that the storage no longer has them open.
        Magazyn::zamknij();
        // The target directory is created only now, after the rows were written without an error.
        fs::create_directories(cel);
        for (const auto& plik : fs::directory_iterator(robocza))
            if (plik.path().filename().string().starts_with("firma.db"))
                fs::rename(plik.path(), cel / plik.path().filename());
        fs::remove_all(robocza);
    } catch (const fs::filesystem_error& e) {
        // Closes the storage before its directory is deleted. The deletion reports through `blad`
        // and does not throw, so the first error is the one the caller sees.
        Magazyn::zamknij();
        fs::remove_all(robocza, blad);
        // A file system error becomes a storage error that names the target; other exceptions pass
        // through unchanged in the branch below.
        throw BladMagazynu("Nie można utworzyć firmy przykładowej w " + cel.string() + ": " + e.what());
    } catch (...) {
        Magazyn::zamknij();
        fs::remove_all(robocza, blad);
        throw;
    }
    return true;
}
