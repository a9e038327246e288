#include "firmy/duza_firma.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "firmy/losowanie.h"
#include "firmy/nip.h"
#include "firmy/numer_rachunku.h"
#include "firmy/salda.h"
#include "firmy/slownik_nazw.h"
#include "firmy/stawki_ustawowe.h"
#include "firmy/tabela_kursow.h"
#include "firmy/zapis_wierszy.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/dni_robocze.h"
#include "host/values/zegar.h"

namespace {

// Written last, in the last transaction: a firm that carries it was made to the end.
constexpr const char* OpcjaPodpisu = "DUZA_FIRMA";
// Raised whenever a change of the generator makes other firms from the same parameters.
constexpr int WersjaGeneratora = 2;

const std::string Gotowka = "gotówka";
const std::string Karta = "karta płatnicza";
const std::string Przelew14 = "przelew 14 dni";
const std::string Przelew30 = "przelew 30 dni";

// A payment that may show in a register. Kept from every year until the registers are made, so it
// names its contractor and account by place rather than by copies of their texts.
struct Kandydat {
    Data data;
    Data dataDok;
    Liczba ruch;   // money in positive
    std::string numer;
    int kto = 0;   // the contractor's place in the register
    bool wEuro = false;
    bool korekta = false;
};

class Generator {
public:
    explicit Generator(const ParametryDuzejFirmy& p) : p_(p), los_(p.ziarno) {}

    void utworz()
    {
        sprawdz();
        rejestry();
        for (int y = 0; y < p_.lata; ++y)
            rok(y);
        bank();
        kasa();
        KsiegiFirmy koniec;
        koniec.opcje.emplace_back(OpcjaPodpisu, p_.podpis());
        ZapisWierszy::zapisz(koniec);
    }

private:
    const ParametryDuzejFirmy& p_;
    Losowanie los_;
    std::optional<TabelaKursow> eur_;
    std::vector<std::string> kontrahenci_;
    std::vector<std::string> pelneNazwy_;
    std::string kontoPln_, kontoEur_;
    std::vector<Kandydat> bankowe_;
    std::vector<Kandydat> kasowe_;
    int otwartychNaRok_ = 0;
    int rozliczonychNaRok_ = 0;
    long long dodatkowych_ = 0;   // payments beyond one per settled document, over all years

    int pierwszyRok() const { return p_.rokKoncowy() - p_.lata + 1; }
    Data koniec() const { return OstatniDzienRoku(p_.rokKoncowy()); }

    void sprawdz()
    {
        if (p_.lata < 1 || p_.lata > 10 || p_.dokumentowNaRok < 10 || p_.kontrahentow < 5)
            throw std::invalid_argument("Duża firma: za mało lat, dokumentów albo kontrahentów");
        otwartychNaRok_ = p_.dokumentowNaRok / 10;
        rozliczonychNaRok_ = p_.dokumentowNaRok - otwartychNaRok_;
        // Open documents: four in ten unpaid, five paid in part, one overpaid.
        const int nieplaconych = 4 * (otwartychNaRok_ / 10) + std::min(otwartychNaRok_ % 10, 4);
        const long long podstawa =
            static_cast<long long>(p_.lata) * (rozliczonychNaRok_ + otwartychNaRok_ - nieplaconych);
        dodatkowych_ = p_.zaplat - podstawa;
        if (dodatkowych_ < 0)
            throw std::invalid_argument("Duża firma: za mało zapłat na rozliczone dokumenty");
        if (p_.operacjiBankowych < 2 + 12 * p_.lata || p_.dokumentowKasowych < 1)
            throw std::invalid_argument("Duża firma: za mało operacji bankowych albo dokumentów kasowych");
    }

    void rejestry()
    {
        KsiegiFirmy k;
        kontoPln_ = NumerRachunku::nrb(NumerRachunku::numerRozliczeniowy("1870004"), "4410027300000001");
        kontoEur_ =
            NumerRachunku::iban(NumerRachunku::nrb(NumerRachunku::numerRozliczeniowy("1870004"), "4410027300009780"));
        const std::string bank = "Pomorski Bank Kupiecki S.A.";
        const std::string swift = "POKUPLPG";
        k.firma.push_back(
            {.nazwaPelna = "Hurtownia Wielobranżowa Zorzanka Sp. z o.o.",
             .ulica = "ul. Magazynowa",
             .nrDomu = "40",
             .kod = "85-790",
             .miejscowosc = "Bydgoszcz",
             .nip = Nip::zDziewieciuCyfr("953270115").value(),
             .telefon = "52 370 10 00",
             .email = "ksiegowosc@zorzanka.example",
             .bank = bank,
             .konto = kontoPln_,
             .swift = swift,
             .kontoVat = NumerRachunku::nrb(NumerRachunku::numerRozliczeniowy("1870004"), "4410027300000002")});
        k.kontaFirmy = {{"Rachunek bieżący", bank, swift, kontoPln_, ""},
                        {"Rachunek VAT", bank, swift, k.firma.front().kontoVat, ""},
                        {"Rachunek walutowy EUR", bank, swift, kontoEur_, "EUR"}};
        k.formyPlatnosci = SlownikNazw::formyPlatnosci();
        k.kontaKsiegowe = SlownikNazw::kontaKsiegowe();
        k.waluty = SlownikNazw::waluty();
        k.stawki = StawkiUstawowe::ostatnie(p_.stawekOdsetek, koniec());
        for (int r = pierwszyRok(); r <= p_.rokKoncowy(); ++r)
            k.lata.push_back(r);
        eur_.emplace("EUR", PierwszyDzienRoku(pierwszyRok()) - 40, koniec(), 43000, 41500, 46500, los_);
        k.kursy = eur_->wiersze();
        for (int i = 0; i < p_.kontrahentow; ++i) {
            auto w = SlownikNazw::kontrahent(i, los_);
            if (i < p_.kontrahentow * 6 / 10) {
                w.pBank = bank;
                w.pSwift = swift;
                w.pKonto = kontoPln_;
            }
            kontrahenci_.push_back(w.nazwaSkr);
            pelneNazwy_.push_back(w.nazwaPel);
            k.kontrahenci.push_back(std::move(w));
        }
        ZapisWierszy::zapisz(k);
    }

    // Customers are the first six tenths, suppliers the last six: a fifth of the firms do both.
    // Small numbers come more often, as a few customers make much of the trade.
    int kontrahent(bool odbiorca)
    {
        const int zakres = std::max(1, p_.kontrahentow * 6 / 10);
        const int i = static_cast<int>(std::min(los_.zakres(0, zakres - 1), los_.zakres(0, zakres - 1)));
        return odbiorca ? i : p_.kontrahentow - 1 - i;
    }

    long long netto()
    {
        const auto k = los_.zakres(0, 99);
        if (k < 40)
            return los_.zakres(5000, 50000);
        if (k < 80)
            return los_.zakres(50000, 500000);
        if (k < 98)
            return los_.zakres(500000, 5000000);
        return los_.zakres(5000000, 20000000);
    }

    // `ile` parts of `wartosc` grosze with its sign, none of them zero.
    std::vector<long long> czesci(long long wartosc, long long ile)
    {
        std::vector<long long> w;
        long long reszta = wartosc;
        for (long long i = 0; i + 1 < ile; ++i) {
            long long c = reszta * los_.zakres(30, 60) / 100;
            if (c == 0)
                c = reszta > 0 ? 1 : -1;
            w.push_back(c);
            reszta -= c;
        }
        w.push_back(reszta);
        return w;
    }

    static std::vector<Data> dniRobocze(int r)
    {
        std::vector<Data> dni;
        for (Data d = DzienRoboczy(PierwszyDzienRoku(r)); d.rok() == r; d = DzienRoboczy(d + 1))
            dni.push_back(d);
        return dni;
    }

    // Receivables are half of the year's documents (one more when there is an odd number), in a
    // random order.
    std::vector<int> typyDokumentow(int n)
    {
        std::vector<int> typy(static_cast<std::size_t>(n), 2);
        std::fill(typy.begin(), typy.begin() + (n + 1) / 2, 1);
        los_.przetasuj(typy);
        return typy;
    }

    // For each of the year's documents -1 when it is settled, otherwise its place among the open ones.
    std::vector<int> otwarteDokumenty(int n)
    {
        std::vector<int> kolejnosc(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            kolejnosc[static_cast<std::size_t>(i)] = i;
        los_.przetasuj(kolejnosc);
        std::vector<int> otwarty(static_cast<std::size_t>(n), -1);
        for (int j = 0; j < otwartychNaRok_; ++j)
            otwarty[static_cast<std::size_t>(kolejnosc[static_cast<std::size_t>(j)])] = j;
        return otwarty;
    }

    // The numbers a year gives: sales by the month, purchases through the year.
    struct NumeracjaRoku {
        std::map<int, int> sprzedazyWMiesiacu;
        int zakupow = 0;
    };

    // One document of the year as drawn, with its contractor and whether it is in euro.
    struct Dokument {
        WierszDziennika w;
        int kto = 0;
        bool wEuro = false;
    };

    // The document's number, description, account and register: sales and purchases, invoices and
    // corrections each have their own.
    static void opisz(WierszDziennika& w, bool korekta, NumeracjaRoku& numery)
    {
        const int r = w.rok;
        if (w.rozlTyp == 1) {
            const int nr = ++numery.sprzedazyWMiesiacu[w.data.miesiac()];
            w.numerDok = fmt::format("{}/{}/{:02d}/{}", korekta ? "FK" : "FV", nr, w.data.miesiac(), r);
            w.opis = korekta ? "Korekta sprzedaży" : "Sprzedaż towarów";
            w.konto = "730";
            w.rejestr = 1;
        } else {
            w.numerDok = fmt::format("{}/{}/{:06d}", korekta ? "KOR" : "F", r, ++numery.zakupow);
            w.opis = korekta ? "Korekta zakupu" : "Zakup towarów handlowych";
            w.konto = "300";
            w.rejestr = 5;
        }
    }

    // The value of `grosze` grosze: in euro at the rate before the document's day, by transfer in
    // 30 days; in złoty with its tax and a drawn payment form.
    void wycen(WierszDziennika& w, long long grosze, bool wEuro)
    {
        if (wEuro) {
            const auto& kurs = eur_->przed(w.data);
            w.formaP = Przelew30;
            w.waluta = "EUR";
            w.kurs = kurs.kurs;
            w.tabela = kurs.tabela;
            w.tabelaD = kurs.data;
            grosze /= 4;
            w.wartoscR = Grosze(grosze);
            w.brutto = Zaokraglij(w.wartoscR * w.kurs);
            w.netto = w.brutto;
        } else {
            const auto f = los_.zakres(0, 99);
            w.formaP = f < 60 ? Przelew14 : f < 77 ? Przelew30 : f < 92 ? Gotowka : Karta;
            if (w.rozlTyp != 1 && w.formaP == Karta)
                w.formaP = Przelew14;
            w.netto = Grosze(grosze);
            const long long vat = (std::abs(grosze) * 23 + 50) / 100;
            w.vat = Grosze(grosze < 0 ? -vat : vat);
            w.brutto = w.netto + w.vat;
            w.wartoscR = w.brutto;
        }
        w.kwota = w.netto;
        w.terminP = w.data + (w.formaP == Przelew14 ? 14 : w.formaP == Przelew30 ? 30 : 0);
    }

    Dokument dokument(int r, int i, const std::vector<Data>& dni, int rozlTyp, NumeracjaRoku& numery)
    {
        const int n = p_.dokumentowNaRok;
        Dokument d;
        WierszDziennika& w = d.w;
        w.rok = r;
        w.lp = i + 1;
        w.data = dni[static_cast<std::size_t>(static_cast<long long>(i) * static_cast<long long>(dni.size()) / n)];
        w.dataKs = w.data;
        w.rozlTyp = rozlTyp;
        const bool sprzedaz = rozlTyp == 1;
        d.kto = kontrahent(sprzedaz);
        w.nazwaSkr = kontrahenci_[static_cast<std::size_t>(d.kto)];
        const bool korekta = los_.szansa(30);
        d.wEuro = los_.szansa(40);
        opisz(w, korekta, numery);
        // Payables a little smaller, so that the firm earns.
        const long long grosze = korekta ? -los_.zakres(1000, 100000) : netto() * (sprzedaz ? 100 : 85) / 100;
        wycen(w, grosze, d.wEuro);
        return d;
    }

    // The payments of a document worth `wartosc` grosze: a settled one is paid in full, in as many
    // parts as its share of the extra payments gives; of the open ones, four in ten are unpaid,
    // five paid in part and one overpaid (`j` is its place among the open ones, -1 when settled).
    std::vector<long long> kwotyZaplat(long long wartosc, int j, long long& rozliczony)
    {
        const long long wszystkichRozliczonych = static_cast<long long>(p_.lata) * rozliczonychNaRok_;
        if (j < 0) {
            const long long s = rozliczony++;
            const long long ile =
                1 + (s + 1) * dodatkowych_ / wszystkichRozliczonych - s * dodatkowych_ / wszystkichRozliczonych;
            return czesci(wartosc, ile);
        }
        if (j % 10 >= 4 && j % 10 < 9) {
            long long c = wartosc * los_.zakres(20, 80) / 100;
            if (c == 0 || c == wartosc)
                c = wartosc / 2 == 0 ? (wartosc > 0 ? 1 : -1) : wartosc / 2;
            return {c};
        }
        if (j % 10 == 9) {
            const long long nadwyzka = std::max<long long>(1, std::abs(wartosc) * los_.zakres(1, 5) / 100);
            return {wartosc + (wartosc < 0 ? -nadwyzka : nadwyzka)};
        }
        return {};
    }

    // The document's payments, cash and card on its own day, transfers about its due date and then
    // a few days apart, never after the firm's last day. Returns what they add up to.
    Liczba zaplac(const Dokument& d, const std::vector<long long>& kwoty, std::vector<WierszZaplaty>& zaplaty)
    {
        const WierszDziennika& w = d.w;
        Data data = w.formaP == Gotowka || w.formaP == Karta
                        ? w.data
                        : std::max(w.data, DzienRoboczy(w.terminP + static_cast<int>(los_.zakres(-6, 8))));
        Liczba zaplacono;
        for (long long kwota : kwoty) {
            data = std::min(data, koniec());
            WierszZaplaty z{.rok = w.rok,
                            .nazwaSkr = w.nazwaSkr,
                            .numerDok = w.numerDok,
                            .dataDok = w.data,
                            .data = data,
                            .kwota = Grosze(kwota),
                            .formaP = w.formaP,
                            .waluta = w.waluta};
            if (d.wEuro) {
                const auto& kurs = eur_->przed(data);
                z.kurs = kurs.kurs;
                z.tabela = kurs.tabela;
                z.tabelaD = kurs.data;
            }
            zaplacono += z.kwota;
            zarejestruj(z, w.rozlTyp, d.kto);
            zaplaty.push_back(std::move(z));
            data = DzienRoboczy(data + static_cast<int>(los_.zakres(3, 30)));
        }
        return zaplacono;
    }

    void rok(int y)
    {
        const int r = pierwszyRok() + y;
        const int n = p_.dokumentowNaRok;
        const std::vector<Data> dni = dniRobocze(r);
        const std::vector<int> typy = typyDokumentow(n);
        const std::vector<int> otwarty = otwarteDokumenty(n);

        KsiegiFirmy k;
        k.dziennik.reserve(static_cast<std::size_t>(n));
        NumeracjaRoku numery;
        long long rozliczony = static_cast<long long>(y) * rozliczonychNaRok_;
        for (int i = 0; i < n; ++i) {
            Dokument d = dokument(r, i, dni, typy[static_cast<std::size_t>(i)], numery);
            const auto wartosc = static_cast<long long>(d.w.wartoscR.mantysaWSkali(2));
            const auto kwoty = kwotyZaplat(wartosc, otwarty[static_cast<std::size_t>(i)], rozliczony);
            d.w.wartoscZ = zaplac(d, kwoty, k.zaplaty);
            k.dziennik.push_back(std::move(d.w));
        }
        std::stable_sort(k.zaplaty.begin(), k.zaplaty.end(),
                         [](const WierszZaplaty& a, const WierszZaplaty& b) { return a.data < b.data; });
        ZapisWierszy::zapisz(k);
    }

    // A payment that the bank or the cash register may show.
    void zarejestruj(const WierszZaplaty& z, int rozlTyp, int kto)
    {
        Kandydat c{.data = z.data,
                   .dataDok = z.dataDok,
                   .ruch = rozlTyp == 1 ? z.kwota : -z.kwota,
                   .numer = z.numerDok,
                   .kto = kto,
                   .wEuro = !z.waluta.empty(),
                   .korekta = z.kwota.znak() < 0};
        if (z.formaP == Gotowka) {
            if (z.data.rok() == p_.rokKoncowy())
                kasowe_.push_back(std::move(c));
        } else if (los_.zakres(0, p_.zaplat - 1) < 2LL * p_.operacjiBankowych) {
            // Twice as many as needed are kept; the bank run takes an even share of them.
            bankowe_.push_back(std::move(c));
        }
    }

    // Exactly `ile` of `z`, evenly spread, in their order (all of them when there are no more).
    template <class T, class F>
    static void rowno(const std::vector<T>& z, std::size_t ile, F&& kazdy)
    {
        const std::size_t n = std::min(ile, z.size());
        for (std::size_t i = 0; i < n; ++i)
            kazdy(z[z.size() <= ile ? i : i * z.size() / ile]);
    }

    const std::string& nazwaSkr(int kto) const { return kontrahenci_[static_cast<std::size_t>(kto)]; }

    void bank()
    {
        std::vector<WierszBanku> operacje;
        for (int r = pierwszyRok(); r <= p_.rokKoncowy(); ++r)
            for (int m = 1; m <= 12; ++m)
                operacje.push_back({.konto = kontoPln_,
                                    .data = OstatniDzienMiesiaca(r, m),
                                    .opis = "Pomorski Bank Kupiecki S.A.",
                                    .tytul = fmt::format("Opłata za prowadzenie rachunku {:02d}/{}", m, r),
                                    .kwota = Grosze(-4900)});
        const std::size_t zPlatnosci = static_cast<std::size_t>(p_.operacjiBankowych) - 2 - operacje.size();
        operacje.reserve(static_cast<std::size_t>(p_.operacjiBankowych));
        rowno(bankowe_, zPlatnosci, [&](const Kandydat& c) {
            operacje.push_back({.konto = c.wEuro ? kontoEur_ : kontoPln_,
                                .data = c.data,
                                .opis = pelneNazwy_[static_cast<std::size_t>(c.kto)],
                                .tytul = (c.korekta ? "Zwrot wg korekty " : "Zapłata za fakturę ") + c.numer,
                                .kwota = c.ruch,
                                .nazwaSkr = nazwaSkr(c.kto),
                                .numerDok = c.numer});
        });
        std::vector<Kandydat>().swap(bankowe_);
        // Too few payments by transfer (a small firm): the rest is interest on the balance.
        for (std::size_t i = operacje.size(); i + 2 < static_cast<std::size_t>(p_.operacjiBankowych); ++i)
            operacje.push_back({.konto = kontoPln_,
                                .data = DzienRoboczy(PierwszyDzienRoku(pierwszyRok())
                                                     + static_cast<int>(i % static_cast<std::size_t>(360 * p_.lata))),
                                .opis = "Pomorski Bank Kupiecki S.A.",
                                .tytul = "Odsetki od środków na rachunku",
                                .kwota = los_.kwota(100, 5000)});
        std::stable_sort(operacje.begin(), operacje.end(),
                         [](const WierszBanku& a, const WierszBanku& b) { return a.data < b.data; });
        for (const auto& konto : {kontoEur_, kontoPln_}) {
            const Liczba otwarcie = Grosze(1000000) - Salda::najnizszeSaldo(operacje, konto);
            operacje.insert(operacje.begin(), {.konto = konto,
                                               .data = PierwszyDzienRoku(pierwszyRok()),
                                               .opis = "Saldo początkowe",
                                               .tytul = "Przeniesienie salda",
                                               .kwota = Grosze((otwarcie.mantysaWSkali(2) + 99999) / 100000 * 100000)});
        }
        Salda::bank(operacje);
        KsiegiFirmy k;
        k.bank = std::move(operacje);
        ZapisWierszy::zapisz(k);
    }

    void kasa()
    {
        const int r = p_.rokKoncowy();
        const std::vector<Data> dni = dniRobocze(r);
        std::stable_sort(kasowe_.begin(), kasowe_.end(),
                         [](const Kandydat& a, const Kandydat& b) { return a.data < b.data; });
        const std::size_t ile = static_cast<std::size_t>(p_.dokumentowKasowych) - 1;
        std::vector<WierszKasy> dokumenty;
        rowno(kasowe_, ile, [&](const Kandydat& c) {
            dokumenty.push_back({.rok = r,
                                 .data = c.data,
                                 .symbol = c.ruch.znak() > 0 ? "KP" : "KW",
                                 .kwota = c.ruch,
                                 .opis = (c.korekta ? "Zwrot do " : "Zapłata za ") + c.numer,
                                 .nazwaSkr = nazwaSkr(c.kto),
                                 .numerDok = c.numer,
                                 .dataDok = c.dataDok});
        });
        std::vector<Kandydat>().swap(kasowe_);
        for (std::size_t i = dokumenty.size(); i < ile; ++i) {
            const bool pobranie = i % 2 == 0;
            dokumenty.push_back(
                {.rok = r,
                 .data = los_.wybierz(dni),
                 .symbol = pobranie ? "KP" : "KW",
                 .kwota = pobranie ? los_.kwota(50000, 300000) : -los_.kwota(2000, 30000),
                 .opis = pobranie ? "Pobranie gotówki z rachunku" : "Zakup drobny – materiały biurowe"});
        }
        std::stable_sort(dokumenty.begin(), dokumenty.end(),
                         [](const WierszKasy& a, const WierszKasy& b) { return a.data < b.data; });
        // Times through the working day, as the documents of a day were written.
        for (std::size_t i = 0; i < dokumenty.size();) {
            std::size_t j = i;
            while (j < dokumenty.size() && dokumenty[j].data == dokumenty[i].data)
                ++j;
            const int krok = static_cast<int>(std::clamp<std::size_t>(600 / (j - i), 1, 7));
            for (std::size_t n = i; n < j; ++n) {
                const int minuty = 8 * 60 + static_cast<int>(n - i) * krok;
                dokumenty[n].godzina = minuty / 60;
                dokumenty[n].minuta = minuty % 60;
            }
            i = j;
        }
        // The opening balance covers the lowest point of the year, so the till is never short.
        Liczba saldo;
        Liczba najnizsze;
        for (const auto& d : dokumenty) {
            saldo += d.kwota;
            najnizsze = std::min(najnizsze, saldo);
        }
        dokumenty.insert(dokumenty.begin(),
                         {.rok = r,
                          .data = PierwszyDzienRoku(r),
                          .godzina = 7,
                          .symbol = "BO",
                          .kwota = Grosze((Grosze(200000) - najnizsze).mantysaWSkali(2) / 10000 * 10000),
                          .opis = "Bilans otwarcia"});
        Salda::kasa(dokumenty, 0);
        KsiegiFirmy k;
        k.kasa = std::move(dokumenty);
        ZapisWierszy::zapisz(k);
    }
};

}   // namespace

int ParametryDuzejFirmy::rokKoncowy() const
{
    return ostatniRok != 0 ? ostatniRok : Dzisiaj().rok();
}

std::string ParametryDuzejFirmy::podpis() const
{
    return fmt::format("v{} rok {} lat {} dok {} zap {} kon {} ban {} kas {} sta {} ziarno {}", WersjaGeneratora,
                       rokKoncowy(), lata, dokumentowNaRok, zaplat, kontrahentow, operacjiBankowych, dokumentowKasowych,
                       stawekOdsetek, ziarno);
}

void UtworzDuzaFirme(Magazyn& magazyn, const ParametryDuzejFirmy& parametry)
{
    if (&magazyn != &Magazyn::biezacy())
        throw std::invalid_argument("Duża firma powstaje tylko w otwartych danych");
    Generator(parametry).utworz();
}

std::string PodpisZapisanejFirmy()
{
    auto o = OtworzZbior("OPCJE");
    o.ustawPorzadek(1);
    return o.szukaj({Wartosc(OpcjaPodpisu)}) ? o[TRESC] : std::string();
}
