// Two workstations at once, each writer that reckons from figures it read earlier: the second
// process changes those figures between the first one's read (its window opened, its question
// shown) and its write. Only a check made inside the write's transaction sees the change, so
// each writer reads again there and, when the figures moved, writes nothing and says so: a
// payment asks its overpayment question with the paid amount as it is now, an edit says that
// the record was changed elsewhere and offers to show it, a deletion says what became of the
// record. And a workstation that waits for another one's transaction waits a bounded time, the
// same on every storage, and then says that another workstation is writing.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bank/edycja_banku.h"
#include "bank/edycja_konta_bankowego.h"
#include "bank/plan_banku.h"
#include "bank/plan_kont_bankowych.h"
#include "bank/saldo_banku.h"
#include "cash/edycja_kasy.h"
#include "cash/plan_kasy.h"
#include "cash/saldo_kasy.h"
#include "compensation/dopasowanie_kompensaty.h"
#include "compensation/edycja_kompensaty.h"
#include "compensation/ksiegowanie_kompensaty.h"
#include "compensation/numeracja_kompensat.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/registers/edycja_klienta_specjalnego.h"
#include "host/registers/edycja_przelewu.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"
#include "host/windows/okno.h"
#include "host/windows/przegladarka.h"
#include "interest/edycja_stawek_odsetki.h"
#include "payments/nowa_zaplata.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"
#include "support/sterownik.h"
#include "system/ksiegi.h"

namespace {

using F = FunkcjeRozliczenia;

const Data Dzien = Data::zDnia(2026, 6, 15);
const KluczDokumentu FV1{"ALFA", "FV/1/2026", Data::zDnia(2026, 3, 2), Rok(RokBiezacy)};
constexpr const char* KontoPomocnicze = "22 1020 0000 0000 0000 0000 0002";
// How long the other workstation holds its transaction before it writes: time enough for this
// one's save to start and wait for it.
constexpr auto Dlugo = std::chrono::seconds(1);

std::vector<std::string> pola(const std::string& tekst)
{
    std::vector<std::string> wynik;
    for (const auto& p : ASplit(tekst, "|"))
        wynik.push_back(p);
    return wynik;
}

std::string bezSpacji(std::string t)
{
    std::erase(t, ' ');
    return t;
}

KluczDokumentu kluczZ(const std::vector<std::string>& p)
{
    return {p[0], p[1], Data::zTekstu(p[2]).value(), Rok(std::stoi(p[3]))};
}

// ---- the second workstation ----

// Opens the data as the program does and answers as a user who says yes, but prints nothing.
void otworzDrugie(const std::string& miejsce)
{
    Aplikacja::zapewnij();
    UstawDzisiaj(Dzien);
    Magazyn::otworz(miejsce, std::nullopt, RokBiezacy);
}

void odpowiadajTak()
{
    UstawOdpowiadacza(
        [](RodzajDialogu, const std::string& tekst) { return tekst.find("wydrukować") == std::string::npos; });
}

void zamknijDrugie()
{
    for (auto& o : Okno::otwarte())
        o->destroy();
    Magazyn::zamknij();
    odpowiedz('T');
}

// "contractor|number|date|year|amount": a payment through the payment window.
POMOCNIK(zaplac)
{
    otworzDrugie(miejsce);
    odpowiadajTak();
    const auto p = pola(ArgumentPomocnika());
    const auto k = kluczZ(p);
    auto okno = NowaZaplata::nowy(k.nazwaSkr, k.numerDok, k.dataDok, k.rok);
    okno->ustawKwote(Liczba::zTekstu(p[4]));
    okno->ustawFormePlatnosci("kompensata");
    okno->zapiszZmiany();
    zamknijDrugie();
}

// "contractor|number|date|year": settle-all of that one document.
POMOCNIK(rozliczWszystkie)
{
    otworzDrugie(miejsce);
    NowaZaplata::rozliczWszystkie({kluczZ(pola(ArgumentPomocnika()))});
    zamknijDrugie();
}

// ALFA's FV/1/2026 netted against its FZ/1/2026, 615,00 each.
POMOCNIK(kompensuj)
{
    otworzDrugie(miejsce);
    DokumentKompensaty d;
    d.nazwaSkr = "ALFA";
    d.data = Dzien;
    d.numer = kolejnyWolny();
    const ListyKompensaty listy = wczytajOtwarteDokumenty(d.nazwaSkr);
    for (const auto& w : listy.naleznosci)
        if (w.numerDok == "FV/1/2026")
            d.listy.naleznosci.push_back(w);
    for (const auto& w : listy.zobowiazania)
        if (w.numerDok == "FZ/1/2026")
            d.listy.zobowiazania.push_back(w);
    d.listy.naleznosci.at(0).rozlicz = 615;
    d.listy.zobowiazania.at(0).rozlicz = 615;
    if (const auto w = zaksiegujKompensate(d); !w.zaksiegowana()) {
        std::fprintf(stderr, "%s\n", w.komunikat.c_str());
        odpowiedz('E');
    }
    zamknijDrugie();
}

// "contractor": its automatic compensation, as the window's "Auto" matches it, posted.
POMOCNIK(kompensujAutomatycznie)
{
    otworzDrugie(miejsce);
    DokumentKompensaty d;
    d.nazwaSkr = ArgumentPomocnika();
    d.data = Dzien;
    d.numer = kolejnyWolny();
    d.listy = wczytajOtwarteDokumenty(d.nazwaSkr);
    dopasujKompensate(d.listy);
    if (const auto w = zaksiegujKompensate(d); !w.zaksiegowana()) {
        std::fprintf(stderr, "%s\n", w.komunikat.c_str());
        odpowiedz('E');
    }
    zamknijDrugie();
}

// "table|record|FIELD|value": one field of a record changed, as another editor writes it.
POMOCNIK(zmienPole)
{
    otworzDrugie(miejsce);
    const auto p = pola(ArgumentPomocnika());
    {
        Transakcja t;
        auto o = OtworzZbior(p[0]);
        o.ustawPorzadek(0);
        if (!o.idzDo(std::stoll(p[1])))
            odpowiedz('E');
        o.ForceRecLock();
        o.ustawKolumne(o.opis().indeksPola(p[2]), Wartosc(p[3]));
        o.RecUnlock();
        o.ZamknijZbior();
        t.zatwierdz();
    }
    zamknijDrugie();
}

// "table|record": the record deleted, and its register's balances rerun as a deletion does.
POMOCNIK(usunRekord)
{
    otworzDrugie(miejsce);
    const auto p = pola(ArgumentPomocnika());
    const std::int64_t rekord = std::stoll(p[1]);
    if (p[0] == "BANK") {
        UsunOperacjeBanku({rekord});
    } else {
        Transakcja t;
        auto o = OtworzZbior(p[0]);
        o.ustawPorzadek(0);
        if (o.idzDo(rekord)) {
            o.ForceRecLock();
            o.UsunRekord();
        }
        o.ZamknijZbior();
        if (p[0] == "KASA")
            PrzeliczSaldaKasy();
        t.zatwierdz();
    }
    zamknijDrugie();
}

// "record|date": a cash document moved to another day through the cash editor.
POMOCNIK(przesunKase)
{
    otworzDrugie(miejsce);
    const auto p = pola(ArgumentPomocnika());
    SterownikTestowy u;
    odpowiadajTak();
    auto kasa = OtworzZbior("KASA");
    auto e = EdycjaKasy::nowy("Edycja dokumentu kasowego", kasa, std::stoll(p[0]));
    auto& o = u.okno("Edycja dokumentu kasowego");
    u.wpisz(o, "Data", p[1]);
    u.nacisnij(o, "OK");
    if (!e->zapisany())
        odpowiedz('E');
    zamknijDrugie();
}

// "record|date": a bank operation moved to another day through the bank editor.
POMOCNIK(przesunBank)
{
    otworzDrugie(miejsce);
    const auto p = pola(ArgumentPomocnika());
    SterownikTestowy u;
    odpowiadajTak();
    auto bank = OtworzZbior("BANK");
    auto e = EdycjaBanku::nowy("Edycja wprowadzonej operacji", bank, std::stoll(p[0]));
    auto& o = u.okno("Edycja wprowadzonej operacji");
    u.wpisz(o, "Data", p[1]);
    u.nacisnij(o, "OK");
    if (!e->zapisany())
        odpowiedz('E');
    zamknijDrugie();
}

// "account": an operation saved on it through the bank editor.
POMOCNIK(operacjaNaKoncie)
{
    otworzDrugie(miejsce);
    SterownikTestowy u;
    odpowiadajTak();
    auto e = EdycjaBanku::nowy("Wprowadzanie nowej operacji");
    e->ustawKonto(ArgumentPomocnika());
    auto& o = u.okno("Wprowadzanie nowej operacji");
    u.wpisz(o, "Data", "10-06-2026");
    u.wpisz(o, "Opis", "Wpłata na rachunek pomocniczy");
    u.wpisz(o, "Kwota", "250");
    u.nacisnij(o, "OK");
    if (!e->zapisany())
        odpowiedz('E');
    zamknijDrugie();
}

// "account": the account deleted from KONTAB.
POMOCNIK(usunKonto)
{
    otworzDrugie(miejsce);
    {
        Transakcja t;
        auto k = OtworzZbior("KONTAB");
        for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin())
            if (Przytnij(k[KONTO]) == ArgumentPomocnika()) {
                k.ForceRecLock();
                k.UsunRekord();
                break;
            }
        k.ZamknijZbior();
        t.zatwierdz();
    }
    zamknijDrugie();
}

// "name": holds the transaction lock, answers, and a moment later adds an account of that
// name and commits: what a workstation does that saves the same name a moment earlier.
POMOCNIK(dopiszKontoZaChwile)
{
    otworzDrugie(miejsce);
    {
        Transakcja t;
        odpowiedz('T');
        std::this_thread::sleep_for(Dlugo);
        auto k = OtworzZbior("KONTAB");
        k.RecAppend();
        k.ustaw(NAZWA, ArgumentPomocnika());
        k.ustaw(BANK, std::string("Bank Drugi"));
        k.ustaw(KONTO, std::string("33 1020 0000 0000 0000 0000 0003"));
        k.RecUnlock();
        k.ZamknijZbior();
        t.zatwierdz();
    }
    Magazyn::zamknij();
}

// Holds the transaction lock until it is killed.
POMOCNIK(trzymajTransakcje)
{
    otworzDrugie(miejsce);
    Transakcja t;
    OtworzZbior("KASA").policz();
    odpowiedz('T');
    czekaj();
}

// "file": opens the data, answers, and once the file exists tries a payment, which another
// workstation's transaction then holds up. It ends with 0 when it was refused with the words
// that another workstation is writing, 1 with any other message (on the standard error), 2
// when it wrote.
POMOCNIK(zaplacPodczasCudzejTransakcji)
{
    otworzDrugie(miejsce);
    Magazyn::ustawCzasOczekiwania(std::chrono::seconds(1));
    odpowiedz('T');
    while (!std::filesystem::exists(ArgumentPomocnika()))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    try {
        NowaZaplata::rozlicz(FV1);
        ::_exit(2);
    } catch (const BladMagazynu& b) {
        const std::string tekst = b.what();
        if (tekst == KomunikatZajetosci)
            ::_exit(0);
        std::fprintf(stderr, "%s\n", tekst.c_str());
        ::_exit(1);
    }
}

// ---- the first workstation: this process ----

using Otwarcie = std::function<std::shared_ptr<OknoEdycji>(ObszarRoboczy&, std::int64_t)>;

// An editor that has no opener of its own, opened on a record as its list opens it.
template <class Edytor>
Otwarcie przezInit(const char* tytul)
{
    return [tytul](ObszarRoboczy& o, std::int64_t r) {
        auto e = std::make_shared<Edytor>();
        e->init(tytul, o, r);
        return e->otworz() ? std::static_pointer_cast<OknoEdycji>(e) : nullptr;
    };
}

class DwaStanowiska : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Dzien);
        ZalozFirme();
        // The cash register of June: KP 3 is the one the other workstation moves.
        const struct {
            int dzien;
            const char* symbol;
            int numer;
            const char* kwota;
        } kasa[] = {{1, "KP", 1, "100"},
                    {5, "KP", 2, "200"},
                    {8, "KW", 1, "-50"},
                    {10, "KP", 3, "3008.90"},
                    {12, "KP", 4, "10"}};
        for (const auto& d : kasa) {
            auto k = OtworzZbior("KASA");
            k.RecAppend();
            k.ustaw(DATA, Data::zDnia(2026, 6, d.dzien));
            k.ustaw(GODZINA, Liczba(9));
            k.ustaw(SYMBOL, std::string(d.symbol));
            k.ustaw(NUMER, Liczba(d.numer));
            k.ustaw(KWOTA, L(d.kwota));
            k.ustaw(OPIS, std::string("Dokument ") + d.symbol + " " + std::to_string(d.numer));
            k.RecUnlock();
            if (d.numer == 3)
                kp3 = k.rekord();
        }
        PrzeliczSaldaKasy();
        const struct {
            int dzien;
            const char* kwota;
        } bank[] = {{1, "5000"}, {4, "-300"}, {9, "1094.70"}, {11, "-20"}, {12, "40"}};
        for (const auto& o : bank) {
            auto b = OtworzZbior("BANK");
            b.RecAppend();
            b.ustaw(KONTO, std::string(KontoFirmy));
            b.ustaw(DATA, Data::zDnia(2026, 6, o.dzien));
            b.ustaw(KWOTA, L(o.kwota));
            b.ustaw(OPIS, "Operacja z dnia " + std::to_string(o.dzien));
            b.RecUnlock();
            if (o.dzien == 9)
                operacja9 = b.rekord();
        }
        PrzeliczSaldaBanku(KontoFirmy);
        auto k = OtworzZbior("KONTAB");
        k.RecAppend();
        k.ustaw(NAZWA, std::string("Rachunek pomocniczy"));
        k.ustaw(BANK, std::string("Bank Testowy"));
        k.ustaw(KONTO, std::string(KontoPomocnicze));
        k.RecUnlock();
    }

    // Runs the other workstation's task to its end.
    void drugie(const std::string& zadanie, const std::string& argument = "")
    {
        auto p = UruchomPomocnika(zadanie, miejsce(), argument);
        EXPECT_EQ(p.odpowiedz, 'T') << zadanie << " " << argument;
        const int stan = p.czekajNaKoniec();
        EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0) << zadanie << " " << stan;
    }

    static void ksiegiZgodne()
    {
        for (const auto& b : NiezgodnosciKsiag())
            ADD_FAILURE() << b;
    }

    static std::int64_t kont()
    {
        auto k = OtworzZbior("KONTAB");
        k.ustawPorzadek(0);
        return k.policz();
    }

    SterownikTestowy u;
    std::int64_t kp3 = 0;
    std::int64_t operacja9 = 0;
};

// The payment window, open on FV/1/2026 with its whole remainder proposed, while the other
// workstation pays the document in one of its three ways. The OK that comes after that commit
// says what changed and asks the overpayment question with the paid amount as it is now; "no"
// writes nothing and leaves the window open with the figures of now.
TEST_P(DwaStanowiska, ZaplataWidziZaplateDrugiegoStanowiska)
{
    const struct {
        const char* zadanie;
        std::string argument;
        const char* zaplacono;
    } przypadki[] = {
        {"zaplac", "ALFA|FV/1/2026|02-03-2026|2026|1230", "1230"},
        {"rozliczWszystkie", "ALFA|FV/1/2026|02-03-2026|2026", "1230"},
        {"kompensuj", "", "615"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zadanie);
        const Liczba przed = F::zaplaconoZaDokumentWWalucie(FV1).liczba();
        auto okno = NowaZaplata::nowy(FV1.nazwaSkr, FV1.numerDok, FV1.dataDok, FV1.rok);
        auto& o = u.okno("Wprowadzenie nowej zapłaty");
        u.wpisz(o, "Forma płatności", "kompensata");
        drugie(p.zadanie, p.argument);
        const Liczba poDrugim = F::zaplaconoZaDokumentWWalucie(FV1).liczba();
        ASSERT_EQ(poDrugim, przed + Liczba::zTekstu(p.zaplacono));
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?", true);
        u.oczekuj(RodzajDialogu::Powiadomienie, "zmieniony na innym stanowisku");
        u.oczekuj(RodzajDialogu::Pytanie, std::string("nadpłaty w kwocie ") + p.zaplacono + ". Czy mimo to", false);
        u.nacisnij(o, "OK");
        u.sprawdzOczekiwane();
        EXPECT_EQ(F::zaplaconoZaDokumentWWalucie(FV1).liczba(), poDrugim) << "zapłacono ponad wartość bez pytania";
        ASSERT_TRUE(okno->otwarte());
        EXPECT_EQ(okno->Pole.zaplacono->pobierzDana(), poDrugim);
        u.zrzut(o, std::string("zaplata-po-") + p.zadanie + ".png");
        ksiegiZgodne();
        // Undone for the next case: the other workstation's payments of this document go.
        okno->destroy();
        Transakcja t;
        auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(RokBiezacy));
        for (bool jest = z.idzNaPoczatek(); jest; jest = z.pomin())
            if (z[NUMER_DOK] == FV1.numerDok && z[NAZWA_SKR] == "ALFA") {
                z.RecLock();
                z.UsunRekord();
            }
        z.ZamknijZbior();
        F::aktualizujZaplacono(FV1);
        t.zatwierdz();
    }
}

// Both workstations load a contractor and press "Auto"; the other one posts first. This one is
// told the number is taken, and then, since the documents it nets were netted meanwhile, which
// of them changed, with its lists loaded anew; nothing is posted twice.
TEST_P(DwaStanowiska, KompensataWidziZmianyDokumentow)
{
    DopiszKlienta("GAMMA", "Gamma Sp. j.", "Poznań");
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "GAMMA", .numerDok = "FV/3/2026", .brutto = 1230, .wartoscR = 1230});
    DopiszWiersz(
        "DZIENNIK",
        {.nazwaSkr = "GAMMA", .numerDok = "TW/351/2026", .rozlTyp = 2, .brutto = L("873.24"), .wartoscR = L("873.24")});
    auto okno = EdycjaKompensaty::nowy();
    auto& o = u.okno("Wprowadzanie nowej kompensaty");
    u.wpisz(o, "Kontrahent", "GAMMA");
    u.oczekuj(RodzajDialogu::Pytanie, "automatycznej kompensaty", true);
    u.nacisnij(o, "Auto");
    drugie("kompensujAutomatycznie", "GAMMA");
    const std::string poDrugim = ZrzutDanych();
    u.oczekuj(RodzajDialogu::Niepowodzenie, "została już wprowadzona");
    u.nacisnij(o, "Rozlicz");
    // Answered no: without the check it would ask about printing what it posted.
    u.oczekuj(RodzajDialogu::Niepowodzenie,
              "dokument FV/3/2026 został w międzyczasie zmieniony na innym stanowisku: do rozliczenia pozostało "
              "356,76 zł, a nie 1 230,00 zł",
              false);
    u.nacisnij(o, "Rozlicz");
    u.sprawdzOczekiwane();
    EXPECT_EQ(ZrzutDanych(), poDrugim) << "kompensata zaksięgowana drugi raz";
    EXPECT_TRUE(okno->listy().zobowiazania.front().pusty()) << "listy nie zostały wczytane ponownie";
    u.zrzut(o, "kompensata-wczytana-ponownie.png");
    for (const char* numer : {"FV/3/2026", "TW/351/2026"})
        EXPECT_EQ(F::zaplaconoZaDokumentWWalucie({"GAMMA", numer, Data::zDnia(2026, 3, 2), Rok(RokBiezacy)}),
                  Kwota::zl(L("873.24")))
            << numer;
}

// Deleting KP 3/2026 while the other workstation, during the question, moves it earlier or
// deletes it: nothing is deleted that the user did not see, it is said what became of it, and
// every balance is right.
TEST_P(DwaStanowiska, UsuniecieDokumentuKasowegoWidziZmiane)
{
    const struct {
        const char* zadanie;
        std::string argument;
        const char* komunikat;
        bool zostaje;
        RodzajDialogu rodzaj = RodzajDialogu::Niepowodzenie;
    } przypadki[] = {
        {"przesunKase", std::to_string(kp3) + "|02-06-2026", "zmieniony na innym stanowisku", true},
        {"usunRekord", "KASA|" + std::to_string(kp3), "usunięty na innym stanowisku", false,
         RodzajDialogu::Powiadomienie},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zadanie);
        auto plan = PlanKasy::nowy(nullptr);
        auto& o = u.okno("Kasa");
        auto& lista = u.lista(o);
        for (std::size_t i = 0; i < lista.liczbaWierszy(); ++i)
            if (bezSpacji(u.komorka(o, i, 0)) == "KP3/2026")
                u.wybierzWiersz(o, i);
        u.oczekuj(RodzajDialogu::Pytanie, "usunąć dokument KP 3/2026", true, [&] { drugie(p.zadanie, p.argument); });
        u.oczekuj(p.rodzaj, p.komunikat);
        u.nacisnij(o, "Usuń");
        u.sprawdzOczekiwane();
        u.zrzut(o, std::string("kasa-po-") + p.zadanie + ".png");
        auto k = OtworzZbior("KASA");
        k.ustawPorzadek(0);
        EXPECT_EQ(k.idzDo(kp3), p.zostaje);
        ksiegiZgodne();
        plan->destroy();
    }
}

// The same in the bank register, with the operation of 9 June.
TEST_P(DwaStanowiska, UsuniecieOperacjiBankowejWidziZmiane)
{
    const struct {
        const char* zadanie;
        std::string argument;
        const char* komunikat;
        bool zostaje;
        RodzajDialogu rodzaj = RodzajDialogu::Niepowodzenie;
    } przypadki[] = {
        {"przesunBank", std::to_string(operacja9) + "|02-06-2026", "zmieniona na innym stanowisku", true},
        {"usunRekord", "BANK|" + std::to_string(operacja9), "usunięta na innym stanowisku", false,
         RodzajDialogu::Powiadomienie},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zadanie);
        auto plan = PlanBanku::nowy(nullptr);
        auto& o = u.okno("Bank");
        auto& lista = u.lista(o);
        for (std::size_t i = 0; i < lista.liczbaWierszy(); ++i)
            if (u.komorka(o, i, 1) == "Operacja z dnia 9")
                u.wybierzWiersz(o, i);
        u.oczekuj(RodzajDialogu::Pytanie, "usunąć operację Operacja z dnia 9", true,
                  [&] { drugie(p.zadanie, p.argument); });
        u.oczekuj(p.rodzaj, p.komunikat);
        u.nacisnij(o, "Usuń");
        u.sprawdzOczekiwane();
        u.zrzut(o, std::string("bank-po-") + p.zadanie + ".png");
        auto b = OtworzZbior("BANK");
        b.ustawPorzadek(0);
        EXPECT_EQ(b.idzDo(operacja9), p.zostaje);
        ksiegiZgodne();
        plan->destroy();
    }
}

// Lost update, in every editor on the one base: the other workstation changes one field of the
// record while this one's editor is open on it; this one changes another field and saves. The
// save writes nothing, says the record was changed elsewhere and offers to show it; shown, the
// form holds the other workstation's value, and the next save keeps both changes.
TEST_P(DwaStanowiska, EdycjaNieNadpisujeZmianInnegoStanowiska)
{
    // Rows of tables that no other case reads.
    std::int64_t przelew = 0;
    std::int64_t stawka = 0;
    std::int64_t specjalny = 0;
    std::int64_t konto = 0;
    {
        auto p = OtworzZbior("PRZELEWY");
        p.RecAppend();
        p.ustaw(DATA, Dzien);
        p.ustaw(KWOTA, Liczba(100));
        p.ustaw(TYTULEM, std::string("FV/1/2026"));
        p.ustaw(NAZWA, std::string("Alfa Sp. z o.o."));
        p.ustaw(KONTO, std::string("44 1020 0000 0000 0000 0000 0004"));
        p.RecUnlock();
        przelew = p.rekord();
        auto s = OtworzZbior("STODST");
        s.RecAppend();
        s.ustaw(DATA, Data::zDnia(2026, 1, 1));
        s.ustaw(STAWKA, L("11.25"));
        s.RecUnlock();
        stawka = s.rekord();
        auto k = OtworzZbior("KLIENCI_SPECJALNI");
        k.RecAppend();
        k.ustaw(CEL, std::string("Cel testowy"));
        k.ustaw(NAZWA_SKR, std::string("ALFA"));
        k.RecUnlock();
        specjalny = k.rekord();
        auto kb = OtworzZbior("KONTAB");
        for (bool jest = kb.idzNaPoczatek(); jest; jest = kb.pomin())
            if (Przytnij(kb[KONTO]) == KontoPomocnicze)
                konto = kb.rekord();
    }
    struct Edytor {
        const char* tabela;
        std::int64_t rekord;
        Otwarcie otworz;
        const char* tytul;
        const char* etykieta;   // the field this workstation changes
        const char* wpis;
        const char* pole;   // the field the other one changes, to this value
        const char* tekst;
        Wartosc wartosc;
        const char* etykietaDrugiego;   // where the form shows it, and how
        const char* pokazane;
        std::vector<std::string> poZapisie{};   // questions after a save, answered no
    };
    const std::vector<Edytor> edytory = {
        {"KASA",
         kp3,
         [](ObszarRoboczy& o, std::int64_t r) { return EdycjaKasy::nowy("Edycja dokumentu kasowego", o, r); },
         "Edycja dokumentu kasowego",
         "Opis",
         "Nowy opis",
         "KWOTA",
         "3100",
         Wartosc(Liczba(3100)),
         "Kwota",
         "3 100,00",
         {"wydrukować"}},
        {"BANK", operacja9,
         [](ObszarRoboczy& o, std::int64_t r) { return EdycjaBanku::nowy("Edycja wprowadzonej operacji", o, r); },
         "Edycja wprowadzonej operacji", "Opis", "Nowy opis", "TYTUL", "Tytuł drugiego",
         Wartosc(std::string("Tytuł drugiego")), "Tytułem", "Tytuł drugiego"},
        {"KONTAB", konto,
         [](ObszarRoboczy& o, std::int64_t r) { return EdycjaKontaBankowego::nowy("Edycja konta bankowego", o, r); },
         "Edycja konta bankowego", "Bank", "Bank Nowy", "SWIFT", "DRUGISWIFT", Wartosc(std::string("DRUGISWIFT")),
         "Swift", "DRUGISWIFT"},
        {"STODST", stawka, przezInit<EdycjaStawekOdsetki>("Edycja stawki"), "Edycja stawki",
         "Data od kiedy obowiązuje stawka", "02-01-2026", "STAWKA", "9", Wartosc(Liczba(9)), "Stawka", "9,00"},
        {"PRZELEWY", przelew,
         [](ObszarRoboczy& o, std::int64_t r) { return EdycjaPrzelewu::edycja("Edycja polecenia przelewu", o, r); },
         "Edycja polecenia przelewu", "Tytułem", "FV/1/2026 i FV/2/2026", "KWOTA", "150", Wartosc(Liczba(150)), "Kwota",
         "150,00"},
        {"KLIENCI_SPECJALNI", specjalny, przezInit<EdycjaKlientaSpecjalnego>("Edycja kontrahenta specjalnego"),
         "Edycja kontrahenta specjalnego", "Cel", "Cel zmieniony", "NAZWA_SKR", "BETA", Wartosc(std::string("BETA")),
         "Kontrahent", "BETA"},
    };
    for (const auto& e : edytory) {
        SCOPED_TRACE(e.tabela);
        auto wRekordzie = [&](const char* pole) {
            auto t = OtworzZbior(e.tabela);
            t.ustawPorzadek(0);
            EXPECT_TRUE(t.idzDo(e.rekord));
            return t.wartoscKolumny(t.opis().indeksPola(pole));
        };
        auto obszar = OtworzZbior(e.tabela);
        auto edytor = e.otworz(obszar, e.rekord);
        ASSERT_TRUE(edytor);
        auto& o = u.okno(e.tytul);
        drugie("zmienPole", std::string(e.tabela) + "|" + std::to_string(e.rekord) + "|" + e.pole + "|" + e.tekst);
        u.wpisz(o, e.etykieta, e.wpis);
        u.oczekuj(RodzajDialogu::Pytanie, "zmieniony na innym stanowisku", true);
        u.nacisnij(o, "OK");
        u.sprawdzOczekiwane();
        EXPECT_EQ(wRekordzie(e.pole), e.wartosc) << "zmiana drugiego stanowiska nadpisana";
        if (edytor->zamkniete()) {
            ADD_FAILURE() << "zapisane, okno zamknięte";
            continue;
        }
        EXPECT_EQ(u.odczytaj(o, e.etykietaDrugiego), e.pokazane);
        u.zrzut(o, std::string("edycja-pokazana-") + e.tabela + ".png");
        // Typed again over the record as it is now, the change is saved beside the other one.
        u.wpisz(o, e.etykieta, e.wpis);
        for (const auto& pytanie : e.poZapisie)
            u.oczekuj(RodzajDialogu::Pytanie, pytanie, false);
        u.nacisnij(o, "OK");
        u.sprawdzOczekiwane();
        EXPECT_TRUE(edytor->zapisany());
        EXPECT_EQ(wRekordzie(e.pole), e.wartosc);
    }
}

// A record that the other workstation deleted while the editor was open is said to be gone,
// not to be in use, and nothing is written.
TEST_P(DwaStanowiska, EdycjaUsunietegoRekordu)
{
    auto kasa = OtworzZbior("KASA");
    auto edytor = EdycjaKasy::nowy("Edycja dokumentu kasowego", kasa, kp3);
    auto& o = u.okno("Edycja dokumentu kasowego");
    drugie("usunRekord", "KASA|" + std::to_string(kp3));
    u.wpisz(o, "Opis", "Nowy opis");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "usunięty na innym stanowisku");
    u.nacisnij(o, "OK");
    u.sprawdzOczekiwane();
    for (const auto& t : u.dialogi())
        EXPECT_EQ(t.find("używany"), std::string::npos) << t;
    EXPECT_FALSE(edytor->zapisany());
    auto k = OtworzZbior("KASA");
    k.ustawPorzadek(0);
    EXPECT_FALSE(k.idzDo(kp3));
    ksiegiZgodne();
}

// An unused account is deleted while the other workstation saves an operation on it, in either
// order: the account with an operation stays, and no operation is left under a number that no
// account has.
TEST_P(DwaStanowiska, KontoBezOperacjiIOperacjaNaNim)
{
    const auto operacjiKonta = [] {
        return XQL("FROM BANK WHERE KONTO={1}", {Wartosc(std::string(KontoPomocnicze))}).policz();
    };
    {
        auto plan = PlanKontBankowych::nowy(nullptr);
        auto& o = u.okno("Konta bankowe");
        auto& lista = u.lista(o);
        for (std::size_t i = 0; i < lista.liczbaWierszy(); ++i)
            if (u.komorka(o, i, 1) == "Rachunek pomocniczy")
                u.wybierzWiersz(o, i);
        u.oczekuj(RodzajDialogu::Pytanie, "usunąć konto Bank Testowy " + std::string(KontoPomocnicze), true,
                  [&] { drugie("operacjaNaKoncie", KontoPomocnicze); });
        u.oczekuj(RodzajDialogu::Niepowodzenie, "ma wprowadzoną historię");
        u.nacisnij(o, "Usuń");
        u.sprawdzOczekiwane();
        EXPECT_EQ(kont(), 2);
        EXPECT_EQ(operacjiKonta(), 1);
        plan->destroy();
    }
    {
        UsunOperacjeBanku([&] {
            std::set<std::int64_t> r;
            auto q = XQL("FROM BANK WHERE KONTO={1}", {Wartosc(std::string(KontoPomocnicze))});
            while (q.XqlNext())
                r.insert(q.rekord());
            return r;
        }());
        auto e = EdycjaBanku::nowy("Wprowadzanie nowej operacji");
        e->ustawKonto(KontoPomocnicze);
        auto& o = u.okno("Wprowadzanie nowej operacji");
        u.wpisz(o, "Data", "11-06-2026");
        u.wpisz(o, "Kwota", "75");
        drugie("usunKonto", KontoPomocnicze);
        u.oczekuj(RodzajDialogu::Niepowodzenie, "nie istnieje");
        u.nacisnij(o, "OK");
        u.sprawdzOczekiwane();
        EXPECT_FALSE(e->zapisany());
        EXPECT_EQ(kont(), 1);
        EXPECT_EQ(operacjiKonta(), 0);
    }
}

// Two accounts of one name added at once: the other workstation's is saved a moment before
// this one's, whose save waits for it; the name is tested again inside the save.
TEST_P(DwaStanowiska, DwaKontaTejSamejNazwy)
{
    auto plan = PlanKontBankowych::nowy(nullptr);
    auto& lista = u.okno("Konta bankowe");
    u.nacisnij(lista, "Nowy");
    auto& o = u.okno("Nowe konto bankowe");
    u.wpisz(o, "Nazwa", "Rachunek walutowy");
    u.wpisz(o, "Bank", "Bank Pierwszy");
    u.wpisz(o, "Konto", "55 1020 0000 0000 0000 0000 0005");
    auto inny = UruchomPomocnika("dopiszKontoZaChwile", miejsce(), "Rachunek walutowy");
    ASSERT_EQ(inny.odpowiedz, 'T');
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Konto bankowe o tej nazwie już istnieje.");
    u.nacisnij(o, "OK");
    u.sprawdzOczekiwane();
    EXPECT_EQ(inny.czekajNaKoniec(), 0);
    EXPECT_TRUE(u.otwarte("Nowe konto bankowe"));
    const auto tejNazwy = XQL("FROM KONTAB WHERE NAZWA={1}", {Wartosc(std::string("Rachunek walutowy"))}).policz();
    EXPECT_EQ(tejNazwy, 1);
    plan->destroy();
}

// While one workstation holds the transaction lock, another's write waits a bounded time, the
// same on every storage, and is then refused with words the user can read.
TEST_P(DwaStanowiska, CzekanieNaCudzaTransakcjeMaKoniec)
{
    const auto znak = NowyKatalog() / "teraz";
    auto czeka = UruchomPomocnika("zaplacPodczasCudzejTransakcji", miejsce(), znak.string());
    ASSERT_EQ(czeka.odpowiedz, 'T');
    auto trzyma = UruchomPomocnika("trzymajTransakcje", miejsce());
    ASSERT_EQ(trzyma.odpowiedz, 'T');
    std::ofstream(znak.string()) << "teraz";
    int stan = 0;
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (::waitpid(czeka.pid, &stan, WNOHANG) == 0 && std::chrono::steady_clock::now() < koniec)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool skonczyl = std::chrono::steady_clock::now() < koniec;
    if (!skonczyl)
        czeka.zabij();
    czeka.pid = -1;
    trzyma.zabij();
    ASSERT_TRUE(skonczyl) << "czeka bez końca";
    EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0) << "1: inny komunikat, 2: zapisało; stan " << stan;
    EXPECT_TRUE(F::zaplaconoZaDokumentWWalucie(FV1).zero());
    std::filesystem::remove_all(znak.parent_path());
}

NA_MAGAZYNACH(DwaStanowiska);

}   // namespace
