#include "system/ksiegi.h"

#include <algorithm>
#include <map>

#include "bank/import_wyciagu.h"
#include "compensation/dokument_kompensaty.h"
#include "compensation/ksiegowanie_kompensaty.h"
#include "compensation/numeracja_kompensat.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/magazyn.h"
#include "host/tables/opis_tabeli.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "payment_lists/wiersze_rozrachunkow.h"
#include "payments/nowa_zaplata.h"
#include "support/dokumenty.h"

namespace {

using F = FunkcjeRozliczenia;

const char* const Kontrahenci[] = {"ALFA", "BETA"};

void dopiszForme(const std::string& nazwa, int dokument)
{
    auto f = OtworzZbior("FZAPLATY");
    f.RecAppend();
    f.ustaw(NAZWA, nazwa);
    f.ustaw(DOKUMENT, Liczba(dokument));
    f.RecUnlock();
}

std::string tekstKlucza(const KluczDokumentu& k)
{
    return k.nazwaSkr + " " + k.numerDok + " " + k.dataDok.tekst() + " " + std::to_string(k.rok);
}

// A running balance over the rows of an area in its order: SALDO is the one before plus KWOTA.
void sprawdzSalda(
    ObszarRoboczy& o, const std::string& nazwa, std::vector<std::string>& bledy,
    const std::function<bool()>& dalej = [] { return true; })
{
    Liczba saldo;
    for (; !o.eof() && dalej(); o.pomin()) {
        saldo += o[KWOTA];
        if (o[SALDO] != saldo) {
            bledy.push_back(nazwa + ": saldo rekordu " + std::to_string(o.rekord()) + " jest " + o[SALDO].tekst()
                            + ", powinno " + saldo.tekst());
            return;
        }
    }
}

}   // namespace

void ZalozFirme()
{
    Magazyn::biezacy().dodajRok(RokPoprzedni);
    dopiszForme("kompensata", 0);
    dopiszForme("przelew", 1);
    dopiszForme("gotówka", 2);
    DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
    DopiszKlienta("BETA", "Beta S.A.", "Gdańsk");
    DopiszKurs("EUR", Data::zDnia(2026, 6, 12), L("4.2500"), "113/A/NBP/2026");
    {
        auto w = OtworzZbior("WALUTY");
        w.RecAppend();
        w.ustaw(WALUTA, std::string("EUR"));
        w.RecUnlock();
    }
    {
        auto k = OtworzZbior("KONTAB");
        k.RecAppend();
        k.ustaw(NAZWA, std::string("Rachunek bieżący"));
        k.ustaw(BANK, std::string("Bank Testowy"));
        k.ustaw(KONTO, std::string(KontoFirmy));
        k.RecUnlock();
        auto f = OtworzZbior("FIRMA");
        f.RecAppend();
        f.ustaw(NAZWAPELNA, std::string("Firma Testowa Sp. z o.o."));
        f.ustaw(BANK, std::string("Bank Testowy"));
        f.ustaw(KONTO, std::string(KontoFirmy));
        f.RecUnlock();
    }
    for (const char* kontrahent : Kontrahenci) {
        const std::string k = kontrahent;
        for (int rok : {RokPoprzedni, RokBiezacy}) {
            const bool biezacy = rok == RokBiezacy;
            const Data d = Data::zDnia(rok, biezacy ? 3 : 10, 2);
            const std::string r = "/" + std::to_string(rok);
            DopiszWiersz(
                "DZIENNIK",
                {.nazwaSkr = k, .numerDok = "FV/1" + r, .data = d, .brutto = 1230, .wartoscR = 1230, .rok = rok});
            DopiszWiersz("DZIENNIK", {.nazwaSkr = k,
                                      .numerDok = "FZ/1" + r,
                                      .data = d,
                                      .rozlTyp = 2,
                                      .brutto = 615,
                                      .wartoscR = 615,
                                      .rok = rok});
            if (!biezacy)
                continue;
            // Two rows of one document: the paid amount is spread over both.
            for (const char* brutto : {"100.10", "200.20"})
                DopiszWiersz("DZIENNIK", {.nazwaSkr = k,
                                          .numerDok = "FV/2" + r,
                                          .data = d,
                                          .brutto = L(brutto),
                                          .wartoscR = L(brutto),
                                          .formaP = "gotówka",
                                          .rok = rok});
            DopiszWiersz("DZIENNIK", {.nazwaSkr = k,
                                      .numerDok = "KOR/1" + r,
                                      .data = d,
                                      .brutto = -50,
                                      .wartoscR = -50,
                                      .formaP = "gotówka",
                                      .rok = rok});
            DopiszWiersz("DZIENNIK", {.nazwaSkr = k,
                                      .numerDok = "FZ/2" + r,
                                      .data = d,
                                      .rozlTyp = 2,
                                      .brutto = L("987.65"),
                                      .wartoscR = L("987.65"),
                                      .formaP = "gotówka",
                                      .rok = rok});
            DopiszWiersz("DZIENNIK", {.nazwaSkr = k,
                                      .numerDok = "FE/1" + r,
                                      .data = d,
                                      .brutto = L("2150.00"),
                                      .wartoscR = 500,
                                      .waluta = "EUR",
                                      .kurs = L("4.3000"),
                                      .rok = rok});
        }
    }
}

std::vector<DokumentKsiegi> DokumentyKsiegi()
{
    std::vector<DokumentKsiegi> wynik;
    for (int rok : {RokPoprzedni, RokBiezacy}) {
        auto d = ObszarRoboczy::otworz("DZIENNIK", rok);
        for (bool jest = d.idzNaPoczatek(); jest; jest = d.pomin()) {
            if (d[ROZL_TYP].zero())
                continue;
            const KluczDokumentu k{d[NAZWA_SKR], d[NUMER_DOK], d[DATA], rok};
            if (std::any_of(wynik.begin(), wynik.end(), [&](const DokumentKsiegi& w) { return w.klucz == k; }))
                continue;
            wynik.push_back({k, static_cast<int>(d[ROZL_TYP].calkowita()), d[WALUTA], {}});
        }
    }
    for (auto& w : wynik)
        w.pozostalo = F::wartoscRozrachunkuDokumentuWWalucie(w.klucz) - F::zaplaconoZaDokumentWWalucie(w.klucz);
    return wynik;
}

namespace {

// A document's paid amount, in its rows and as the functions read it, is the sum of its payments.
void sprawdzZaplacono(const std::vector<DokumentKsiegi>& dokumenty, std::vector<std::string>& bledy)
{
    std::map<std::string, Liczba> zaplaty;
    for (int rok : {RokPoprzedni, RokBiezacy}) {
        auto z = ObszarRoboczy::otworz("ZAPLATK", rok);
        for (bool jest = z.idzNaPoczatek(); jest; jest = z.pomin())
            zaplaty[tekstKlucza({z[NAZWA_SKR], z[NUMER_DOK], z[DATA_DOK], rok})] += z[KWOTA];
        auto d = ObszarRoboczy::otworz("DZIENNIK", rok);
        std::map<std::string, Liczba> wWierszach;
        for (bool jest = d.idzNaPoczatek(); jest; jest = d.pomin())
            if (!d[ROZL_TYP].zero())
                wWierszach[tekstKlucza({d[NAZWA_SKR], d[NUMER_DOK], d[DATA], rok})] += d[WARTOSC_Z];
        for (const auto& [klucz, zaplacono] : wWierszach)
            if (zaplacono != zaplaty[klucz])
                bledy.push_back("WARTOSC_Z dokumentu " + klucz + " = " + zaplacono.tekst() + ", zapłaty "
                                + zaplaty[klucz].tekst());
    }
    for (const auto& w : dokumenty)
        if (const Liczba z = F::zaplaconoZaDokumentWWalucie(w.klucz); z != zaplaty[tekstKlucza(w.klucz)])
            bledy.push_back("zaplaconoZaDokumentWWalucie " + tekstKlucza(w.klucz) + " = " + z.tekst());
}

// Cash and bank balances are running sums in their orders.
void sprawdzKaseIBank(std::vector<std::string>& bledy)
{
    auto k = OtworzZbior("KASA");
    k.idzNaPoczatek();
    sprawdzSalda(k, "KASA", bledy);
    auto b = OtworzZbior("BANK");
    b.ustawPorzadek(2);
    b.szukaj({Wartosc(std::string(KontoFirmy))}, true);
    sprawdzSalda(b, "BANK", bledy, [&] { return b[KONTO] == KontoFirmy; });
}

// A compensation's two sides are equal, and its header says so.
void sprawdzKompensaty(std::vector<std::string>& bledy)
{
    std::map<int, std::pair<Liczba, Liczba>> strony;
    auto p = OtworzZbior("KompensP");
    for (bool jest = p.idzNaPoczatek(); jest; jest = p.pomin()) {
        auto& s = strony[static_cast<int>(p[NUMER].calkowita())];
        (p[TYP].zero() ? s.first : s.second) += p[ROZLICZ];
    }
    auto n = OtworzZbior("KOMPENS");
    for (bool jest = n.idzNaPoczatek(); jest; jest = n.pomin()) {
        const auto& s = strony[static_cast<int>(n[NUMER].calkowita())];
        if (s.first != s.second || s.first != n[WARTOSC] || s.first.zero())
            bledy.push_back("kompensata " + n[NUMER].tekst() + ": " + s.first.tekst() + " / " + s.second.tekst()
                            + ", nagłówek " + n[WARTOSC].tekst());
    }
}

// The settlement browser of a contractor tells the debt that the functions tell, and the
// schedules hold one row for each unsettled document.
void sprawdzRozrachunki(const std::vector<DokumentKsiegi>& dokumenty, std::vector<std::string>& bledy)
{
    std::size_t nieRozliczone = 0;
    for (const char* kontrahent : Kontrahenci) {
        Liczba wartosc;
        Liczba zaplacono;
        for (const auto& w : dokumenty) {
            if (w.klucz.nazwaSkr != kontrahent)
                continue;
            const int znak = w.rozlTyp == 1 ? 1 : -1;
            wartosc += F::wartoscRozrachunkuDokumentu(w.klucz) * znak;
            zaplacono += F::zaplaconoZaDokument(w.klucz) * znak;
            nieRozliczone += w.pozostalo.zero() ? 0 : 1;
        }
        const Rozrachunki r = ZbudujRozrachunki({.kontrahent = kontrahent});
        if (r.sumaWartosci != wartosc || r.sumaZaplat != zaplacono)
            bledy.push_back(std::string("rozrachunki ") + kontrahent + ": " + r.sumaWartosci.tekst() + " / "
                            + r.sumaZaplat.tekst() + ", funkcje " + wartosc.tekst() + " / " + zaplacono.tekst());
    }
    const std::size_t wTerminarzach =
        F::przygotujTerminarzNaleznosciWPamieci().size() + F::przygotujTerminarzZobowiazanWPamieci().size();
    if (wTerminarzach != nieRozliczone)
        bledy.push_back("terminarze: " + std::to_string(wTerminarzach) + " wierszy, nierozliczonych dokumentów "
                        + std::to_string(nieRozliczone));
}

// Every payment, cash document, bank operation and compensation belongs to a day, and no cash
// or compensation number is taken twice (nor is 0 taken).
void sprawdzDatyINumery(std::vector<std::string>& bledy)
{
    const auto bezDaty = [&](ObszarRoboczy& o, const PoleD& pole, const std::string& nazwa) {
        for (bool jest = o.idzNaPoczatek(); jest; jest = o.pomin())
            if (o[pole].pusta())
                bledy.push_back(nazwa + ": rekord " + std::to_string(o.rekord()) + " bez daty");
    };
    for (int rok : {RokPoprzedni, RokBiezacy}) {
        auto z = ObszarRoboczy::otworz("ZAPLATK", rok);
        bezDaty(z, DATA, "ZAPLATK " + std::to_string(rok));
        auto k = ObszarRoboczy::otworz("KASA", rok);
        bezDaty(k, DATA, "KASA " + std::to_string(rok));
        std::map<std::string, int> numery;
        for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin()) {
            const std::string numer = Przytnij(k[SYMBOL]) + " " + k[NUMER].tekst() + "/" + k[MIESIAC].tekst();
            if (++numery[numer] == 2 || k[NUMER] <= Liczba(0))
                bledy.push_back("KASA " + std::to_string(rok) + ": numer " + numer + " dwa razy albo niedodatni");
        }
    }
    auto b = OtworzZbior("BANK");
    bezDaty(b, DATA, "BANK");
    auto p = OtworzZbior("KompensP");
    bezDaty(p, DATA_DOK, "KompensP");
    auto n = OtworzZbior("KOMPENS");
    bezDaty(n, DATA_DOK, "KOMPENS");
    std::map<Liczba, int> kompensaty;
    for (bool jest = n.idzNaPoczatek(); jest; jest = n.pomin())
        if (++kompensaty[n[NUMER]] == 2 || n[NUMER] <= Liczba(0))
            bledy.push_back("KOMPENS: numer " + n[NUMER].tekst() + " dwa razy albo niedodatni");
}

}   // namespace

std::vector<std::string> NiezgodnosciKsiag()
{
    std::vector<std::string> bledy;
    const auto dokumenty = DokumentyKsiegi();
    sprawdzZaplacono(dokumenty, bledy);
    sprawdzKaseIBank(bledy);
    sprawdzKompensaty(bledy);
    sprawdzRozrachunki(dokumenty, bledy);
    sprawdzDatyINumery(bledy);
    return bledy;
}

std::string ZrzutDanych()
{
    std::string zrzut;
    for (const OpisTabeli& t : DefinicjeTabel()) {
        if (t.tymczasowa)
            continue;
        std::vector<std::string> wiersze;
        const std::vector<int> lata = t.roczna ? Magazyn::biezacy().lata() : std::vector<int>{0};
        for (int rok : lata) {
            auto o = t.roczna ? ObszarRoboczy::otworz(t.nazwa, rok) : ObszarRoboczy::otworz(t.nazwa);
            for (bool jest = o.idzNaPoczatek(); jest; jest = o.pomin()) {
                std::string w = t.nazwa;
                for (std::size_t i = 0; i < t.pola.size(); ++i)
                    w += "|" + o.wartoscKolumny(static_cast<int>(i)).pokaz();
                wiersze.push_back(std::move(w));
            }
        }
        std::sort(wiersze.begin(), wiersze.end());
        for (const auto& w : wiersze)
            zrzut += w + "\n";
    }
    return zrzut;
}

Liczba Czesc(std::mt19937& los, const Liczba& kwota)
{
    // Mostly a part, sometimes the whole or a little more than it.
    const int procent = std::uniform_int_distribution<int>(1, 110)(los);
    Liczba c = (kwota * procent / 100).zaokraglij(2);
    if (c.zero())
        c = kwota.znak() > 0 ? Liczba::zTekstu("0.01") : Liczba::zTekstu("-0.01");
    return c;
}

bool RozliczLosowy(std::mt19937& los)
{
    const auto dokumenty = DokumentyKsiegi();
    const auto& w = dokumenty[los() % dokumenty.size()];
    return NowaZaplata::rozlicz(w.klucz);
}

bool RozliczWszystkieLosowo(std::mt19937& los)
{
    std::vector<KluczDokumentu> klucze;
    for (const auto& d : DokumentyKsiegi())
        if (!d.pozostalo.zero() && los() % 2 == 0)
            klucze.push_back(d.klucz);
    return NowaZaplata::rozliczWszystkie(klucze) > 0;
}

bool KompensujLosowo(std::mt19937& los)
{
    DokumentKompensaty d;
    d.nazwaSkr = Kontrahenci[los() % 2];
    d.data = Dzisiaj();
    d.numer = kolejnyWolny();
    const ListyKompensaty listy = wczytajOtwarteDokumenty(d.nazwaSkr);
    auto wybierz = [&](const std::vector<WierszKompensaty>& lista, int rok) -> const WierszKompensaty* {
        std::vector<const WierszKompensaty*> pasujace;
        for (const auto& w : lista)
            if (w.ksiegowy() && w.waluta.empty() && w.doRozliczenia() > 0 && (rok == 0 || w.rok == rok))
                pasujace.push_back(&w);
        return pasujace.empty() ? nullptr : pasujace[los() % pasujace.size()];
    };
    // A receivable of one year against a payable of the other, when both are open.
    const int rok = los() % 2 ? RokPoprzedni : RokBiezacy;
    const WierszKompensaty* n = wybierz(listy.naleznosci, rok);
    const WierszKompensaty* z = wybierz(listy.zobowiazania, rok == RokBiezacy ? RokPoprzedni : RokBiezacy);
    if (!z)
        z = wybierz(listy.zobowiazania, 0);
    if (!n)
        n = wybierz(listy.naleznosci, 0);
    if (!n || !z)
        return false;
    const Liczba kwota = std::min(Czesc(los, n->doRozliczenia()), std::min(n->doRozliczenia(), z->doRozliczenia()));
    d.listy.naleznosci = {*n};
    d.listy.zobowiazania = {*z};
    d.listy.naleznosci[0].rozlicz = kwota;
    d.listy.zobowiazania[0].rozlicz = kwota;
    return zaksiegujKompensate(d).zaksiegowana();
}

bool ImportujWyciag(std::mt19937& los)
{
    std::vector<OperacjaBankowa> operacje(1 + los() % 3);
    for (auto& o : operacje) {
        o.data = Data::zDnia(RokBiezacy, 1 + static_cast<int>(los() % 6), 1 + static_cast<int>(los() % 28));
        o.kwota = Liczba(static_cast<int>(los() % 200000) - 100000) / 100;
        o.opis = "Przelew " + o.kwota.tekst(2);
        o.nazwaSkr = Kontrahenci[los() % 2];
    }
    std::vector<const OperacjaBankowa*> wskazniki;
    wskazniki.reserve(operacje.size());
    for (const auto& o : operacje)
        wskazniki.push_back(&o);
    return ZapiszOperacje(KontoFirmy, wskazniki) > 0;
}
