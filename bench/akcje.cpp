#include "akcje.h"

#include <optional>
#include <stdexcept>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/klucz_dokumentu.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"
#include "host/windows/okno.h"
#include "host/windows/plan.h"
#include "interest/odsetki.h"
#include "interest/plan_odsetek.h"
#include "interest/wezwanie.h"
#include "payments/nowa_zaplata.h"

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
    const int rok = RokKsiegowy();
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
    const int rok = RokKsiegowy();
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
    UstawOdpowiadacza([](char, const std::string& tekst) { return tekst.find("nową zapłatę") != std::string::npos; });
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
    const int rok = RokKsiegowy();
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

std::vector<Akcja> Akcje()
{
    return {
        {"enumerate 200,000 documents, ask each whether it is settled", 2, [] { pytajOKazdy({}); }},
        // The same walk reading only what the question reads, as a long walk over few fields may.
        {"the same, reading only the settlement fields", 2, [] { pytajOKazdy(FunkcjeRozliczenia::polaNaRekordzie()); }},
        {"receivables schedule rows", 2, terminarz},
        {"one full settlement, committed", 0.1, rozliczJeden, wybierzDokument, cofnijRozliczenie},
        {"open the payment window and save a payment", 0.25, zaplacWOknie, wybierzDokumentPrzelewem, cofnijRozliczenie},
        {"open a list of 20,000 journal rows", 0.25, otworzListe, {}, zamknijListe},
        {"jump to the end of that list", 0.25, naKoniecListy, otworzListe, zamknijListe},
        {"re-sort that list", 0.25, przesortujListe, otworzListe, zamknijListe},
        {"recalculate and store the interest of 10,000 receivables", 6, [] { naliczOdsetki(Dzisiaj()); },
         [] { naliczOdsetki(Dzisiaj() - 30); }, usunOdsetki},
        {"open the interest overview, which stores the interest of 10,000 receivables", 6, otworzPrzegladOdsetek,
         [] { naliczOdsetki(Dzisiaj() - 30); }, usunOdsetki},
        {"interest note of one contractor", 0.25, notaKontrahenta, wybierzDokument},
        {"payment reminder of one contractor", 0.25, wezwanieKontrahenta, wybierzDokument},
    };
}
