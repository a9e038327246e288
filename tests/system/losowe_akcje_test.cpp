// A bookkeeper's seeded random day on each storage: payments in the payment window (złoty and
// euro, the euro now and then paid in złoty; by compensation, transfer or cash, cash making a
// cash document, for the documents of either year), full settlements, payments deleted from the
// list of all payments and from the documents list (with their cash documents, of either year),
// cash documents deleted with their payment, compensations in złoty and in euro across the
// years, statements imported, bank operations of either year and cash documents saved,
// some while working in the year before; now and then a date, time, amount or number mistyped,
// which OK must refuse before the right value goes in. After every step the books must agree with
// themselves (NiezgodnosciKsiag: paid amounts in each document's currency, the cash document of
// a payment in the złoty it moved, running cash and bank balances across the years,
// schedules, statements, hub, balance confirmation and reminders, every row with its date, no
// number twice), and no document may be paid beyond its value unless the user was asked and
// agreed; at the end every storage must hold the same data.
//
// ROZ_ZIARNO gives the seed to replay a failure, ROZ_KROKI the number of steps.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "bank/plan_banku.h"
#include "cash/edycja_kasy.h"
#include "cash/plan_kasy.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/kwota.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"
#include "host/windows/menu_podreczne.h"
#include "host/windows/przegladarka.h"
#include "payment_lists/zestawienie_zaplat.h"
#include "payment_lists/zestawienie_zaplat_dla_dokumentow.h"
#include "payments/nowa_zaplata.h"
#include "support/magazyny.h"
#include "support/sterownik.h"
#include "system/ksiegi.h"

namespace {

int zmienna(const char* nazwa, int domyslna)
{
    const char* t = std::getenv(nazwa);
    return t && *t ? std::atoi(t) : domyslna;
}

class Ksiegowa {
public:
    Ksiegowa(unsigned ziarno) : los_(ziarno)
    {
        // After the driver's own answerer: this one answers as a careful user would.
        UstawOdpowiadacza([this](RodzajDialogu rodzaj, const std::string& tekst) {
            // A refusal of what the bookkeeper mistyped on purpose is what should come.
            if (rodzaj == RodzajDialogu::Niepowodzenie && !odmowy_.empty()
                && tekst.find(odmowy_.front()) != std::string::npos)
                odmowy_.erase(odmowy_.begin());
            else if (rodzaj == RodzajDialogu::Niepowodzenie)
                bledy_.push_back(tekst);
            if (tekst.find("przelew?") != std::string::npos || tekst.find("różnicę kursową") != std::string::npos
                || tekst.find("wydrukować") != std::string::npos)
                return false;
            if (tekst.find("powiązaną") != std::string::npos)
                return usunZaplate_;
            if (placony_
                && (tekst.find("nadpłaty") != std::string::npos
                    || tekst.find("Nieprawidłowo wprowadzona kwota") != std::string::npos))
                zgoda(*placony_);
            return true;
        });
    }

    // Every document paid beyond its value in its own currency, unless the user agreed to pay
    // it that far.
    std::vector<std::string> nadplatyBezPytania() const
    {
        std::vector<std::string> bledy;
        for (const auto& d : DokumentyKsiegi()) {
            const Liczba ponad = ponadWartosc(d.klucz, Liczba());
            const auto zgoda = zgody_.find(nazwa(d.klucz));
            if (ponad.znak() > 0 && (zgoda == zgody_.end() || ponad > zgoda->second))
                bledy.push_back("nadpłata bez pytania: " + nazwa(d.klucz) + " o " + ponad.tekst(2));
        }
        return bledy;
    }

    // One action; returns its name.
    std::string krok(int n)
    {
        godzina_ = (n % 10 < 2 ? "0" : "") + std::to_string(8 + n % 10) + ":" + std::to_string(10 + n % 50);
        switch (los_() % 9) {
        case 0:
        case 1:
        case 2:
            return zaplacWOknie();
        case 3:
            return RozliczLosowy(los_) ? "rozliczenie" : "rozliczenie (nic)";
        case 4:
            return los_() % 2 ? usunZaplate() : usunZaplateZListyDokumentow();
        case 5:
            return usunDokumentKasowy();
        case 6:
            return KompensujLosowo(los_) ? "kompensata" : "kompensata (nic)";
        case 7:
            return los_() % 2 ? (ImportujWyciag(los_), "import wyciągu") : operacjaBankowa();
        default:
            return dokumentKasowy();
        }
    }

    // The failures shown since the last call, and the refusals that did not come.
    std::vector<std::string> bledy()
    {
        for (const auto& o : std::exchange(odmowy_, {}))
            bledy_.push_back("nie odrzucono: " + o);
        return std::exchange(bledy_, {});
    }

    // The złoty typed in the payment window for the payments written so far.
    const std::vector<ZloteZaplaty>& wpisane() const { return wpisane_; }

    void zamknijOkna()
    {
        for (auto& o : Okno::otwarte())
            if (!o->zamkniete()) {
                bledy_.push_back("okno zostało otwarte: " + o->title());
                o->destroy();
            }
    }

private:
    struct Pomylka {
        const char* pole;
        const char* tekst;
        const char* odmowa;   // a part of the failure that refuses it
    };
    // Now and then the bookkeeper mistypes a field: OK must refuse it, and then the right
    // value goes in. A date may also be typed as eight digits. False when the window took the
    // mistake and closed.
    bool pomylSie(Okno& o, const std::vector<Pomylka>& pomylki, const std::string& pole, const std::string& dobre,
                  const char* przycisk = "OK")
    {
        if (los_() % 4 != 0)
            return true;
        std::vector<const Pomylka*> pasujace;
        for (const auto& p : pomylki)
            if (pole == p.pole)
                pasujace.push_back(&p);
        const Pomylka& p = *pasujace[los_() % pasujace.size()];
        u_.wpisz(o, p.pole, p.tekst);
        odmowy_.emplace_back(p.odmowa);
        u_.nacisnij(o, przycisk);
        if (o.zamkniete()) {
            bledy_.push_back(std::string("zapisano mimo pomyłki: ") + p.pole + " \"" + p.tekst + "\"");
            return false;
        }
        std::string wpisz = dobre;
        if (wpisz.size() == 10 && wpisz[2] == '-' && los_() % 2)
            wpisz = wpisz.substr(0, 2) + wpisz.substr(3, 2) + wpisz.substr(6, 4);
        u_.wpisz(o, p.pole, wpisz);
        return true;
    }

    std::string zaplacWOknie()
    {
        std::vector<DokumentKsiegi> otwarte;
        for (auto& d : DokumentyKsiegi())
            if (!d.pozostalo.zero())
                otwarte.push_back(d);
        if (otwarte.empty())
            return "zapłata (nic)";
        const auto& d = otwarte[los_() % otwarte.size()];
        const char* formy[] = {"kompensata", "przelew", "gotówka"};
        // Documents of any currency and of either year, in cash too: the cash document goes into
        // the register of the year the firm works in, in the złoty that moved.
        const std::string forma = formy[los_() % 3];
        const Liczba kwota = Czesc(los_, d.pozostalo);
        const auto przed = zaplatyDokumentu(d.klucz);
        auto okno = NowaZaplata::nowy(d.klucz.nazwaSkr, d.klucz.numerDok, d.klucz.dataDok, d.klucz.rok);
        if (!okno->otwarte())
            return "zapłata: okno się nie otworzyło";
        auto& o = u_.okno("Wprowadzenie nowej zapłaty");
        u_.wpisz(o, "Kwota zapłaty", kwota.polski(2, false));
        u_.wpisz(o, "Forma płatności", forma);
        // A foreign document is paid now and then in złoty, near its amount at the day's rate;
        // else in its currency at the rate of the day before.
        std::optional<Liczba> zlote;
        if (!d.waluta.empty() && los_() % 2) {
            zlote = (kwota * Liczba(410 + static_cast<int>(los_() % 40)) / 100).zaokraglij(2);
            u_.wpisz(o, "Waluta rozliczenia", "PLN");
            u_.wpisz(o, "Kwota w PLN", zlote->polski(2, false));
        }
        placony_ = {d.klucz, kwota};
        static const std::vector<Pomylka> pomylki = {{"Data zapłaty", "99-99-2026", "Niepoprawna data"},
                                                     {"Data zapłaty", "", "musi być wypełnione"},
                                                     {"Data zapłaty", "20260615", "Niepoprawna data"},
                                                     {"Kwota zapłaty", "12,3,4abc", "nie jest liczbą"},
                                                     {"Kwota zapłaty", "1,234", "Za dużo cyfr po przecinku"}};
        static const std::vector<Pomylka> pomylkiPln = {{"Kwota w PLN", "12,3,4abc", "nie jest liczbą"}};
        const int pole = static_cast<int>(los_() % (zlote ? 3 : 2));
        if (!(pole == 0   ? pomylSie(o, pomylki, "Data zapłaty", Dzisiaj().tekst())
              : pole == 1 ? pomylSie(o, pomylki, "Kwota zapłaty", kwota.polski(2, false))
                          : pomylSie(o, pomylkiPln, "Kwota w PLN", zlote->polski(2, false)))) {
            placony_.reset();
            return "zapłata z pomyłką";
        }
        u_.nacisnij(o, "OK");
        placony_.reset();
        if (forma == "gotówka") {
            auto& kasa = u_.okno("Wprowadzanie nowego dokumentu kasowego");
            u_.wpisz(kasa, "Godzina", godzina_);
            u_.klawisz(kasa, Klawisz::F2);
        }
        // The złoty typed are what the payment moved: its row keeps no trace of them.
        if (zlote)
            for (const auto& [rekord, kwotaZaplaty] : zaplatyDokumentu(d.klucz))
                if (!przed.contains(rekord))
                    wpisane_.push_back({d.klucz.rok.numer(), rekord, kwotaZaplaty, *zlote});
        return "zapłata " + Kwota(kwota, d.waluta).tekst() + (zlote ? " (" + Kwota::zl(*zlote).tekst() + ")" : "") + " "
               + forma + " za " + d.klucz.numerDok + " " + std::to_string(d.klucz.rok.numer());
    }

    // The payment rows of a document: record and KWOTA.
    static std::map<std::int64_t, Liczba> zaplatyDokumentu(const KluczDokumentu& k)
    {
        std::map<std::int64_t, Liczba> wynik;
        auto z = XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                     {k.rok, k.nazwaSkr, k.numerDok, k.dataDok});
        while (z.XqlNext())
            wynik[z.rekord()] = z[KWOTA];
        return wynik;
    }

    std::string usunZaplate()
    {
        auto plan = ZestawienieZaplat::nowy(nullptr);
        auto& o = u_.okno("Zestawienie zapłat");
        const std::size_t wierszy = u_.lista(o).liczbaWierszy();
        std::string opis = "usunięcie zapłaty (nic)";
        if (wierszy > 0) {
            u_.wybierzWiersz(o, los_() % wierszy);
            u_.nacisnij(o, "Usuń");
            opis = "usunięcie zapłaty";
        }
        plan->destroy();
        return opis;
    }

    // A payment of a document, pointed at in the documents list's payments pane.
    std::string usunZaplateZListyDokumentow()
    {
        auto lista = ZestawienieZaplatDlaDokumentow::nowy(nullptr);
        auto& o = u_.okno("Zestawienie zapłat dla dokumentów");
        auto& p = *lista->Przegladarka;
        std::string opis = "usunięcie zapłaty z listy dokumentów (nic)";
        if (p.liczbaWierszy() > 0) {
            p.ustawWiersz(los_() % p.liczbaWierszy());
            // The pane's last row is its total row, which is no payment.
            const std::size_t zaplat = lista->zaplaty().iloscWierszy() - 1;
            if (zaplat > 0) {
                lista->zaplaty().przegladarka().ustawWiersz(los_() % zaplat);
                u_.nacisnij(o, "Usuń");
                opis = "usunięcie zapłaty z listy dokumentów za " + std::string(lista->WorkSpace()[NUMER_DOK]);
            }
        }
        lista->destroy();
        return opis;
    }

    std::string usunDokumentKasowy()
    {
        auto plan = PlanKasy::nowy(nullptr);
        auto& o = u_.okno("Kasa");
        const std::size_t wierszy = u_.lista(o).liczbaWierszy();
        std::string opis = "usunięcie dokumentu kasowego (nic)";
        if (wierszy > 0) {
            usunZaplate_ = los_() % 2;
            u_.wybierzWiersz(o, los_() % wierszy);
            u_.nacisnij(o, "Usuń");
            opis = usunZaplate_ ? "usunięcie dokumentu kasowego z zapłatą" : "usunięcie dokumentu kasowego";
        }
        plan->destroy();
        return opis;
    }

    std::string operacjaBankowa()
    {
        auto plan = PlanBanku::nowy(nullptr);
        u_.nacisnij(u_.okno("Bank"), "Nowy");
        auto& e = u_.okno("Wprowadzanie nowej operacji");
        const Liczba kwota = Liczba(static_cast<int>(los_() % 100000) - 50000) / 100;
        // Now and then a late entry of the year before, whose balance runs on into this one.
        const bool wczesniej = los_() % 4 == 0;
        const std::string data = "0" + std::to_string(1 + los_() % 6) + (wczesniej ? "-12-2025" : "-06-2026");
        const std::string tekstKwoty = kwota.zero() ? "1" : kwota.polski(2, false);
        u_.wpisz(e, "Data", data);
        u_.wpisz(e, "Kwota", tekstKwoty);
        static const std::vector<Pomylka> pomylki = {{"Data", "31-02-2026", "Niepoprawna data"},
                                                     {"Data", "", "musi być wypełnione"},
                                                     {"Kwota", "12,3,4abc", "nie jest liczbą"}};
        if (los_() % 2 ? pomylSie(e, pomylki, "Data", data) : pomylSie(e, pomylki, "Kwota", tekstKwoty))
            u_.nacisnij(e, "OK");
        plan->destroy();
        return "operacja bankowa";
    }

    // A cash document of the accounting year, or now and then one of the year before, saved
    // while working in that year.
    std::string dokumentKasowy()
    {
        const bool wczesniej = los_() % 4 == 0;
        if (wczesniej)
            Magazyn::biezacy().ustawRokKsiegowy(RokPoprzedni);
        auto e = EdycjaKasy::nowy("Wprowadzanie nowego dokumentu kasowego");
        auto& o = u_.okno("Wprowadzanie nowego dokumentu kasowego");
        const int kwota = 1 + static_cast<int>(los_() % 5000);
        const std::string data = wczesniej ? std::to_string(10 + los_() % 18) + "-12-2025" : Dzisiaj().tekst();
        if (wczesniej)
            u_.wpisz(o, "Data", data);
        u_.wpisz(o, "Kwota", std::to_string(kwota));
        u_.wpisz(o, "Godzina", godzina_);
        e->ustawSymbol(los_() % 2 ? "KP" : "KW");
        static const std::vector<Pomylka> pomylki = {
            {"Data", "99-99-2026", "Niepoprawna data"},
            {"Data", "", "jedynie w obecnym roku księgowym"},
            {"Godzina", "25:61", "Niepoprawna godzina"},
            {"Kwota", "12,3,4abc", "nie jest liczbą"},
        };
        bool otwarte = true;
        switch (los_() % 4) {
        case 0:
            otwarte = pomylSie(o, pomylki, "Data", data);
            break;
        case 1:
            otwarte = pomylSie(o, pomylki, "Godzina", godzina_);
            break;
        case 2:
            otwarte = pomylSie(o, pomylki, "Kwota", std::to_string(kwota));
            break;
        default:
            // Number 0 is no number; the next free one is taken again from the menu.
            if (los_() % 4 == 0) {
                u_.wpisz(o, "Numer", "0", 1);
                odmowy_.emplace_back("Proszę wprowadzić dodatni numer dokumentu.");
                u_.nacisnij(o, "OK");
                otwarte = !o.zamkniete();
                if (otwarte) {
                    WybierzZNastepnegoMenu("Kolejny wolny");
                    e->Menu();
                }
            }
            break;
        }
        if (otwarte)
            u_.nacisnij(o, "OK");
        Magazyn::biezacy().ustawRokKsiegowy(RokBiezacy);
        return wczesniej ? "dokument kasowy 2025" : "dokument kasowy";
    }

    static std::string nazwa(const KluczDokumentu& k)
    {
        return k.numerDok + " " + k.nazwaSkr + " " + std::to_string(k.rok.numer());
    }

    // How far the document's paid amount runs beyond its value, in the direction of the value
    // (negative when it falls short), once `kwota` more is paid.
    static Liczba ponadWartosc(const KluczDokumentu& k, const Liczba& kwota)
    {
        const Liczba wartosc = FunkcjeRozliczenia::wartoscRozrachunkuDokumentuWWalucie(k).liczba();
        const Liczba ponad = FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(k).liczba() + kwota - wartosc;
        return wartosc.znak() < 0 ? -ponad : ponad;
    }

    // The user was asked about this payment and said yes: the document may run so far beyond its
    // value.
    void zgoda(const std::pair<KluczDokumentu, Liczba>& zaplata)
    {
        auto& z = zgody_[nazwa(zaplata.first)];
        z = std::max(z, ponadWartosc(zaplata.first, zaplata.second));
    }

    std::mt19937 los_;
    SterownikTestowy u_;
    std::optional<std::pair<KluczDokumentu, Liczba>> placony_;
    std::map<std::string, Liczba> zgody_;
    std::vector<std::string> bledy_;
    std::vector<std::string> odmowy_;
    std::vector<ZloteZaplaty> wpisane_;
    bool usunZaplate_ = false;
    std::string godzina_;
};

// One storage of each kind, made afresh and closed at the end.
struct Dane {
    RodzajTestu rodzaj;
    std::filesystem::path katalog;
    std::string schemat;
    ~Dane()
    {
        Magazyn::zamknij();
        if (!katalog.empty())
            std::filesystem::remove_all(katalog);
        UsunSchematPG(schemat);
    }
    bool otworz()
    {
        if (rodzaj == RodzajTestu::PostgreSQL) {
            const std::string adres = NowySchematPG(schemat);
            if (adres.empty())
                return false;
            Magazyn::otworz(adres, std::nullopt, RokBiezacy);
            return true;
        }
        katalog = NowyKatalog();
        Magazyn::otworz(katalog.string(),
                        rodzaj == RodzajTestu::SQLite ? RodzajMagazynu::BazaSQL : RodzajMagazynu::PlikiTabel,
                        RokBiezacy);
        return true;
    }
};

TEST(LosowyDzienKsiegowej, KsiegiZgodneNaKazdymMagazynieITakieSame)
{
    const unsigned ziarno = static_cast<unsigned>(zmienna("ROZ_ZIARNO", static_cast<int>(std::random_device{}() >> 1)));
    const int kroki = zmienna("ROZ_KROKI", 30);
    SCOPED_TRACE("ROZ_ZIARNO=" + std::to_string(ziarno));
    UstawDzisiaj(Data::zDnia(2026, 6, 15));
    std::map<std::string, std::string> zrzuty;
    for (RodzajTestu rodzaj : {RodzajTestu::SQLite, RodzajTestu::Pliki, RodzajTestu::PostgreSQL}) {
        const std::string nazwa = NazwaRodzaju({rodzaj, 0});
        SCOPED_TRACE(nazwa);
        Dane dane{rodzaj, {}, {}};
        if (!dane.otworz())
            continue;
        ZalozFirme();
        ZalozKaseIDokumentyOsobliwe();
        Ksiegowa ksiegowa(ziarno);
        std::vector<std::string> historia;
        for (int n = 0; n < kroki; ++n) {
            historia.push_back(ksiegowa.krok(n));
            ksiegowa.zamknijOkna();
            auto bledy = ksiegowa.bledy();
            for (const auto& b : NiezgodnosciKsiag(ksiegowa.wpisane()))
                bledy.push_back(b);
            for (const auto& b : ksiegowa.nadplatyBezPytania())
                bledy.push_back(b);
            if (!bledy.empty()) {
                std::string t;
                for (const auto& h : historia)
                    t += "\n  " + h;
                t += "\nniezgodności:";
                for (const auto& b : bledy)
                    t += "\n  " + b;
                FAIL() << "po kroku " << n << ":" << t;
            }
        }
        zrzuty[nazwa] = ZrzutDanych();
    }
    UstawDzisiaj(std::nullopt);
    ASSERT_FALSE(zrzuty.empty());
    for (const auto& [nazwa, zrzut] : zrzuty)
        EXPECT_EQ(zrzut, zrzuty.begin()->second) << nazwa << " a " << zrzuty.begin()->first;
}

}   // namespace
