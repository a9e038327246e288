/*
 * Shows the open receivables or payables as a list over a temporary table and lets the user pay,
 * transfer, filter, search and print them. The table is a copy: a fill writes rows from wiersze_
 * into it, and the actions then work on the row under its cursor or walk the rows shown. Whatever
 * writes to the ledger must therefore bring the copy up to date, either one row through odswiez or
 * the whole table through wypelnij. init sets the settlement type and the row source before it
 * builds the list and the buttons, and ends with the first fill.
 */
#include "settlements/terminarz.h"

#include <memory>

#include "common/okno_filtru.h"
#include "common/przelew_dokumentu.h"
#include "common/wizytowka_wiersza.h"
#include "host/ledger/blok_pola.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/typy_dokumentow.h"
#include "host/print/drukuj_terminarz.h"
#include "host/registers/edycja_przelewu.h"
#include "host/registers/firma.h"
#include "host/registers/opcje.h"
#include "host/registers/podglad_dokumentu.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/menu_podreczne.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/okno_szukania.h"
#include "payments/nowa_zaplata.h"
#include "payments/rozliczenie_wszystkich.h"
#include "settlements/filtr_terminarza.h"
#include "settlements/na_podstawie_dokumentow.h"

namespace {

// Codes, years and source marks are stored as Liczba fields but used as int. The cast does not
// check the range, so this is for small whole values, not for amounts.
int calkowita(const Liczba& l)
{
    return static_cast<int>(l.calkowita());
}

// A column of the schedules: header (CR between its lines), width, type, the order a click on
// it sorts by, whether its total shows, and what it shows for a row.
struct KolumnaTerminarza {
    const char* naglowek;
    int szerokosc;
    Typ typ;
    // Orders 1 to 4 belong to the due date, document number, contractor and document date; the
    // other columns have 0.
    int porzadek;
    bool suma;
    int miejsca;   // decimals shown; days are whole
    // Such a column is left out for a firm that is not a VAT payer, which moves the columns after
    // it one place to the left.
    bool tylkoPlatnikVat;
    // Makes the column's block rather than being it: init calls it once with the list's table, and
    // the block it returns then gives the value for a row.
    std::function<BlokKolumny(const ObszarRoboczy& tabela, const Terminarz& t, int rejestr)> blok;
};

BlokKolumny pole(const ObszarRoboczy& tabela, const char* nazwa)
{
    return BLOKPOLA(tabela, nazwa);
}

// Built at the first call and shared by every schedule window, so an entry must not hold on to one
// window or table. What differs between windows comes in as arguments when init asks for the
// block.
const std::vector<KolumnaTerminarza>& kolumny()
{
    static const std::vector<KolumnaTerminarza> k = {
        {"Numer\rdokumentu", 25, Typ::Tekst, 2, false, 2, false,
         [](const ObszarRoboczy& o, const Terminarz&, int) { return pole(o, "NUMER_DOK"); }},
        {"Kontrahent", 25, Typ::Tekst, 3, false, 2, false,
         [](const ObszarRoboczy& o, const Terminarz&, int) { return pole(o, "NAZWA_SKR"); }},
        {"Data\rdokumentu", 12, Typ::Data, 4, false, 2, false,
         [](const ObszarRoboczy& o, const Terminarz&, int) { return pole(o, "DATA"); }},
        {"Termin\rpłatności", 12, Typ::Data, 1, false, 2, false,
         [](const ObszarRoboczy& o, const Terminarz&, int) { return pole(o, "TERMIN_P"); }},
        {"Zwłoka", 5, Typ::Liczba, 0, false, 0, false,
         [](const ObszarRoboczy&, const Terminarz&, int) { return BLOKPOLAR("ZWLOKA"); }},
        {"Czas do\rzapłaty", 5, Typ::Liczba, 0, false, 0, false,
         [](const ObszarRoboczy&, const Terminarz&, int) { return BLOKPOLAR("CZAS_DO_Z"); }},
        {"Wartość\rdokumentu", 15, Typ::Liczba, 0, true, 2, false,
         [](const ObszarRoboczy&, const Terminarz&, int) { return BLOKPOLAR("BRUTTO"); }},
        {"W tym\rVAT", 15, Typ::Liczba, 0, true, 2, true,
         [](const ObszarRoboczy& o, const Terminarz&, int) { return pole(o, "VAT"); }},
        {"Transakcja", 10, Typ::Tekst, 0, false, 2, false,
         [](const ObszarRoboczy&, const Terminarz&, int rejestr) -> BlokKolumny {
             // The register is captured by value, because the block is called long after the
             // factory that made it has returned.
             return [rejestr](const ObszarRoboczy& r) {
                 return Wartosc(PoleTypuTransakcji::typTransakcji(calkowita(r[TYP_FAKT]), rejestr));
             };
         }},
        {"Dotychczas\rzapłacono", 15, Typ::Liczba, 0, true, 2, false,
         [](const ObszarRoboczy&, const Terminarz&, int) { return BLOKPOLAR("WARTOSC_Z"); }},
        {"Pozostało do \rzapłaty", 13, Typ::Liczba, 0, true, 2, false,
         [](const ObszarRoboczy&, const Terminarz&, int) { return BLOKPOLAR("DO_ZAPLATY"); }},
        {"Forma\rpłatności", 30, Typ::Tekst, 0, false, 2, false,
         [](const ObszarRoboczy& o, const Terminarz&, int) { return pole(o, "FORMA_P"); }},
        {"Przedstawiciel\rhandlowy", 3, Typ::Tekst, 0, false, 2, false,
         [](const ObszarRoboczy& o, const Terminarz&, int) { return pole(o, "PRZED_HAND"); }},
        {"Uwagi", 40, Typ::Tekst, 0, false, 2, false,
         [](const ObszarRoboczy& o, const Terminarz&, int) { return pole(o, "UWAGI"); }},
        {"Notatki", 40, Typ::Tekst, 0, false, 2, false,
         [](const ObszarRoboczy& o, const Terminarz&, int) { return pole(o, "NOTATKI"); }},
        {"Na podstawie\rdokumentów", 30, Typ::Tekst, 0, false, 2, false,
         [](const ObszarRoboczy&, const Terminarz&, int) -> BlokKolumny {
             return [](const ObszarRoboczy& r) {
                 return Wartosc(
                     NaPodstawieDokumentow(calkowita(r[WPISY]), calkowita(r[DZIENNIK]), calkowita(r[OBROTYD])));
             };
         }},
    };
    return k;
}

// rozlicz asks this before it writes anything. The promise that filters count is kept there by
// collecting only the rows the list shows.
const std::string PytanieRozliczenia =
    "Wprowadzone zostaną zapłaty do wszystkich dokumentów widocznych w terminarzu (z uwzględnieniem filtrów) z "
    "datą dzisiejszą oraz formą płatności określoną w dokumencie.\r\n\r\nNie zostaną utworzone dokumenty kasowe "
    "i/lub przelewy do wprowadzanych zapłat nawet jeżeli dla wybranych form płatności zostało to wybrane.\r\n\r\n"
    "Czy chcesz rozliczyć wszystkie rozrachunki widoczne w terminarzu?";

}   // namespace

Terminarz::Terminarz()
{
    // The filter is in place before init creates the list, so a new schedule starts with the
    // conditions for the accounting year.
    filtr = FiltrListy(FiltrTerminarza(RokKsiegowy()));
}

// Takes the buttons as one ready list, in the order they are to stand. Returns false when the
// window itself cannot be made; by then neither the list nor the row source exists.
bool Terminarz::init(Okno* rodzic, const OpisTerminarza& opis, const std::vector<PrzyciskTerminarza>& przyciski)
{
    if (!Init(rodzic, {795, 500}, opis.tytul, 0, opis.numer))
        return false;
    nRozlTyp = opis.rozlTyp;
    // Must come before przygotuj below, which reads its rows from this source.
    wiersze_ = WierszeTerminarza(nRozlTyp);
    auto& lista = utworzPrzegladarke({5, 100}, ObszarRoboczy::tymczasowa("TERMIND"));
    lista.Wiersze = 2;
    const bool platnikVat = oFirma().czyVat;
    // Counts the columns really added, not the entries of kolumny(), since the totals are set by
    // place in the list. The paid amount is column 9 for a VAT payer, but 8 when the VAT column is
    // skipped.
    std::size_t numer = 0;
    for (const auto& k : kolumny()) {
        if (k.tylkoPlatnikVat && !platnikVat)
            continue;
        auto& kolumna =
            lista.addColumn(k.blok(lista.WorkSpace(), *this, opis.rejestr), k.szerokosc, k.naglowek, k.typ, k.porzadek);
        kolumna.miejsca = k.miejsca;
        if (k.suma) {
            lista.kolumnaSumowana(numer);
            // The summed columns are the settlement figures and VAT: the totals read those alone.
            kolumna.pola = FunkcjeRozliczenia::polaNaRekordzie();
            kolumna.pola.push_back(VAT.id);
        }
        ++numer;
    }
    // With the option not set the rows are coloured; each row's colour comes from its settlement
    // figures.
    if (!OdczytajOpcjeLogiczna("tabelaBezKoloru", false))
        lista.ColorBlock = [](const ObszarRoboczy& r) { return FunkcjeRozliczenia::ColorBlock(r); };
    lista.itemSelected = [this] { zaplata(); };
    lista.zamrozPierwszaKolumne();
    lista.create();
    for (const auto& p : przyciski) {
        auto& b = Ramka->dodaj(p.podpis, p.ikona, p.pomoc, p.akcja);
        if (p.klawisz != Klawisz::Brak)
            b.skrotKlawiszowy(p.klawisz);
        // Hands the finished button back to the member whose address the entry gave. przyciskiPo
        // uses it for oInne, which inne later needs to place its menu.
        if (p.zachowaj)
            *p.zachowaj = &b;
    }
    // Only after the loop, when every button is in the frame.
    Ramka->rozmiesc(opis.przyciskowWRzedzie);
    show();
    StableEvents();
    // The browser read its (empty) table when it was made, so the first fill redraws it too.
    przygotuj();
    return true;
}

// Kept apart from przyciskiPo so that a caller of init can put buttons of its own between the two
// lists. The actions capture this, so the list must go to the init of the same object.
std::vector<PrzyciskTerminarza> Terminarz::przyciskiPrzed()
{
    return {
        {"Zapłata", 21, "Wprowadź zapłatę za wybrany dokument.", Klawisz::F2, [this] { zaplata(); }},
        {"Przelew", 80, "Przygotuj przelew zapłaty za wybrany dokument.", Klawisz::F3, [this] { przelew(); }},
        {"Wizytówka", 111, "Pokaż dane kontrahenta wybranego dokumentu.", Klawisz::Brak, [this] { wizytowka(); }},
    };
}

std::vector<PrzyciskTerminarza> Terminarz::przyciskiPo()
{
    return {
        {"Inne", 117, "Dalsze działania: rozliczenie wszystkich widocznych dokumentów.", Klawisz::Brak,
         [this] { inne(); }, &oInne},
        {"Odśwież", 82, "Zbuduj terminarz od nowa z aktualnych danych.", Klawisz::F4, [this] { przygotuj(); }},
        {"Drukuj", 4, "Wydrukuj pokazane dokumenty terminarza.", Klawisz::F5, [this] { drukuj(); }},
        {"Dokument", 131, "Pokaż dokument, na podstawie którego powstał wybrany rozrachunek.", Klawisz::Brak,
         [this] { wyszukajDokument(); }},
        {"Filtry", 16, "Pokaż tylko dokumenty spełniające wybrane warunki.", Klawisz::F6,
         [this] { OknoFiltru::pokaz(*this); }},
        {"Wyszukaj", 5, "Wyszukaj dokument według kontrahenta, numeru lub formy płatności.", Klawisz::F9,
         [this] { szukaj(); }},
    };
}

// Reads KLIENT once into a map, so that a fill of thousands of rows needs no seek for each.
// Clearing it first lets changes made since the last fill show.
void Terminarz::wczytajPrzedstawicieli()
{
    aPrzedstawicielHandlowy.clear();
    auto k = OtworzZbior("KLIENT");
    k.ustawPorzadek(0);
    k.czytajTylkoPola(NAZWA_SKR, PRZED_HAND);
    // try_emplace keeps the first record of a name: if "ABC" comes with "JK" and later with "MN",
    // "JK" stays.
    for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin())
        aPrzedstawicielHandlowy.try_emplace(PrzytnijPrawo(k[NAZWA_SKR]), k[PRZED_HAND]);
}

// Both the stored and the sought name lose their trailing blanks, so field padding does not
// matter. An unknown contractor gives an empty text. The map must have been loaded, which wypelnij
// does before it writes rows.
std::string Terminarz::przedstawicielHandlowy(const std::string& nazwaSkr)
{
    const auto i = aPrzedstawicielHandlowy.find(PrzytnijPrawo(nazwaSkr));
    return i == aPrzedstawicielHandlowy.end() ? std::string() : i->second;
}

void Terminarz::dopisz(const WierszTerminarza& w)
{
    auto& t = WorkSpace();
    t.RecAppend();
    // The year is kept because kluczWiersza needs it to find the document again in the ledger.
    t.ustaw(ROK, Liczba(w.rok));
    t.ustaw(NUMER_DOK, w.numerDok);
    t.ustaw(NAZWA_SKR, w.nazwaSkr);
    t.ustaw(NAZWA_PEL, w.nazwaPel);
    t.ustaw(ADRES, w.adres);
    t.ustaw(KOD, w.kod);
    t.ustaw(MIASTO, w.miasto);
    t.ustaw(NIP_KOD, w.nipKod);
    t.ustaw(NIP, w.nip);
    t.ustaw(DATA, w.data);
    t.ustaw(BRUTTO, w.brutto.liczba());
    t.ustaw(VAT, w.vat.liczba());
    t.ustaw(FORMA_P, w.formaP);
    t.ustaw(TERMIN_P, w.terminP);
    t.ustaw(WARTOSC_Z, w.wartoscZ.liczba());
    // Comes from the map of contractors and not from the document's row.
    t.ustaw(PRZED_HAND, przedstawicielHandlowy(w.nazwaSkr));
    t.ustaw(UWAGI, w.uwagi);
    t.ustaw(NOTATKI, w.notatki);
    t.ustaw(TYP_FAKT, Liczba(w.typFakt));
    t.ustaw(WPISY, Liczba(w.wpisy));
    t.ustaw(DZIENNIK, Liczba(w.dziennik));
    t.ustaw(OBROTYD, Liczba(w.obrotyd));
    t.ustaw(WARTOSC_R, w.wartoscR.liczba());
    // Amounts go into the table as bare numbers, so the currency has to stand beside them. The
    // home currency is written as an empty code: a row in złoty stores "", one in euro stores
    // "EUR".
    t.ustaw(WALUTA, w.wartoscR.krajowa() ? std::string() : w.wartoscR.waluta());
    t.ustaw(KURS, w.kurs);
    t.RecUnlock();
}

// The full rebuild from the ledger. The reading is passed as a function so that it runs inside
// wypelnij, when the waiting window is already up.
Terminarz& Terminarz::przygotuj(bool odswiezListe)
{
    return wypelnij(odswiezListe, [this] { return wiersze_.wczytaj(); });
}

// The one way the table is filled, whether from a full read or from the rows rozlicz has left. The
// function must give a non-null list, as it is dereferenced without a test. Representatives are
// loaded first because dopisz looks them up.
Terminarz& Terminarz::wypelnij(bool odswiezListe, const std::function<WierszeTerminarza::Wiersze()>& wiersze)
{
    OknoOczekiwania czekaj("Trwa generowanie terminarza...");
    wczytajPrzedstawicieli();
    WorkSpace().wyczysc();
    {
        const auto w = wiersze();
        // Thousands of rows: one write for all of them.
        WorkSpace().dopiszWsadowo([&] {
            for (const auto& wiersz : *w)
                dopisz(wiersz);
        });
    }
    // Appending leaves the cursor at the end; without this step the list would not start from its
    // first row.
    WorkSpace().idzNaPoczatek();
    czekaj.destroy();
    // With false the table is new but the list still shows its old state, and redrawing is left to
    // the caller.
    if (odswiezListe)
        Przegladarka->refreshAll();
    return *this;
}

// The guard of the actions that need a row. The table may hold records while the filter shows
// none, so the list's own count is asked as well as the end of the table.
bool Terminarz::naWierszu()
{
    return Przegladarka && !WorkSpace().eof() && Przegladarka->liczbaWierszy() > 0;
}

// Reads whatever record the cursor is on, so callers check naWierszu or a successful idzDo first.
KluczDokumentu Terminarz::kluczWiersza()
{
    const auto& t = WorkSpace();
    return {t[NAZWA_SKR], t[NUMER_DOK], t[DATA], RokLubBiezacy(calkowita(t[ROK]))};
}

// Recalculates one row after a payment from the ledger's figures, which spares a full refill. The
// record is found by number because the cursor may have moved meanwhile; if it no longer exists,
// nothing happens.
Terminarz& Terminarz::odswiez(std::int64_t rekord)
{
    auto& t = WorkSpace();
    if (!t.idzDo(rekord))
        return *this;
    const KluczDokumentu klucz = kluczWiersza();
    // Settled is equal in the document's currency: in złoty a foreign remainder of less than a
    // grosz rounds away. The row keeps its paid amount in that currency, as the fill wrote it.
    const Kwota wartosc = FunkcjeRozliczenia::wartoscRozrachunkuDokumentuWWalucie(klucz);
    const Kwota zaplacono = FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(klucz);
    // With a value of 100.00 and 100.00 paid the row is deleted; with 99.99 paid it stays and
    // shows 99.99. An overpaid document differs too, so its row also stays.
    if (wartosc != zaplacono) {
        t.RecLock();
        t.ustaw(WARTOSC_Z, zaplacono.liczba());
        t.RecUnlock();
    } else {
        t.UsunRekord();
    }
    // The list shows the row's new state at once; the cursor stays near the row.
    const std::size_t wiersz = Przegladarka->biezacyWiersz();
    Przegladarka->refreshAll();
    // The count is unsigned, so taking 1 from an empty list would wrap round. If row 9 of ten rows
    // (0 to 9) was deleted, nine remain and the cursor goes to row 8.
    if (Przegladarka->liczbaWierszy() > 0)
        Przegladarka->ustawWiersz(std::min(wiersz, Przegladarka->liczbaWierszy() - 1));
    return *this;
}

Terminarz& Terminarz::zaplata()
{
    if (!naWierszu())
        return *this;
    // The record and key are taken now, since the payment is finished later, in its own window,
    // when the cursor may be on another row.
    const std::int64_t rekord = WorkSpace().rekord();
    const KluczDokumentu klucz = kluczWiersza();
    if (Przytnij(klucz.nazwaSkr).empty() || Przytnij(klucz.numerDok).empty()) {
        Niepowodzenie("Nie można wprowadzić zapłaty dla niezaksięgowanej faktury.");
        return *this;
    }
    auto okno = NowaZaplata::nowy(klucz.nazwaSkr, klucz.numerDok, klucz.dataDok, klucz.rok, this);
    // A weak pointer, so the payment window does not keep this one alive. The callback uses this
    // only after lock has succeeded and the window proves not to be closed.
    auto self = std::weak_ptr<Okno>(shared_from_this());
    okno->bNaKoniec = [self, this, rekord] {
        if (auto s = self.lock(); s && !s->zamkniete())
            odswiez(rekord);
    };
    return *this;
}

Terminarz& Terminarz::przelew()
{
    if (!naWierszu())
        return *this;
    const std::int64_t rekord = WorkSpace().rekord();
    const auto& t = WorkSpace();
    const PrzelewDokumentu dokument{.rozlTyp = nRozlTyp,
                                    .nazwaSkr = PrzytnijPrawo(t[NAZWA_SKR]),
                                    .numerDok = PrzytnijPrawo(t[NUMER_DOK]),
                                    .kwota = FunkcjeRozliczenia::doZaplaty(t),
                                    .vat = t[VAT],
                                    .typFakt = calkowita(t[TYP_FAKT])};
    auto edytor = EdycjaPrzelewu::nowy("Zapłata za dokument", this);
    // No editor means no transfer is prepared, and the row stays untouched.
    if (!edytor)
        return *this;
    UstawPrzelewDokumentu(*edytor, dokument);
    auto self = std::weak_ptr<Okno>(shared_from_this());
    // Runs once the transfer is accepted. odswiez asks the ledger again, so the paid amount
    // changes only if a payment was really recorded there.
    edytor->bNaOK = [self, this, rekord] {
        if (auto s = self.lock(); s && !s->zamkniete())
            odswiez(rekord);
    };
    return *this;
}

Terminarz& Terminarz::inne()
{
    if (!oInne)
        return *this;
    // The item's last value is true when there is no row to settle.
    MenuPodreczne(*oInne, {{"~Rozlicz wszystkie dokumenty", [this] { rozlicz(); }, !naWierszu()}});
    return *this;
}

// Settles every document shown, after the user agrees. The keys are collected first, the payments
// are then made inside bezRozliczonych, and the table is filled again at the end.
Terminarz& Terminarz::rozlicz()
{
    if (!naWierszu())
        return *this;
    if (!Pytanie(PytanieRozliczenia))
        return *this;
    // Declared outside the block so that the rows outlive the waiting window, which closes before
    // wypelnij opens its own.
    WierszeTerminarza::Wiersze zostale;
    {
        OknoOczekiwania czekaj("");
        // The rows the filter shows, in the list's order, read before anything is written.
        std::vector<KluczDokumentu> klucze;
        WorkSpace().przejdzWiersze([&klucze](const ObszarRoboczy& o) {
            // Rows without a contractor or a number are passed over, just as zaplata refuses them
            // one by one.
            if (!Przytnij(o[NAZWA_SKR]).empty() && !Przytnij(o[NUMER_DOK]).empty())
                klucze.push_back({o[NAZWA_SKR], o[NUMER_DOK], o[DATA], RokLubBiezacy(calkowita(o[ROK]))});
        });
        // One transaction for the whole batch: all of it or none, and one commit.
        zostale = wiersze_.bezRozliczonych([&] {
            const auto wynik = RozliczenieWszystkich::wykonaj(klucze);
            return WierszeTerminarza::Rozliczone{wynik.rozliczone, wynik.osobno};
        });
    }
    // The refill: the last fill's rows less those settled, where that is what a full fill gives.
    if (zostale)
        return wypelnij(true, [&] { return zostale; });
    return przygotuj();
}

Terminarz& Terminarz::wizytowka()
{
    if (naWierszu())
        WizytowkaWiersza(WorkSpace()[NAZWA_SKR], this);
    return *this;
}

Terminarz& Terminarz::szukaj()
{
    // The fields and their captions are matched by position, so the two lists must keep the same
    // length and order.
    OknoSzukania::nowe({"NAZWA_SKR", "NUMER_DOK", "FORMA_P"}, {"Kontrahent", "Numer dokumentu", "Forma płatności"},
                       *Przegladarka, this);
    return *this;
}

// Prints the rows the list shows, with the filter's conditions described. Delay and amounts are
// reckoned again from each row by the settlement functions. There is no check for a row, so an
// empty list is passed on with none.
void Terminarz::drukuj()
{
    TerminarzDoDruku r;
    r.tytul = title();
    r.filtr = filtr.opisWarunkow();
    WorkSpace().przejdzWiersze([&r](const ObszarRoboczy& o) {
        r.wiersze.push_back({.numer = Przytnij(o[NUMER_DOK]),
                             .kontrahent = Przytnij(o[NAZWA_SKR]),
                             .data = o[DATA],
                             .termin = o[TERMIN_P],
                             .zwloka = FunkcjeRozliczenia::opoznienie(o),
                             .wartosc = FunkcjeRozliczenia::wartoscRozrachunku(o).liczba(),
                             .zaplacono = FunkcjeRozliczenia::zaplacono(o).liczba(),
                             .pozostalo = FunkcjeRozliczenia::doZaplaty(o).liczba(),
                             .forma = Przytnij(o[FORMA_P])});
    });
    DrukujRozliczenieTerminarz(r);
}

void Terminarz::wyszukajDokument()
{
    if (!naWierszu())
        return;
    // The row's own document: its contractor, number and date, in its year.
    const KluczDokumentu klucz = kluczWiersza();
    // A row marked as coming from OBROTYD opens as a stock document, whatever its other two marks
    // say.
    if (!WorkSpace()[OBROTYD].zero())
        PodgladDokumentu::magazynowy(klucz, this);
    else
        PodgladDokumentu::ksiegowy(klucz, this);
}

std::string Terminarz::naPodstawieDokumentow() const
{
    // WorkSpace() is not const, hence the cast; the table is only read here. Past the last row the
    // answer is an empty text.
    auto& t = const_cast<Terminarz*>(this)->WorkSpace();
    if (t.eof())
        return {};
    return NaPodstawieDokumentow(calkowita(t[WPISY]), calkowita(t[DZIENNIK]), calkowita(t[OBROTYD]));
}

// Describes the class without being able to create it: the factory gives an empty pointer, and the
// text names the menu entries that open a schedule. Being static, the description stays valid for
// whoever keeps the pointer.
const OpisKlasy* TERMINARZ()
{
    static const OpisKlasy opis{
        "Terminarz",
        nullptr,
        [] { return std::shared_ptr<Obiekt>(); },
        {},
        "Terminarz otwiera się jako Rozrachunki → Terminarz należności albo Rozrachunki → Terminarz zobowiązań."};
    return &opis;
}
