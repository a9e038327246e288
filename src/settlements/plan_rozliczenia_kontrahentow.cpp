/*
 * Shows the contractor register above a pane of the marked contractor's documents and starts other
 * windows for whichever row is marked. The buttons call the window's methods, which read the
 * marked contractor or document afresh, open a window and hook a refresh to its closing. That
 * refresh rebuilds the pane and finds the same document again by its key fields. Callbacks that
 * may run after the hub has gone hold it weakly and check that it is still open. Both init and
 * uloz take the pane's height from wysokoscPanelu, so the opening and the resized layout agree.
 */
#include "settlements/plan_rozliczenia_kontrahentow.h"

#include <algorithm>

#include "common/okno_dat_odsetek.h"
#include "common/pozycja_w_porzadku.h"
#include "compensation/edycja_kompensaty.h"
#include "host/ledger/blok_pola.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/registers/edycja_dziennika.h"
#include "host/registers/opcje.h"
#include "host/registers/wizytowka_klienta.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/okno_szukania.h"
#include "interest/odsetki.h"
#include "interest/wezwanie.h"
#include "payment_lists/historia_rozliczenia.h"
#include "payment_lists/przegladarka_rozrachunkow_kontrahenta.h"
#include "payment_lists/zestawienie_zaplat_klienta.h"
#include "payments/nowa_zaplata.h"
#include "settlements/potwierdzenie_salda.h"

namespace {

// The pane, its browser with the strip of its check box, takes this share of the room above the
// buttons and the contractor list the rest, so that both grow with the window; never less than
// a few rows.
constexpr int UdzialPanelu = 45;   // percent
// In pixels; it takes over from the percentage when the room is under 267.
constexpr int NajnizszyPanel = 120;

// A room of 400 gives the pane 180; a room of 200 would give 90, so the pane gets 120.
int wysokoscPanelu(int miejsce)
{
    return std::max(NajnizszyPanel, miejsce * UdzialPanelu / 100);
}

struct KolumnaKontrahenta {
    const PoleC* pole;
    int szerokosc;
    const char* naglowek;
    int porzadek;
};

// The "\r" breaks a heading into two lines, which is why the list is given two heading lines in
// init. The last number goes to addColumn as the column's order; several columns have 0.
const KolumnaKontrahenta KolumnyKontrahentow[] = {
    {&NAZWA_SKR, 25, "Nazwa\rskrócona", 1}, {&ADRES, 30, "Adres", 0},  {&KOD, 9, "Kod\rpocztowy", 0},
    {&MIASTO, 25, "Miejscowość", 4},        {&NIP_KOD, 2, "Kod", 0},   {&NIP, 13, "NIP", 5},
    {&TELEFON, 40, "Telefon", 0},           {&EMAIL, 20, "E-mail", 0},
};

}   // namespace

// Two steps, because init may fail and because the hub's callbacks use shared_from_this, which
// needs an object already owned by a shared_ptr.
std::shared_ptr<PlanRozliczeniaKontrahentow> PlanRozliczeniaKontrahentow::nowy(Okno* rodzic)
{
    auto plan = std::make_shared<PlanRozliczeniaKontrahentow>();
    if (!plan->init(rodzic))
        return nullptr;
    return plan;
}

// Defined here, where the pane's class is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
PlanRozliczeniaKontrahentow::~PlanRozliczeniaKontrahentow() = default;

bool PlanRozliczeniaKontrahentow::init(Okno* rodzic)
{
    if (!Init(rodzic, {785, 500}, "Rozrachunki z kontrahentami", 0, 144))
        return false;

    // An action is a pointer to a method without parameters. A null one marks a button handled by
    // its caption in the handler below.
    struct PrzyciskHubu {
        const char* podpis;
        int ikona;
        const char* pomoc;
        Klawisz klawisz;
        void (PlanRozliczeniaKontrahentow::*akcja)();
    };
    using P = PlanRozliczeniaKontrahentow;
    static const PrzyciskHubu przyciski[] = {
        {"Zapłata", 21, "Wprowadź zapłatę za wybrany dokument.", Klawisz::F2, &P::zaplata},
        {"Wezwanie", 114, "Wezwanie do zapłaty dla wybranego kontrahenta.", Klawisz::F3, &P::wezwanie},
        {"Kompensata", 123, "Nowa kompensata należności i zobowiązań.", Klawisz::Brak, &P::kompensata},
        {"Saldo", 21, "Potwierdzenie salda wybranego kontrahenta.", Klawisz::Brak, &P::potwierdzenieSalda},
        {"Odsetki", 115, "Nota odsetkowa wybranego kontrahenta.", Klawisz::F4, nullptr},
        {"Historia", 1, "Historia rozliczeń wybranego kontrahenta.", Klawisz::F5, &P::historia},
        {"Zapłaty", 21, "Zestawienie zapłat wybranego kontrahenta.", Klawisz::F6, &P::zestawienieZaplatKlienta},
        {"Dokument", 131, "Pokaż dokument księgowy wybranego rozrachunku.", Klawisz::Brak,
         &P::wyszukajDokumentKsiegowy},
        {"Wizytówka", 111, "Pokaż dane wybranego kontrahenta.", Klawisz::Brak, nullptr},
        {"Wyszukaj", 5, "Znajdź kontrahenta.", Klawisz::F9, nullptr},
    };
    for (const auto& p : przyciski) {
        // A std::string, so that the comparisons in the handler compare text; two const char*
        // would compare addresses.
        const std::string podpis = p.podpis;
        auto akcja = p.akcja;
        // The method pointer and the caption are captured by value, since the handler runs long
        // after this loop has ended.
        auto& b = Ramka->dodaj(p.podpis, p.ikona, p.pomoc, [this, akcja, podpis] {
            if (akcja)
                return (this->*akcja)();
            // rozpocznij has parameters, though defaulted, so it does not fit the table's pointer
            // type and is called from here.
            if (podpis == "Odsetki")
                return rozpocznij();
            if (podpis == "Wizytówka") {
                if (const auto k = kontrahent())
                    odswiezPoZamknieciu(WizytowkaKlientaDuza::nowa(*k, this));
                return;
            }
            // Reached by whatever has neither a method nor a caption tested above, at present
            // "Wyszukaj". A new button with a null action needs its own branch before this, or it
            // opens the search.
            OknoSzukania::nowe(
                {"NAZWA_SKR", "NAZWA_PEL", "ADRES", "KOD", "MIASTO", "NIP", "TELEFON", "EMAIL", "OSOBA_FAKT"},
                {"Nazwa skrócona", "Nazwa pełna", "Adres", "Kod", "Miasto", "NIP", "Numer telefonu", "Adres E-mail",
                 "Osoba upoważniona do odbioru faktur"},
                *Przegladarka, this);
        });
        if (p.klawisz != Klawisz::Brak)
            b.skrotKlawiszowy(p.klawisz);
    }
    Ramka->rozmiesc(5);
    const int dol = Ramka->wysokosc() + 5;
    const Rozmiar r = drawingAreaCurrentSize();
    // The 10 is the margin left at the top of the window; uloz reckons the same room.
    const int panel = wysokoscPanelu(r.wysokosc - dol - 10);

    auto& lista = utworzPrzegladarke({5, dol + panel + 5}, OtworzZbior("KLIENT"));
    lista.Wiersze = 2;
    for (const auto& k : KolumnyKontrahentow)
        lista.addColumn(BLOKPOLA(lista.WorkSpace(), k.pole->nazwa), k.szerokosc, k.naglowek, Typ::Tekst, k.porzadek);
    lista.create();

    rozrachunki_ = std::make_unique<PrzegladarkaRozrachunkowKontrahenta>(drawingArea(), Pozycja{5, dol},
                                                                         Rozmiar{r.szerokosc - 10, panel});
    // Set before the pane is first filled at the end of init. With the option absent the pane
    // keeps to the current year.
    rozrachunki_->tylkoObecnyRok = !OdczytajOpcjeLogiczna("RozrachunkiZKontrahentamiWszystkieLata", false);
    // The one way the pane follows the list: init calls it once and setInputFocus calls it on each
    // return to the window. It needs both the list and rozrachunki_ to exist.
    aktualizujPrzegladarkeDodatkowa = [this] {
        const auto k = kontrahent();
        rozrachunki_->aktualizuj(k.value_or(""));
        // The browser empties its rows for no contractor but leaves its list as it was drawn:
        // with no contractor shown, the pane must show no documents either.
        if (!k)
            rozrachunki_->przegladarka().refreshAll();
    };
    utworzZakladke(rozrachunki_->przegladarka());
    uloz();
    show();
    aktualizujPrzegladarkeDodatkowa();
    return true;
}

// The pane starts just above the buttons and the list 5 above the pane. With a room of 400 the
// pane gets 180 and the list 215; the list is never made lower than 60.
void PlanRozliczeniaKontrahentow::uloz()
{
    const int dol = Ramka->wysokosc() + 5;
    const Rozmiar r = drawingAreaCurrentSize();
    const int miejsce = r.wysokosc - dol - 10;
    const int panel = wysokoscPanelu(miejsce);
    rozrachunki_->setPosAndSize({5, dol}, {r.szerokosc - 10, panel});
    Przegladarka->przesun({5, dol + panel + 5}, {r.szerokosc - 10, std::max(60, miejsce - panel - 5)});
}

// The buttons are laid out first, because uloz measures from their height. A resize that comes
// before init has made the pane stops there.
void PlanRozliczeniaKontrahentow::drawingAreaResize(Rozmiar /*stary*/, Rozmiar /*nowy*/)
{
    Ramka->rozmiescPonownie();
    if (rozrachunki_)
        uloz();
}

// Coming back to the window brings the pane into line with the marked contractor. The hook is
// tested because focus may arrive before init has set it.
void PlanRozliczeniaKontrahentow::setInputFocus()
{
    Plan::setInputFocus();
    if (aktualizujPrzegladarkeDodatkowa)
        aktualizujPrzegladarkeDodatkowa();
}

// Read from the list's current row at each call, so an action applies to the contractor marked at
// that moment. The name comes trimmed of its padding.
std::optional<std::string> PlanRozliczeniaKontrahentow::kontrahent()
{
    const auto& klienci = WorkSpace();
    if (klienci.eof())
        return std::nullopt;
    return Przytnij(klienci[NAZWA_SKR]);
}

// Takes the result of a window's nowy as it is: a null pointer, for a window that did not open, is
// passed over.
void PlanRozliczeniaKontrahentow::odswiezPoZamknieciu(const std::shared_ptr<Okno>& okno)
{
    if (!okno)
        return;
    // Weak, so that an open child window does not keep a closed hub alive. The bare this in the
    // callback is used only after lock() has succeeded, while h holds the object.
    std::weak_ptr<Okno> hub = shared_from_this();
    okno->naZamkniecie([this, hub] {
        if (auto h = hub.lock(); h && !h->zamkniete())
            odswiezPanel();
    });
}

// Remembers the marked document, rebuilds the pane, then looks the document up among the new rows.
void PlanRozliczeniaKontrahentow::odswiezPanel()
{
    auto& o = rozrachunki_->WorkSpace();
    struct Dokument {
        std::string nazwaSkr;
        std::string numerDok;
        Data data;
        Liczba rok;
    };
    // A copy of the values, not a reference to the row, because the rebuild replaces the rows it
    // would point to. It stays empty on the total row or an empty pane, and the method then goes
    // straight to the last row.
    std::optional<Dokument> byl;
    if (!o.eof() && !Przytnij(o[NAZWA_SKR]).empty())
        byl = Dokument{o[NAZWA_SKR], o[NUMER_DOK], o[DATA], o[ROK]};
    // Forced: the contractor is the same, its figures are not.
    rozrachunki_->aktualizuj(rozrachunki_->obecnyKontrahent(), true);
    auto& lista = rozrachunki_->przegladarka();
    if (byl) {
        // The rows are built anew, so the same document may stand under another record number.
        auto d = o.drugi();
        // All four fields must agree, as a number may recur with another contractor, date or year.
        // They are compared untrimmed on both sides, and a record that cannot be reached is
        // skipped.
        for (const std::int64_t rekord : lista.rekordy())
            if (d.idzDo(rekord) && d[NAZWA_SKR] == byl->nazwaSkr && d[NUMER_DOK] == byl->numerDok
                && d[DATA] == byl->data && d[ROK] == byl->rok) {
                PokazRekord(lista, rekord);
                return;
            }
    }
    // A document no longer listed (paid, under "Tylko niezapłacone") leaves the pane on its
    // total row, where nothing is paid: never on another document in its place.
    lista.skoczNaKoniec();
}

void PlanRozliczeniaKontrahentow::zaplata()
{
    const auto& wiersz = rozrachunki_->WorkSpace();
    // The total row and an empty pane name no document.
    if (wiersz.eof() || Przytnij(wiersz[NAZWA_SKR]).empty())
        return;
    // The row's key fields go over as they stand in the table, without trimming; the year falls
    // back on the current one through RokLubBiezacy.
    auto okno = NowaZaplata::nowy(wiersz[NAZWA_SKR], wiersz[NUMER_DOK], wiersz[DATA],
                                  RokLubBiezacy(static_cast<int>(wiersz[ROK].calkowita())), this);
    if (!okno->otwarte())
        return;
    std::weak_ptr<Okno> hub = shared_from_this();
    // The same guard as in odswiezPoZamknieciu, hung on the payment window's own bNaKoniec.
    okno->bNaKoniec = [this, hub] {
        if (auto h = hub.lock(); h && !h->zamkniete())
            odswiezPanel();
    };
}

void PlanRozliczeniaKontrahentow::wezwanie()
{
    if (const auto k = kontrahent())
        odswiezPoZamknieciu(Wezwanie::nowy(*k, std::nullopt, this));
}

// Both dates are optional and only preset the dialog; the user may change them before the note is
// made.
void PlanRozliczeniaKontrahentow::rozpocznij(std::optional<Data> dDate, std::optional<Data> nDate)
{
    // The note is a contractor's: with none marked, not even its dates are asked.
    if (!kontrahent())
        return;
    const Data koniec = dDate.value_or(Dzisiaj());
    // Counted back from today even when the caller gives another end date.
    const Data poczatek = nDate.value_or(Dzisiaj() - 1095);
    // Refuses an end that is not later than the start, so a single day is refused too, and an end
    // after today; today itself is accepted. An empty result means the dates are good.
    auto sprawdz = [](const Data& od, const Data& do_) -> std::optional<std::string> {
        if (!(do_ > od) || do_ > Dzisiaj())
            return "Nie można utworzyć odsetek dla tak zdefiniowanych dat.";
        return std::nullopt;
    };
    std::weak_ptr<Okno> hub = shared_from_this();
    OknoDatOdsetek::pokaz(
        {.tytul = "Naliczanie odsetek",
         .etykietaOd = "Od dnia",
         .pomocOd = "Wprowadź dzień, od którego mają być naliczane odsetki",
         .etykietaDo = "Na dzień",
         .pomocDo = "Wprowadź dzień, do którego mają być naliczane odsetki."},
        poczatek, koniec, sprawdz,
        [this, hub](const Data& od, const Data& do_) {
            // The dialog hands over the start first, while odsetki takes the end first. Both are
            // of type Data, so the compiler would not notice them swapped.
            if (auto h = hub.lock(); h && !h->zamkniete())
                odsetki(do_, od);
        },
        this);
}

// Asks for the marked contractor again, so the note is for the one marked when the dates are
// confirmed.
void PlanRozliczeniaKontrahentow::odsetki(const Data& dDate, const Data& nDate)
{
    if (const auto k = kontrahent())
        odswiezPoZamknieciu(Odsetki::nowy(*k, std::nullopt, dDate, nDate, false, this));
}

void PlanRozliczeniaKontrahentow::zestawienieZaplatKlienta()
{
    if (const auto k = kontrahent())
        odswiezPoZamknieciu(ZestawienieZaplatKlienta::nowy(*k, this));
}

void PlanRozliczeniaKontrahentow::historia()
{
    if (const auto k = kontrahent())
        odswiezPoZamknieciu(HistoriaRozliczenia::nowy(*k, this));
}

void PlanRozliczeniaKontrahentow::kompensata()
{
    auto okno = EdycjaKompensaty::nowy(0, this);
    // Hooked before the contractor is filled in, so the pane is refreshed on closing whether or
    // not one was marked.
    odswiezPoZamknieciu(okno);
    // For the marked contractor, whose open documents it lists at once; with none, empty.
    if (const auto k = kontrahent(); k && okno && okno->oKontrahent)
        okno->oKontrahent->ustawDana(*k);
}

// Unlike the compensation, this does not open at all when no contractor is marked.
void PlanRozliczeniaKontrahentow::potwierdzenieSalda()
{
    const auto k = kontrahent();
    if (!k)
        return;
    // The contractor's field reports the value set, so the confirmation builds its rows.
    auto okno = PotwierdzenieSalda::nowy(this);
    odswiezPoZamknieciu(okno);
    if (okno && okno->oKontrahent)
        okno->oKontrahent->ustawDana(*k);
}

// The total row and an empty pane have no document number and end here. When neither journal holds
// the document, nothing opens and nothing is said.
void PlanRozliczeniaKontrahentow::wyszukajDokumentKsiegowy()
{
    const auto& wiersz = rozrachunki_->WorkSpace();
    if (wiersz.eof() || Przytnij(wiersz[NUMER_DOK]).empty())
        return;
    // The row's own document: its contractor, number and date, in the row's year; the posted
    // journal first, then the entered one.
    const int rok = static_cast<int>(wiersz[ROK].calkowita());
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        // Rows with the settlement type Brak are left out, so the match is a row that takes part
        // in settlements. The first match is enough.
        auto dokument = ObszarRoboczy::zapytanie(
            std::string("FROM ") + tabela + " WHERE NAZWA_SKR={1} AND NUMER_DOK={2} AND DATA={3} AND ROZL_TYP<>{4}",
            {wiersz[NAZWA_SKR], wiersz[NUMER_DOK], wiersz[DATA], NumerTypu(TypRozrachunku::Brak)}, Rok(rok));
        if (dokument.XqlNext()) {
            // The query supplies just the record number; the editor gets the table itself, opened
            // for the same year so that the number fits.
            auto tablica = ObszarRoboczy::otworz(tabela, Rok(rok));
            odswiezPoZamknieciu(
                EdycjaDziennika::nowa("Podgląd dokumentu księgowego", tablica, dokument.rekord(), this));
            // Stops at the first journal that has the document, so one window opens even if both
            // hold it.
            return;
        }
    }
}

// The description is a static built on the first call, so the pointer returned stays valid and is
// the same each time. Its factory opens the hub without a parent window.
const OpisKlasy* PLANROZLICZENIAKONTRAHENTOW()
{
    static const OpisKlasy opis{"PlanRozliczeniaKontrahentow", nullptr, [] {
                                    return std::static_pointer_cast<Obiekt>(PlanRozliczeniaKontrahentow::nowy(nullptr));
                                }};
    return &opis;
}
