#include "akcje.h"

#include "akcje_banku.h"

#include <unistd.h>

#include <fstream>
#include <optional>
#include <stdexcept>

#include "bank/pole_konta_bankowego.h"
#include "cash/edycja_kasy.h"
#include "cash/plan_kasy.h"
#include "cash/saldo_kasy.h"
#include "compensation/dopasowanie_kompensaty.h"
#include "compensation/ksiegowanie_kompensaty.h"
#include "compensation/numeracja_kompensat.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/klucz_dokumentu.h"
#include "host/registers/pola_rejestrow.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/liczba.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"
#include "host/windows/dialogi_plikow.h"
#include "host/windows/okno.h"
#include "host/windows/plan.h"
#include "host/windows/pola.h"
#include "interest/odsetki.h"
#include "interest/plan_odsetek.h"
#include "interest/wezwanie.h"
#include "payment_lists/historia_rozliczenia.h"
#include "payment_lists/zestawienie_zaplat.h"
#include "payment_lists/zestawienie_zaplat_dla_dokumentow.h"
#include "payment_lists/zestawienie_zaplat_klienta.h"
#include "payments/nowa_zaplata.h"
#include "settlements/plan_rozliczenia_kontrahentow.h"
#include "settlements/potwierdzenie_salda.h"
#include "settlements/terminarz_naleznosci.h"
#include "settlements/terminarz_zobowiazan.h"
#include "settlements/zestawienie_naleznosci.h"
#include "settlements/zestawienie_rozrachunkow.h"
#include "settlements/zestawienie_zobowiazan.h"
#include "transfer_export/eksport_przelewow.h"
#include "transfer_export/eksport_zaplat.h"
#include "transfer_export/okno_eksportu_przelewow.h"
#include "transfer_export/okno_eksportu_zaplat.h"

#include <QTimer>
#include <filesystem>

namespace {

// Keeps the compiler from dropping work whose result nobody reads.
volatile long long wynik = 0;

void pytajOKazdy(std::vector<int> pola)
{
    EnumeratorRekordow e("DZIENNIK");
    e.TylkoPola = std::move(pola);
    e.Otworz();
    long long nierozliczonych = 0;
    while (e.Nastepny())
        nierozliczonych += FunkcjeRozliczenia::nieRozliczony(e.obszar());
    e.Zamknij();
    wynik = nierozliczonych;
}

void terminarz()
{
    wynik = static_cast<long long>(FunkcjeRozliczenia::przygotujTerminarzNaleznosciWPamieci().size());
}

// The full settlement pays an unpaid receivable of the last year; the run after it deletes that
// payment again and brings the document back, untimed.
std::optional<KluczDokumentu> klucz;

void wybierzDokument()
{
    const Rok rok = BiezacyRokKsiegowy();
    auto q = XQL("FROM DZIENNIK WHERE ROK={1} AND ROZL_TYP={2} AND WARTOSC_Z={3}", {rok, 1, 0});
    if (!q.XqlNext())
        throw std::runtime_error("W dużej firmie nie ma nieopłaconej należności");
    klucz = KluczDokumentu{q[NAZWA_SKR], q[NUMER_DOK], q[DATA], rok};
}

void rozliczJeden()
{
    if (!NowaZaplata::rozlicz(*klucz))
        throw std::runtime_error("Pełne rozliczenie niczego nie zapisało");
}

// An unpaid receivable of the last year to be paid by transfer.
void wybierzDokumentPrzelewem()
{
    const Rok rok = BiezacyRokKsiegowy();
    auto q = XQL("FROM DZIENNIK WHERE ROK={1} AND ROZL_TYP={2} AND WARTOSC_Z={3} AND FORMA_P={4}",
                 {rok, 1, 0, std::string("przelew 14 dni")});
    if (!q.XqlNext())
        throw std::runtime_error("W dużej firmie nie ma nieopłaconej należności płatnej przelewem");
    klucz = KluczDokumentu{q[NAZWA_SKR], q[NUMER_DOK], q[DATA], rok};
}

// The payment window on such a document: opened, the proposed remainder saved as it stands, the
// save question answered yes and any follow-up declined.
void zaplacWOknie()
{
    UstawOdpowiadacza(
        [](RodzajDialogu, const std::string& tekst) { return tekst.find("nową zapłatę") != std::string::npos; });
    auto okno = NowaZaplata::nowy(klucz->nazwaSkr, klucz->numerDok, klucz->dataDok, klucz->rok);
    okno->zapiszZmiany();
    const bool zamkniete = !okno->otwarte();
    okno->destroy();
    UstawOdpowiadacza(nullptr);
    StableEvents();
    if (!zamkniete)
        throw std::runtime_error("Okno zapłaty nie zapisało zapłaty");
}

void cofnijRozliczenie()
{
    Transakcja t;
    auto q = XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                 {klucz->rok, klucz->nazwaSkr, klucz->numerDok, klucz->dataDok});
    while (q.XqlNext())
        q.UsunRekord();
    q.ZamknijZbior();
    FunkcjeRozliczenia::aktualizujZaplacono(*klucz);
    t.zatwierdz();
}

// The interest overview of the last year: every receivable of the year recalculated as of today
// and stored. Before each run the periods are stored as of a month earlier, as the last opening
// left them, so that the run replaces those of every document still open then; afterwards they
// are all deleted again.
void naliczOdsetki(const Data& naDzien)
{
    const Rok rok = BiezacyRokKsiegowy();
    std::vector<KluczDokumentu> naleznosci;
    for (auto q = XQL("FROM DZIENNIK WHERE ROK={1} AND ROZL_TYP={2}", {rok, 1}); q.XqlNext();)
        naleznosci.push_back({q[NAZWA_SKR], q[NUMER_DOK], q[DATA], rok});
    Odsetki::naliczIZapisz(rok, naleznosci, naDzien);
    wynik = static_cast<long long>(naleznosci.size());
}

void usunOdsetki()
{
    Transakcja t;
    for (auto q = XQL("FROM ODSETKI WHERE ROK={1}", {RokKsiegowy()}); q.XqlNext();)
        q.UsunRekord();
    t.zatwierdz();
}

// A compensation of 1,000 documents: a contractor of its own gets 500 open receivables and 500
// open payables over the last two years, untimed; the action loads its lists, matches them and
// posts the whole; the run after it removes the contractor's rows, payments and compensation.
const std::string KontrahentKompensaty = "KOMPENSATA 1000";
int numerKompensaty = 0;

void dopiszDokumentyKompensaty()
{
    Transakcja t;
    const int rok = RokKsiegowy();
    for (int r : {rok - 1, rok}) {
        auto d = ObszarRoboczy::otworz("DZIENNIK", Rok(r));
        for (int i = 0; i < 500; ++i) {
            const Liczba kwota = Liczba::zMantysy(10000 + 37 * i, 2);
            d.RecAppend();
            d.ustaw(NAZWA_SKR, KontrahentKompensaty);
            d.ustaw(NUMER_DOK, "K/" + std::to_string(r) + "/" + std::to_string(i));
            d.ustaw(DATA, Data::zDnia(r, 1 + i % 12, 1 + i % 28));
            d.ustaw(TERMIN_P, Data::zDnia(r, 1 + i % 12, 1 + i % 28) + 14);
            d.ustaw(ROZL_TYP, i % 2 == 0 ? 1 : 2);
            d.ustaw(BRUTTO, kwota);
            d.ustaw(WARTOSC_R, kwota);
            d.RecUnlock();
        }
    }
    t.zatwierdz();
}

void kompensata1000()
{
    DokumentKompensaty d;
    d.numer = numerKompensaty = kolejnyWolny();
    d.data = Dzisiaj();
    d.nazwaSkr = KontrahentKompensaty;
    d.listy = wczytajOtwarteDokumenty(KontrahentKompensaty);
    if (d.listy.naleznosci.size() + d.listy.zobowiazania.size() != 1000)
        throw std::runtime_error("Kompensata nie ma 1000 dokumentów");
    dopasujKompensate(d.listy);
    const auto wynik = zaksiegujKompensate(d);
    if (!wynik.zaksiegowana())
        throw std::runtime_error(wynik.komunikat);
}

void usunDokumentyKompensaty()
{
    Transakcja t;
    const int rok = RokKsiegowy();
    for (int r : {rok - 1, rok})
        for (const char* tabela : {"DZIENNIK", "ZAPLATK"}) {
            auto q = ObszarRoboczy::zapytanie(std::string("FROM ") + tabela + " WHERE NAZWA_SKR={1}",
                                              {KontrahentKompensaty}, Rok(r));
            while (q.XqlNext())
                q.UsunRekord();
            q.ZamknijZbior();
        }
    if (numerKompensaty)
        usunKompensate(numerKompensaty);
    t.zatwierdz();
}

// The interest overview as the user opens it: the list, its pane, and the interest of every
// receivable of the year stored as of today.
void otworzPrzegladOdsetek()
{
    auto plan = PlanOdsetek::nowy(nullptr);
    if (!plan)
        throw std::runtime_error("Przegląd odsetek się nie otworzył");
    StableEvents();
    plan->destroy();
    StableEvents();
}

// The interest note and the payment reminder of the contractor of an unpaid receivable, each
// window opened and closed.
void notaKontrahenta()
{
    auto nota = Odsetki::nowy(klucz->nazwaSkr);
    if (!nota)
        throw std::runtime_error("Nota odsetkowa się nie otworzyła");
    StableEvents();
    nota->destroy();
    StableEvents();
}

void wezwanieKontrahenta()
{
    auto wezwanie = Wezwanie::nowy(klucz->nazwaSkr);
    if (!wezwanie)
        throw std::runtime_error("Wezwanie do zapłaty się nie otworzyło");
    StableEvents();
    wezwanie->destroy();
    StableEvents();
}

}   // namespace

// A list window over the 20,000 journal rows of the last year, as a user opens it, goes to its
// end and re-sorts it by another column.
std::shared_ptr<Plan> lista;

void otworzListe()
{
    lista = std::make_shared<Plan>();
    lista->Init(nullptr, {795, 500}, "Dziennik");
    auto& p = lista->utworzPrzegladarke({5, 40}, OtworzZbior("DZIENNIK"));
    p.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[NUMER_DOK]); }, 20, "Numer", Typ::Tekst, 3);
    p.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[DATA]); }, 10, "Data", Typ::Data, 4);
    p.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[NAZWA_SKR]); }, 20, "Kontrahent", Typ::Tekst, 2);
    p.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[BRUTTO]); }, 14, "Brutto", Typ::Liczba, 6);
    p.create();
    lista->show();
    StableEvents();
}

void zamknijListe()
{
    if (lista)
        lista->destroy();
    lista.reset();
    StableEvents();
}

void naKoniecListy()
{
    lista->Przegladarka->skoczNaKoniec();
    StableEvents();
}

void przesortujListe()
{
    lista->Przegladarka->sortujWedlug(2);
    StableEvents();
}

// The cash register over the 20,000 cash documents of the last year, opened as a user opens it:
// the balance run over the whole register included.
std::shared_ptr<PlanKasy> kasa;

void otworzKase()
{
    kasa = PlanKasy::nowy(nullptr);
    StableEvents();
}

void zamknijKase()
{
    if (kasa)
        kasa->destroy();
    kasa.reset();
    StableEvents();
}

// A new receipt of today, the register's last day, saved from the list: the number tested in
// the write's transaction, the record appended, the balance rerun from it to the end and the
// list read again. The print question is answered no. Undone untimed.
std::shared_ptr<EdycjaKasy> edytorKasy;

void przygotujDokumentKasowy()
{
    otworzKase();
    UstawOdpowiadacza([](RodzajDialogu, const std::string&) { return false; });
    kasa->nowy();
    for (auto& o : Okno::otwarte())
        if (auto e = std::dynamic_pointer_cast<EdycjaKasy>(o))
            edytorKasy = e;
    if (!edytorKasy)
        throw std::runtime_error("Nie otworzył się edytor dokumentu kasowego");
    edytorKasy->ustawKwote(Liczba(125));
    edytorKasy->ustawSymbol("KP");
    StableEvents();
}

void zapiszDokumentKasowy()
{
    edytorKasy->zapisz();
    if (!edytorKasy->zapisany())
        throw std::runtime_error("Dokument kasowy nie został zapisany");
    StableEvents();
}

void cofnijDokumentKasowy()
{
    const std::int64_t rekord = edytorKasy->Rekord;
    edytorKasy.reset();
    UstawOdpowiadacza(nullptr);
    zamknijKase();
    Transakcja t;
    auto k = OtworzZbior("KASA");
    if (k.idzDo(rekord)) {
        const auto miejsce = DokumentKasowy::czytaj(k).miejsce();
        k.ForceRecLock();
        k.UsunRekord();
        k.ZamknijZbior();
        PrzeliczSaldaKasy(miejsce);
    }
    t.zatwierdz();
}

// Every balance wrong, so that the run writes all 20,000; put right by the run itself.
void zepsujSalda()
{
    Transakcja t;
    std::vector<std::int64_t> rekordy;
    for (auto k = OtworzZbior("KASA"); k; k.pomin())
        rekordy.push_back(k.rekord());
    auto k = OtworzZbior("KASA");
    k.ForceFileLock();
    for (const auto r : rekordy)
        k.zapiszPole(r, SALDO, Liczba());
    k.odblokujTabele();
    k.ZamknijZbior();
    t.zatwierdz();
}

// The payment lists as a user opens them: the documents with payments and all payments, each
// then re-sorted, filtered and stepped a row down; one contractor's history and payment statement.
std::shared_ptr<ZestawienieZaplatDlaDokumentow> dokumenty;
std::shared_ptr<ZestawienieZaplat> zaplaty;

void otworzDokumenty()
{
    dokumenty = ZestawienieZaplatDlaDokumentow::nowy(nullptr);
    StableEvents();
    wynik = static_cast<long long>(dokumenty->Przegladarka->liczbaWierszy());
}

void zamknijDokumenty()
{
    if (dokumenty)
        dokumenty->destroy();
    dokumenty.reset();
    StableEvents();
}

void otworzZaplaty()
{
    zaplaty = ZestawienieZaplat::nowy(nullptr);
    StableEvents();
    wynik = static_cast<long long>(zaplaty->Przegladarka->liczbaWierszy());
}

void zamknijZaplaty()
{
    if (zaplaty)
        zaplaty->destroy();
    zaplaty.reset();
    StableEvents();
}

void nastepnyDokument()
{
    auto& p = *dokumenty->Przegladarka;
    p.ustawWiersz(p.biezacyWiersz() + 1);
    StableEvents();
}

// Payables of one contractor, ticked in the dialog's first and second rows.
void filtrujDokumenty()
{
    auto z = dokumenty->filtr.Zaznacznik;
    auto f = dokumenty->filtr.Filtr;
    z[0] = true;
    f[0] = Wartosc(Liczba(2));
    dokumenty->aktualizujFiltr(z, f);
    StableEvents();
}

void filtrujZaplaty()
{
    auto z = zaplaty->filtr.Zaznacznik;
    auto f = zaplaty->filtr.Filtr;
    z[4] = true;
    f[4] = Wartosc(Data::zDnia(RokKsiegowy(), 6, 1));
    zaplaty->aktualizujFiltr(z, f);
    StableEvents();
}

// The contractor of the firm's first payable of the last year.
std::string kontrahent;

void wybierzKontrahenta()
{
    auto q = XQL("FROM DZIENNIK WHERE ROK={1} AND ROZL_TYP={2}", {RokKsiegowy(), 2});
    if (!q.XqlNext())
        throw std::runtime_error("W dużej firmie nie ma zobowiązań");
    kontrahent = q[NAZWA_SKR];
}

void historia()
{
    auto okno = HistoriaRozliczenia::nowy(kontrahent);
    StableEvents();
    okno->destroy();
    StableEvents();
}

void zestawienieKlienta()
{
    auto okno = ZestawienieZaplatKlienta::nowy(kontrahent);
    StableEvents();
    okno->destroy();
    StableEvents();
}

// The settlement windows over all ten years, opened as a user opens them; closed untimed.
std::shared_ptr<Okno> oknoRozrachunkow;

void zamknijOknoRozrachunkow()
{
    if (oknoRozrachunkow)
        oknoRozrachunkow->destroy();
    oknoRozrachunkow.reset();
    for (auto& o : Okno::otwarte())
        o->destroy();
    StableEvents();
}

template <class T>
void otworzOkno()
{
    oknoRozrachunkow = T::nowy();
    if (!oknoRozrachunkow)
        throw std::runtime_error("Okno rozrachunków nie otworzyło się");
    StableEvents();
}

// The contractor hub as the user opens it, untimed; then the next contractor marked, with the
// pane of its settled documents rebuilt and painted.
void otworzCentrum()
{
    oknoRozrachunkow = PlanRozliczeniaKontrahentow::nowy();
    if (!oknoRozrachunkow)
        throw std::runtime_error("Rozrachunki z kontrahentami nie otworzyły się");
    StableEvents();
}

void nastepnyKontrahent()
{
    auto& p = *std::static_pointer_cast<PlanRozliczeniaKontrahentow>(oknoRozrachunkow)->Przegladarka;
    p.ustawWiersz(p.biezacyWiersz() + 1);
    StableEvents();
}

void zestawienieRozrachunkow()
{
    auto z = ZestawienieRozrachunkow::nowy();
    oknoRozrachunkow = z;
    z->przygotuj(std::nullopt, std::nullopt);
    StableEvents();
}

// A balance confirmation of a contractor of the last year as of its last day.
std::string kontrahentSalda;

void wybierzKontrahentaSalda()
{
    auto q = XQL("FROM DZIENNIK WHERE ROK={1} AND ROZL_TYP={2}", {RokKsiegowy(), 1});
    if (!q.XqlNext())
        throw std::runtime_error("W dużej firmie nie ma należności");
    kontrahentSalda = q[NAZWA_SKR];
    q.ZamknijZbior();
    auto p = PotwierdzenieSalda::nowy();
    p->oData->ustawDana(Dzisiaj());
    oknoRozrachunkow = p;
    StableEvents();
}

void potwierdzenieSalda()
{
    auto p = std::static_pointer_cast<PotwierdzenieSalda>(oknoRozrachunkow);
    p->oKontrahent->ustawDana(kontrahentSalda);
    if (p->pozycje().empty())
        throw std::runtime_error("Potwierdzenie salda nie ma wierszy");
}

// Settle-all of every open receivable in the receivables schedule, refill included. The payments
// it appends, those after each year's last record before the run, are deleted afterwards with
// the paid amounts brought back, untimed.
std::shared_ptr<TerminarzNaleznosci> terminarzDoRozliczenia;
std::vector<std::pair<int, std::int64_t>> ostatniePlatnosci;

void przygotujRozliczenieWszystkich()
{
    ostatniePlatnosci.clear();
    for (int rok : Magazyn::biezacy().lata()) {
        auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(rok));
        z.ustawPorzadek(0);
        ostatniePlatnosci.emplace_back(rok, z.idzNaKoniec() ? z.rekord() : 0);
    }
    terminarzDoRozliczenia = TerminarzNaleznosci::nowy();
    StableEvents();
}

void rozliczWszystkie()
{
    UstawOdpowiadacza([](RodzajDialogu, const std::string&) { return true; });
    terminarzDoRozliczenia->rozlicz();
    UstawOdpowiadacza(nullptr);
    if (terminarzDoRozliczenia->Przegladarka->liczbaWierszy() > 1000)
        throw std::runtime_error("Rozliczenie wszystkich zostawiło należności");
}

void cofnijRozliczenieWszystkich()
{
    if (terminarzDoRozliczenia)
        terminarzDoRozliczenia->destroy();
    terminarzDoRozliczenia.reset();
    StableEvents();
    Transakcja t;
    for (const auto& [rok, ostatni] : ostatniePlatnosci) {
        std::vector<KluczDokumentu> klucze;
        auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(rok));
        z.ustawPorzadek(0);
        std::vector<std::int64_t> nowe;
        for (bool jest = ostatni ? z.idzDo(ostatni) && z.pomin() : z.idzNaPoczatek(); jest; jest = z.pomin())
            nowe.push_back(z.rekord());
        for (const auto r : nowe)
            if (z.idzDo(r)) {
                klucze.push_back({z[NAZWA_SKR], z[NUMER_DOK], z[DATA_DOK], Rok(rok)});
                z.UsunRekord();
            }
        z.ZamknijZbior();
        FunkcjeRozliczenia::aktualizujZaplacono(klucze);
    }
    t.zatwierdz();
}

// The transfer exports of 10,000 transfers. The documents list's table holds the open payables
// of all ten years, marked one by one, as the list's button offers them; the dialog is accepted
// as it opens, with the firm's account, and the file written to a temporary directory. The
// stored orders are 10,000 rows of PRZELEWY, every one exported.
ObszarRoboczy listaZaplat;
const std::string PlikPrzelewow = PlikRoboczy("przelewy.txt").string();

void przygotujListeZaplat()
{
    listaZaplat = ObszarRoboczy::tymczasowa("ZZAPLAT");
    for (const int rok : Magazyn::biezacy().lata()) {
        auto d = ObszarRoboczy::otworz("DZIENNIK", Rok(rok));
        d.ustawFiltr("ROZL_TYP = 2 .AND. FunkcjeRozliczenia():nierozliczony()");
        listaZaplat.dopiszZ(d);
    }
    std::filesystem::remove(PlikPrzelewow);
}

// Accepts the export's dialog as soon as it opens: looked for again until it is there.
template <class Dialog>
void przyjmijGdyOtworzy(std::function<void(Dialog&)> przygotuj)
{
    QTimer::singleShot(1, [przygotuj] {
        for (auto& o : Okno::otwarte())
            if (auto d = std::dynamic_pointer_cast<Dialog>(o); d && !d->zamkniete()) {
                przygotuj(*d);
                d->ok();
                // Refused: closed as a cancel, and the action then finds no file.
                if (!d->zamkniete())
                    d->destroy();
                return;
            }
        przyjmijGdyOtworzy(przygotuj);
    });
}

template <class Dialog>
void przyjmijDialog(std::function<void(Dialog&)> przygotuj)
{
    przyjmijGdyOtworzy(std::move(przygotuj));
    WybierzPlikWNastepnymOknie(PlikPrzelewow);
}

void sprawdzPlik(std::size_t wierszy)
{
    std::size_t n = 0;
    std::string linia;
    for (std::ifstream f(PlikPrzelewow, std::ios::binary); std::getline(f, linia);)
        ++n;
    if (n != wierszy)
        throw std::runtime_error("Plik przelewów ma " + std::to_string(n) + " wierszy zamiast "
                                 + std::to_string(wierszy));
    std::filesystem::remove(PlikPrzelewow);
}

void eksportujZaplaty()
{
    UstawOdpowiadacza([](RodzajDialogu, const std::string&) { return true; });
    EksportZaplat e;
    // The user marks the payables to pay; an overpaid one would be refused.
    for (bool jest = listaZaplat.idzNaPoczatek(); jest; jest = listaZaplat.pomin())
        if (FunkcjeRozliczenia::doZaplaty(listaZaplat).znak() > 0)
            e.dodajWiersz(listaZaplat);
    const std::size_t n = e.wiersze().size();
    przyjmijDialog<OknoEksportuZaplat>(
        [](OknoEksportuZaplat& d) { d.poleKonta().ustawDana("12 3456 7890 1234 5678 9012 3456"); });
    e.eksport(listaZaplat);
    UstawOdpowiadacza(nullptr);
    StableEvents();
    sprawdzPlik(n);
}

void zamknijListeZaplat()
{
    listaZaplat = ObszarRoboczy();
}

void dopiszPolecenia()
{
    Transakcja t;
    auto p = OtworzZbior("PRZELEWY");
    for (int i = 0; i < 10000; ++i) {
        p.RecAppend();
        p.ustaw(DATA, Dzisiaj());
        p.ustaw(KWOTA, Liczba::zMantysy(10000 + i, 2));
        p.ustaw(TYTULEM, "Zapłata za fakturę FV " + std::to_string(i) + "/2025");
        p.ustaw(NAZWA, "Odbiorca " + std::to_string(i % 500) + ", ul. Długa 1, 00-950 Warszawa");
        p.ustaw(KONTO, "98 7654 3210 9876 5432 1098 7654");
        p.ustaw(NAZWAZL, "Firma, ul. Krótka 2, 30-001 Kraków");
        p.ustaw(NRRACH, "12 3456 7890 1234 5678 9012 3456");
        p.RecUnlock();
    }
    t.zatwierdz();
    std::filesystem::remove(PlikPrzelewow);
}

void eksportujPolecenia()
{
    UstawOdpowiadacza([](RodzajDialogu, const std::string&) { return true; });
    EksportPrzelewow e;
    auto p = OtworzZbior("PRZELEWY");
    przyjmijDialog<OknoEksportuPrzelewow>([](OknoEksportuPrzelewow&) {});
    e.eksport(p);
    UstawOdpowiadacza(nullptr);
    StableEvents();
    sprawdzPlik(10000);
}

void usunPolecenia()
{
    Transakcja t;
    auto p = OtworzZbior("PRZELEWY");
    for (bool jest = p.idzNaPoczatek(); jest; jest = p.idzNaPoczatek())
        p.UsunRekord();
    t.zatwierdz();
}

std::filesystem::path PlikRoboczy(const std::string& nazwa)
{
    return std::filesystem::temp_directory_path() / ("roz-bench-" + std::to_string(::getpid()) + "-" + nazwa);
}

std::vector<Akcja> Akcje()
{
    std::vector<Akcja> akcje = {
        {"enumerate 200,000 documents, ask each whether it is settled", 2, [] { pytajOKazdy({}); }},
        // The same walk reading only what the question reads, as a long walk over few fields may.
        {"the same, reading only the settlement fields", 2, [] { pytajOKazdy(FunkcjeRozliczenia::polaNaRekordzie()); }},
        {"receivables schedule rows", 2, terminarz},
        {"one full settlement, committed", 0.1, rozliczJeden, wybierzDokument, cofnijRozliczenie},
        {"open the payment window and save a payment", 0.25, zaplacWOknie, wybierzDokumentPrzelewem, cofnijRozliczenie},
        {"load, match and post a compensation of 1,000 documents", 2, kompensata1000, dopiszDokumentyKompensaty,
         usunDokumentyKompensaty},
        {"open a list of 20,000 journal rows", 0.25, otworzListe, {}, zamknijListe},
        {"jump to the end of that list", 0.25, naKoniecListy, otworzListe, zamknijListe},
        {"re-sort that list", 0.25, przesortujListe, otworzListe, zamknijListe},
        {"recalculate and store the interest of 10,000 receivables", 6, [] { naliczOdsetki(Dzisiaj()); },
         [] { naliczOdsetki(Dzisiaj() - 30); }, usunOdsetki},
        {"open the cash register of 20,000 documents, balance run included", 1.5, otworzKase, {}, zamknijKase},
        {"save a cash document at the end of that register", 0.25, zapiszDokumentKasowy, przygotujDokumentKasowy,
         cofnijDokumentKasowy},
        // Not a user's action: the balance run when every balance changed, for comparison.
        {"the balance run rewriting all 20,000 cash balances", 1.5, [] { PrzeliczSaldaKasy(); }, zepsujSalda},
        {"open the documents-with-payments list (200,000 rows)", 4, otworzDokumenty, {}, zamknijDokumenty},
        {"re-sort the documents list by number", 1.5,
         [] {
             dokumenty->Przegladarka->sortujWedlug(3);
             StableEvents();
         },
         otworzDokumenty, zamknijDokumenty},
        {"filter the documents list", 1.5, filtrujDokumenty, otworzDokumenty, zamknijDokumenty},
        {"next row of the documents list with its payments", 0.05, nastepnyDokument, otworzDokumenty, zamknijDokumenty},
        {"open the all-payments list (300,000 rows)", 4, otworzZaplaty, {}, zamknijZaplaty},
        {"re-sort the all-payments list by contractor", 1.5,
         [] {
             zaplaty->Przegladarka->sortujWedlug(3);
             StableEvents();
         },
         otworzZaplaty, zamknijZaplaty},
        {"filter the all-payments list", 1.5, filtrujZaplaty, otworzZaplaty, zamknijZaplaty},
        {"one contractor's settlement history over ten years", 0.25, historia, wybierzKontrahenta},
        {"one contractor's payment statement over ten years", 0.25, zestawienieKlienta, wybierzKontrahenta},
        {"open the interest overview, which stores the interest of 10,000 receivables", 6, otworzPrzegladOdsetek,
         [] { naliczOdsetki(Dzisiaj() - 30); }, usunOdsetki},
        {"interest note of one contractor", 0.25, notaKontrahenta, wybierzDokument},
        {"payment reminder of one contractor", 0.25, wezwanieKontrahenta, wybierzDokument},
        {"open the receivables schedule over all years",
         3,
         otworzOkno<TerminarzNaleznosci>,
         {},
         zamknijOknoRozrachunkow},
        {"open the payables schedule over all years", 3, otworzOkno<TerminarzZobowiazan>, {}, zamknijOknoRozrachunkow},
        {"open the statement of receivables", 3, otworzOkno<ZestawienieNaleznosci>, {}, zamknijOknoRozrachunkow},
        {"open the statement of payables", 3, otworzOkno<ZestawienieZobowiazan>, {}, zamknijOknoRozrachunkow},
        {"build the statement of settlements over all years", 3, zestawienieRozrachunkow, {}, zamknijOknoRozrachunkow},
        {"a contractor's balance confirmation as of the last day", 0.25, potwierdzenieSalda, wybierzKontrahentaSalda,
         zamknijOknoRozrachunkow},
        {"mark another contractor in the contractor hub", 0.1, nastepnyKontrahent, otworzCentrum,
         zamknijOknoRozrachunkow},
        {"settle all 10,000 open receivables from the schedule, refill included", 8, rozliczWszystkie,
         przygotujRozliczenieWszystkich, cofnijRozliczenieWszystkich},
        {"export the open payables of ten years (10,000) to a transfer file", 2, eksportujZaplaty, przygotujListeZaplat,
         zamknijListeZaplat},
        {"export 10,000 stored transfer orders to a transfer file", 2, eksportujPolecenia, dopiszPolecenia,
         usunPolecenia},
    };
    for (auto& a : AkcjeBanku())
        akcje.push_back(std::move(a));
    return akcje;
}
