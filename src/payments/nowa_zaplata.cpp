#include "payments/nowa_zaplata.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cstring>

static double cpu_(){timespec t; clock_gettime(CLOCK_THREAD_CPUTIME_ID,&t); return t.tv_sec+t.tv_nsec*1e-9;}
static double T_[4];
static double wall_(){timespec t; clock_gettime(CLOCK_MONOTONIC,&t); return t.tv_sec+t.tv_nsec*1e-9;}
static double W_[4];
#include <cstdlib>
#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_map>

#include "cash/edycja_kasy.h"
#include "common/przelew_dokumentu.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/rozrachunek_dokumentu.h"
#include "host/ledger/stawki_vat.h"
#include "host/ledger/waluta.h"
#include "host/registers/edycja_przelewu.h"
#include "host/registers/rejestr_kontrahentow.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/przegladarka.h"
#include "payments/roznice_kursowe.h"

namespace {

// Amounts are compared as the fields show them, to the grosz.
Liczba R(const Liczba& x)
{
    return Zaokraglij(x.bezwzgledna());
}

}   // namespace

std::shared_ptr<NowaZaplata> NowaZaplata::nowy(const std::string& nazwaSkr, const std::string& numerDok,
                                               const Data& dataDok, int rok, Okno* rodzic)
{
    auto okno = std::make_shared<NowaZaplata>();
    okno->klucz_ = {nazwaSkr, numerDok, dataDok, rok == 0 ? RokKsiegowy() : rok};
    okno->init(rodzic);
    return okno;
}

bool NowaZaplata::init(Okno* rodzic)
{
    {
        const auto dokument = XQLDOKUMENTKSIEGOWY(klucz_);
        if (!dokument) {
            Niepowodzenie("Nie można wprowadzić zapłaty dla niezaksięgowanej faktury.");
            return false;
        }
        dTerminP = dokument[TERMIN_P];
        cFormaP = dokument[FORMA_P];
        nRozlTyp = static_cast<int>(dokument[ROZL_TYP].calkowita());
        cWaluta = dokument[WALUTA];
        nKurs = dokument[KURS];
        cTabela = dokument[TABELA];
        dTabela = dokument[TABELA_D];
        nTypFakt = static_cast<int>(dokument[TYP_FAKT].calkowita());
    }
    nVAT = StawkiVat::FieldTotalVAT(klucz_);

    wierszeWalut_ = Waluta::obca(cWaluta);
    OknoModalne::init({660, (wierszeWalut_ ? 225 : 165) + 35}, "Wprowadzenie nowej zapłaty", rodzic);
    zbudujPola(true, [this] { rejestrKontrahentowWybierz(); });
    if (!wypelnijPola()) {
        destroy();
        return false;
    }
    polaczZdarzenia();
    Pole.dataZaplaty->dataZmieniona = [this] { zmianaDaty(); };
    Pole.kwota->bZmiana = [this] { zmianaKwoty(); };
    Pole.forma->itemSelected = [this] {
        if (Pole.forma->rozliczCalosc()) {
            Pole.kwota->ustawDana(Pole.wartosc->pobierzDana() - Pole.zaplacono->pobierzDana());
            zmianaKwoty();
        }
    };
    zbudujPrzyciski("Naciśnij jeśli chcesz wprowadzić zapłatę", "Naciśnij jeśli chcesz zrezygnować z zapłaty");
    // A foreign document's payment is reckoned at once at the rate of the day before the
    // payment date, so that it is never stored without a rate.
    zmianaWaluty(true);
    show();
    return true;
}

bool NowaZaplata::wypelnijPola()
{
    const Liczba wartosc = FunkcjeRozliczenia::wartoscRozrachunkuDokumentuWWalucie(klucz_);
    const Liczba zaplacono = FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(klucz_);
    const Liczba reszta = wartosc - zaplacono;
    if (reszta.zero()
        && !Pytanie("Faktura " + Przytnij(klucz_.numerDok) + " kontrahenta " + Przytnij(klucz_.nazwaSkr) + " z dnia "
                    + klucz_.dataDok.tekst() + " w roku " + std::to_string(klucz_.rok)
                    + " została już zapłacona w całości. Czy chcesz pomimo to wprowadzić zapłatę?"))
        return false;
    Pole.numer->ustawDana(klucz_.numerDok);
    Pole.kontrahent->ustawDana(klucz_.nazwaSkr);
    Pole.dataZaplaty->ustawDana(Dzisiaj());
    Pole.terminZaplaty->ustawDana(dTerminP);
    Pole.kwota->ustawDana(reszta);
    Pole.zaplacono->ustawDana(zaplacono);
    Pole.wartosc->ustawDana(wartosc);
    Pole.forma->ustawDana(cFormaP);
    if (obca())
        Pole.waluta->ustawDana(cWaluta);
    ustawWalutyDokumentu();
    return true;
}

void NowaZaplata::ustawDateZaplaty(const Data& data)
{
    Pole.dataZaplaty->ustawDana(data);
}

void NowaZaplata::ustawKwote(const Liczba& kwota)
{
    Pole.kwota->ustawDana(kwota);
}

void NowaZaplata::ustawFormePlatnosci(const std::string& forma)
{
    Pole.forma->ustawDana(forma);
}

void NowaZaplata::ustawUwagi(const std::string& uwagi)
{
    Pole.uwagi->ustawDana(uwagi);
}

bool NowaZaplata::polaWypelnione()
{
    if (obca() && !RozniceKursowe::waliduj(Pole.walutaDokumentu->pobierzDana(), Pole.waluta->pobierzDana())) {
        Pole.waluta->setInputFocus();
        return false;
    }
    const Liczba kwota = Pole.kwota->pobierzDana();
    const Liczba zaplacono = Pole.zaplacono->pobierzDana();
    const Liczba wartosc = Pole.wartosc->pobierzDana();
    if (R(kwota + zaplacono) > R(wartosc) && !(R(zaplacono) > R(wartosc))) {
        if (!Pytanie("Uwaga! Wprowadzenie tak zdefiniowanej zapłaty będzie oznaczała wprowadzeniu nadpłaty w kwocie "
                     + (R(kwota + zaplacono) - R(wartosc)).tekst() + ". Czy mimo to chcesz kontynuować?")) {
            Pole.kwota->setInputFocus();
            return false;
        }
        return true;
    }
    // A payment that does not bring the paid amount closer to the value.
    if (R(zaplacono + kwota - wartosc) >= R(zaplacono - wartosc)
        && !Pytanie("Nieprawidłowo wprowadzona kwota zapłaty. Czy mimo to chcesz kontynuować?")) {
        Pole.kwota->setInputFocus();
        return false;
    }
    return true;
}

void NowaZaplata::zapiszZmiany()
{
    // Once the payment is written, OK is done with: a second press would pay twice.
    if (lZapisano || zamkniete())
        return;
    if (!polaWypelnione())
        return;
    if (!Pytanie("Czy chcesz wprowadzić nową zapłatę?")) {
        lAnuluj = true;
        destroy();
        return;
    }
    if (!zapiszZaplate())
        return;
    lZapisano = true;
    przyciskOK_->disable();
    przyciskAnuluj_->disable();

    switch (Pole.forma->dokument()) {
    case 1:
        if (Pytanie("Czy chcesz teraz wprowadzić przelew?"))
            wprowadzPrzelew();
        else
            wprowadzanieRoznicyKursowej();
        break;
    case 2:
        wprowadzDokumentKasowy();
        break;
    default:
        wprowadzanieRoznicyKursowej();
        break;
    }
}

bool NowaZaplata::zapiszZaplate()
{
    Zaplata zaplata{.data = Pole.dataZaplaty->pobierzDana(),
                    .kwota = Pole.kwota->pobierzDana(),
                    .forma = Pole.forma->pobierzDana(),
                    .uwagi = Pole.uwagi->pobierzDana()};
    if (obca() && Waluta::obca(Pole.walutaDokumentu->pobierzDana())) {
        zaplata.waluta = Pole.walutaDokumentu->pobierzDana();
        zaplata.kurs = Pole.kurs->pobierzDana();
        zaplata.tabela = Pole.kurs->tabela();
        zaplata.tabelaData = Pole.kurs->dataTabeli();
    }
    try {
        Transakcja transakcja;
        dopiszZaplate(klucz_, zaplata);
        FunkcjeRozliczenia::aktualizujZaplacono(klucz_);
        transakcja.zatwierdz();
    } catch (const std::exception& blad) {
        Niepowodzenie(std::string("Nie udało się zapisać zapłaty: ") + blad.what());
        return false;
    }
    return true;
}

void NowaZaplata::wprowadzPrzelew()
{
    auto self = std::static_pointer_cast<NowaZaplata>(shared_from_this());
    auto przelew = EdycjaPrzelewu::nowy("Wprowadzanie nowego przelewu", this);
    if (!przelew)
        return wprowadzanieRoznicyKursowej();
    UstawPrzelewDokumentu(*przelew, {.rozlTyp = nRozlTyp,
                                     .nazwaSkr = klucz_.nazwaSkr,
                                     .numerDok = klucz_.numerDok,
                                     .kwota = Pole.kwota->pobierzDana(),
                                     .vat = nVAT,
                                     .typFakt = nTypFakt});
    przelew->bNaKoniec = [self] { self->wprowadzanieRoznicyKursowej(); };
}

void NowaZaplata::wprowadzDokumentKasowy()
{
    auto self = std::static_pointer_cast<NowaZaplata>(shared_from_this());
    auto kasa = EdycjaKasy::nowy("Wprowadzanie nowego dokumentu kasowego", this);
    if (!kasa)
        return wprowadzanieRoznicyKursowej();
    kasa->ustawKwote(Pole.kwota->pobierzDana());
    kasa->ustawUwagi(Pole.uwagi->pobierzDana());
    kasa->ustawKontrahenta(klucz_.nazwaSkr);
    kasa->ustawNumerDokumentu(klucz_.numerDok);
    kasa->ustawDateDokumentu(klucz_.dataDok);
    kasa->ustawSymbol(nRozlTyp == 1 ? "KP" : "KW");
    kasa->bNaKoniec = [self] { self->wprowadzanieRoznicyKursowej(); };
}

void NowaZaplata::wprowadzanieRoznicyKursowej()
{
    if (zamkniete())
        return;
    const Liczba roznica = obca() ? Pole.roznica->pobierzDana() : Liczba();
    if (roznica.zero())
        return destroy();
    auto self = std::static_pointer_cast<NowaZaplata>(shared_from_this());
    RozniceKursowe::wprowadz(klucz_.numerDok, nRozlTyp, Pole.dataZaplaty->pobierzDana(), roznica,
                             Pole.walutaDokumentu->pobierzDana(), Pole.kursDokumentu->pobierzDana(),
                             Pole.waluta->pobierzDana(), Pole.kurs->pobierzDana(), Pole.kwota->pobierzDana(),
                             Pole.kwotaPln->pobierzDana(), [self] { self->destroy(); });
}

void NowaZaplata::anulujZmiany()
{
    // After the payment is written the window closes by its follow-up only.
    if (lZapisano)
        return;
    if (Pytanie("Czy chcesz anulować wprowadzanie nowej zapłaty?")) {
        lAnuluj = true;
        destroy();
    }
}

void NowaZaplata::zmianaDaty()
{
    zmianaWaluty(true);
    obliczRozniceKursowe();
}

void NowaZaplata::zmianaKwoty()
{
    obliczRozniceKursowe();
}

void NowaZaplata::poZamknieciu()
{
    // The blocks run once and are let go, so that nothing they hold keeps this window alive.
    auto naOK = std::move(bNaOK);
    auto naKoniec = std::move(bNaKoniec);
    bNaOK = nullptr;
    bNaKoniec = nullptr;
    if (lZapisano && !lAnuluj && naOK)
        naOK(Pole.kwota->pobierzDana());
    if (naKoniec)
        naKoniec();
}

bool NowaZaplata::rejestrKontrahentowWybierz()
{
    const std::string nip = Pole.kontrahent->cNip();
    if (Przytnij(nip).empty()) {
        Niepowodzenie("Kontrahent nie ma wprowadzonego numeru NIP");
        return false;
    }
    const std::string kod = Przytnij(Pole.kontrahent->cNipKod());
    if (!kod.empty() && kod != "PL") {
        Niepowodzenie("Pobieranie danych z Wykazu Podatników nie jest obsługiwane dla kodów NIP " + kod);
        return false;
    }
    return RejestrKontrahentow::wybierz("NIP", nip, [](const WpisRejestru& wpis) { pokazKonta(wpis); },
                                        {ZrodloRejestru::WykazPodatnikow});
}

void NowaZaplata::pokazKonta(const WpisRejestru& wpis)
{
    if (Przytnij(wpis.konto).empty())
        return;
    std::vector<std::string> konta;
    for (const auto& kawalek : ASplit(wpis.konto, ","))
        konta.push_back(Przytnij(kawalek));

    auto okno = std::make_shared<OknoModalne>();
    okno->init({500, 380}, "Konta bankowe kontrahenta znajdujące się w Wykazie Podatników");
    auto& o = okno->drawingArea();
    const Rozmiar r = okno->drawingAreaCurrentSize();
    auto& lista = o.dodaj<Przegladarka>(Pozycja{10, 45}, Rozmiar{r.szerokosc - 20, r.wysokosc - 55});
    lista.addColumn([&konta](std::size_t i) { return Wartosc(konta[i]); }, 20, "Numer konta", Typ::Tekst);
    lista.liczba = [&konta] { return konta.size(); };
    lista.itemSelected = [&okno] { okno->destroy(); };
    lista.create();
    lista.przeskalujProporcjonalnie();
    auto& ok = o.dodaj<Przycisk>(Pozycja{(r.szerokosc - 100) / 2, 10}, Rozmiar{100, 25}, "OK", 9);
    ok.activate = [&okno] { okno->destroy(); };
    okno->show();
    lista.refreshAll();
    lista.setInputFocus();
    EventLoop(*okno);
}

bool NowaZaplata::rozlicz(const KluczDokumentu& klucz)
{
    const KluczDokumentu dokumentu{klucz.nazwaSkr, klucz.numerDok, klucz.dataDok, klucz.rokLubBiezacy()};
    Transakcja transakcja;
    Zaplata zaplata;
    zaplata.data = Dzisiaj();
    {
        const auto dokument = XQLDOKUMENTKSIEGOWY(dokumentu);
        if (!dokument)
            return false;
        zaplata.forma = dokument[FORMA_P];
        // A home-currency document's payment names no currency and no rate.
        if (Waluta::obca(dokument[WALUTA])) {
            zaplata.waluta = dokument[WALUTA];
            zaplata.kurs = dokument[KURS];
        }
    }

    // The remainder in the document's currency, as KWOTA holds it; an overpaid document gets a
    // negative payment that brings it back to its value.
    zaplata.kwota = FunkcjeRozliczenia::wartoscRozrachunkuDokumentuWWalucie(dokumentu)
                    - FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(dokumentu);
    if (zaplata.kwota.zero())
        return false;

    dopiszZaplate(dokumentu, zaplata);
    FunkcjeRozliczenia::aktualizujZaplacono(dokumentu);
    transakcja.zatwierdz();
    return true;
}

namespace {

// One posted document as a year's journal gives it: its settlement rows and the fields its
// full settlement takes from the first of them.
struct RozliczanyDokument {
    struct Wiersz {
        bool wpis = false;   // in WPISY, else in DZIENNIK
        std::int64_t rekord = 0;
        Liczba wartosc;
        Liczba zaplacono;
    };
    KluczDokumentu klucz{};   // its texts without trailing blanks, as they are stored
    bool zaksiegowany = false;
    std::vector<Wiersz> wiersze{};
    std::string forma{};
    std::string waluta{};
    Liczba kurs{};
    Liczba zaplaty{};

    bool ma(const ObszarRoboczy& t, const PoleD& data) const
    {
        return t.wartosc(NAZWA_SKR.id).tekst() == klucz.nazwaSkr && t.wartosc(NUMER_DOK.id).tekst() == klucz.numerDok
               && t[data] == klucz.dataDok;
    }

    // A settlement row of the document's, in DZIENNIK or in WPISY.
    void dolacz(const ObszarRoboczy& t, bool wpis)
    {
        if (!wpis && !zaksiegowany) {
            zaksiegowany = true;
            forma = t[FORMA_P];
            waluta = t[WALUTA];
            kurs = t[KURS];
        }
        wiersze.push_back({wpis, t.rekord(), FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(t),
                           FunkcjeRozliczenia::zaplaconoWWalucie(t)});
    }
};

std::string_view bezSpacjiNaKoncu(std::string_view tekst)
{
    while (!tekst.empty() && tekst.back() == ' ')
        tekst.remove_suffix(1);
    return tekst;
}

// The documents of one year by key. A row of a walk is looked up through one text kept for
// the purpose, so that a walk over every row allocates nothing.
class DokumentyRoku {
public:
    explicit DokumentyRoku(const std::vector<KluczDokumentu>& klucze)
    {
        dokumenty_.reserve(klucze.size());
        kolejnosc_.reserve(klucze.size());
        for (const auto& k : klucze) {
            const auto [it, nowy] = mapa_.try_emplace(klucz(k.nazwaSkr, k.numerDok, k.dataDok), dokumenty_.size());
            if (nowy)
                dokumenty_.push_back({.klucz = {PrzytnijPrawo(k.nazwaSkr), PrzytnijPrawo(k.numerDok), k.dataDok, k.rok}});
            kolejnosc_.push_back(it->second);
        }
    }

    std::vector<RozliczanyDokument>& wszystkie() { return dokumenty_; }

    RozliczanyDokument* znajdz(const ObszarRoboczy& t, const PoleD& data)
    {
        const auto it = mapa_.find(klucz(t.wartosc(NAZWA_SKR.id).tekst(), t.wartosc(NUMER_DOK.id).tekst(), t[data]));
        return it == mapa_.end() ? nullptr : &dokumenty_[it->second];
    }

    // In the order of the keys given; a key given twice comes twice.
    template <class Krok>
    void wKolejnosci(Krok krok)
    {
        for (const auto i : kolejnosc_)
            krok(dokumenty_[i]);
    }

private:
    const std::string& klucz(std::string_view nazwaSkr, std::string_view numerDok, const Data& data)
    {
        bufor_.assign(bezSpacjiNaKoncu(nazwaSkr));
        bufor_ += '\x1f';
        bufor_ += bezSpacjiNaKoncu(numerDok);
        bufor_ += '\x1f';
        const int dzien = data.numer();
        bufor_.append(reinterpret_cast<const char*>(&dzien), sizeof dzien);
        return bufor_;
    }

    std::vector<RozliczanyDokument> dokumenty_;
    std::vector<std::size_t> kolejnosc_;
    std::unordered_map<std::string, std::size_t> mapa_;
    std::string bufor_;
};

// A table of the year is read key by key when it holds many rows for each document sought,
// and walked whole otherwise: reading the rows of one key costs about as much as a dozen rows
// of a walk.
constexpr std::int64_t WierszyNaDokument = 12;

bool czytacPoKluczu(ObszarRoboczy& t, std::size_t dokumentow)
{
    return t.policz() > WierszyNaDokument * static_cast<std::int64_t>(dokumentow);
}

// The settlement rows of the documents in DZIENNIK or in WPISY of the year, in the order the
// settlement functions take them: the key's order, ties by record number, which a walk in
// record order keeps as well.
void czytajWiersze(DokumentyRoku& dokumenty, int rok, bool wpisy)
{
    auto t = ObszarRoboczy::otworz(wpisy ? "WPISY" : "DZIENNIK", rok);
    auto pola = FunkcjeRozliczenia::polaNaRekordzie();
    for (const int p : {ROZL_TYP.id, FORMA_P.id})
        pola.push_back(p);
    if (czytacPoKluczu(t, dokumenty.wszystkie().size())) {
        t.ustawPorzadek(2);
        t.czytajTylko(pola);
        for (auto& d : dokumenty.wszystkie()) {
            for (bool jest = t.ustawZakres({d.klucz.nazwaSkr, d.klucz.numerDok, d.klucz.dataDok}); jest;
                 jest = t.pomin())
                if (!t[ROZL_TYP].zero() && d.ma(t, DATA))
                    d.dolacz(t, wpisy);
        }
        return;
    }
    t.ustawPorzadek(0);
    t.czytajTylko(pola);
    for (bool jest = t.idzNaPoczatek(); jest; jest = t.pomin())
        if (!t[ROZL_TYP].zero())
            if (auto* d = dokumenty.znajdz(t, DATA))
                d->dolacz(t, wpisy);
}

// What has been paid for each document: the sum of its payments of the year.
void czytajZaplaty(DokumentyRoku& dokumenty, int rok)
{
    auto z = ObszarRoboczy::otworz("ZAPLATK", rok);
    if (czytacPoKluczu(z, dokumenty.wszystkie().size())) {
        z.ustawPorzadek(3);
        z.czytajTylkoPola(NAZWA_SKR, NUMER_DOK, DATA_DOK, KWOTA);
        for (auto& d : dokumenty.wszystkie()) {
            if (!d.zaksiegowany)
                continue;
            for (bool jest = z.ustawZakres({d.klucz.nazwaSkr, d.klucz.numerDok, d.klucz.dataDok}); jest;
                 jest = z.pomin())
                if (d.ma(z, DATA_DOK))
                    d.zaplaty += z[KWOTA];
        }
        return;
    }
    z.ustawPorzadek(0);
    z.czytajTylkoPola(NAZWA_SKR, NUMER_DOK, DATA_DOK, KWOTA);
    for (bool jest = z.idzNaPoczatek(); jest; jest = z.pomin())
        if (auto* d = dokumenty.znajdz(z, DATA_DOK))
            d->zaplaty += z[KWOTA];
}

}   // namespace

int NowaZaplata::rozliczWszystkie(const std::vector<KluczDokumentu>& klucze)
{
    std::map<int, std::vector<KluczDokumentu>> wgLat;
    for (const auto& k : klucze)
        wgLat[k.rokLubBiezacy()].push_back({k.nazwaSkr, k.numerDok, k.dataDok, k.rokLubBiezacy()});
    const auto lata = Magazyn::biezacy().lata();
    int zaplacone = 0;
    Transakcja transakcja;
    for (const auto& [rok, kluczeRoku] : wgLat) {
        if (std::find(lata.begin(), lata.end(), rok) == lata.end())
            continue;
        DokumentyRoku dokumenty(kluczeRoku);
        const double c0 = cpu_(), w0 = wall_();
        // Posted rows first; a document counts as posted when the journal has it.
        czytajWiersze(dokumenty, rok, false);
        czytajWiersze(dokumenty, rok, true);
        czytajZaplaty(dokumenty, rok);
        T_[0] += cpu_() - c0; W_[0] += wall_() - w0;
        const double c1 = cpu_(), w1 = wall_();
        // The batch rewrites many rows: the journal tables are held whole while it runs, and
        // only the paid amount of a row is written.
        auto dziennik = ObszarRoboczy::otworz("DZIENNIK", rok);
        auto wpisy = ObszarRoboczy::otworz("WPISY", rok);
        dziennik.ForceFileLock();
        wpisy.ForceFileLock();
        auto zaplaty = ObszarRoboczy::otworz("ZAPLATK", rok);
        dokumenty.wKolejnosci([&](RozliczanyDokument& d) {
            if (!d.zaksiegowany)
                return;
            Liczba wartosc;
            for (const auto& w : d.wiersze)
                wartosc += w.wartosc;
            const Liczba kwota = wartosc - d.zaplaty;
            if (kwota.zero())
                return;
            Zaplata zaplata{.data = Dzisiaj(), .kwota = kwota, .forma = d.forma};
            if (Waluta::obca(d.waluta)) {
                zaplata.waluta = d.waluta;
                zaplata.kurs = d.kurs;
            }
            dopiszZaplate(zaplaty, d.klucz, zaplata);
            d.zaplaty += kwota;
            // The paid amount spread over the rows as the settlement functions spread it.
            std::vector<Liczba> wartosci;
            for (const auto& w : d.wiersze)
                wartosci.push_back(w.wartosc);
            const auto czesci = RozlozZaplacono(d.zaplaty, wartosci);
            for (std::size_t i = 0; i < d.wiersze.size(); ++i) {
                auto& w = d.wiersze[i];
                if (czesci[i] == w.zaplacono)
                    continue;
                (w.wpis ? wpisy : dziennik).zapiszPole(w.rekord, WARTOSC_Z, czesci[i]);
                w.zaplacono = czesci[i];
            }
            ++zaplacone;
        });
        T_[1] += cpu_() - c1; W_[1] += wall_() - w1;
    }
    const double c2 = cpu_(), w2 = wall_();
    transakcja.zatwierdz();
    T_[2] += cpu_() - c2; W_[2] += wall_() - w2;
    fprintf(stderr, "GINSN read %.3f write %.3f commit %.3f WALL %.3f %.3f %.3f\n", T_[0], T_[1], T_[2], W_[0], W_[1], W_[2]);
    W_[0] = W_[1] = W_[2] = 0;
    T_[0] = T_[1] = T_[2] = 0;
    return zaplacone;
}

void NowaZaplata::dopiszZaplate(const KluczDokumentu& klucz, const Zaplata& zaplata)
{
    // The current year's table by its bare name, another year's by its path under the data root;
    // the table layer gives the row the year of the table opened.
    const int rok = klucz.rokLubBiezacy();
    auto zaplaty = OtworzZbior(rok == RokKsiegowy() ? std::string("ZaplatK")
                                                    : KatalogKorzenia() + "\\" + std::to_string(rok) + "\\ZaplatK");
    dopiszZaplate(zaplaty, klucz, zaplata);
    zaplaty.ZamknijZbior();
}

void NowaZaplata::dopiszZaplate(ObszarRoboczy& zaplaty, const KluczDokumentu& klucz, const Zaplata& zaplata)
{
    zaplaty.RecAppend();
    zaplaty.ustaw(NAZWA_SKR, klucz.nazwaSkr);
    zaplaty.ustaw(NUMER_DOK, klucz.numerDok);
    zaplaty.ustaw(DATA_DOK, klucz.dataDok);
    zaplaty.ustaw(DATA, zaplata.data);
    zaplaty.ustaw(KWOTA, zaplata.kwota);
    zaplaty.ustaw(FORMA_P, zaplata.forma);
    zaplaty.ustaw(UWAGI, zaplata.uwagi);
    zaplaty.ustaw(WALUTA, zaplata.waluta);
    zaplaty.ustaw(KURS, zaplata.kurs);
    zaplaty.ustaw(TABELA, zaplata.tabela);
    zaplaty.ustaw(TABELA_D, zaplata.tabelaData);
    zaplaty.RecUnlock();
}

const OpisKlasy* NOWAZAPLATA()
{
    static const OpisKlasy opis{"NowaZaplata", nullptr, [] { return std::make_shared<NowaZaplata>(); }};
    return &opis;
}
