/*
 * Lists documents from the temporary copy ZZAPLAT with a pane for the payments of the current one,
 * and runs the actions on both. init builds the panes, fills the copy and then loads the pane,
 * which is refreshed again after filtering and on focus. Entering or deleting a payment does not
 * refill the copy: aktualizujWPlikuTymczasowym recalculates only the rows of that document.
 * Actions on a single payment first go through wskazanaZaplata, which matches the pane's row with
 * the stored payment.
 */
#include "payment_lists/zestawienie_zaplat_dla_dokumentow.h"

#include "cash/dokument_kasowy.h"
#include "cash/saldo_kasy.h"
#include "common/kolory_wierszy.h"
#include "common/okno_filtru.h"
#include "common/pozycja_w_porzadku.h"
#include "host/ledger/blok_pola.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/rozrachunek_dokumentu.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/ledger/typy_dokumentow.h"
#include "host/print/wydruk_listy.h"
#include "host/registers/edycja_dziennika.h"
#include "host/registers/wizytowka_klienta.h"
#include "host/registers/wyszukaj_dokument_magazynowy.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/okno_szukania.h"
#include "payment_lists/filtry_list.h"
#include "payment_lists/usuniecie_zaplaty.h"
#include "payment_lists/wypelnienie_list.h"
#include "payments/nowa_zaplata.h"
#include "payments/roznice_kursowe.h"
#include "transfer_export/eksport_zaplat.h"

namespace {

constexpr const char* PaneUkryty =
    "Tabela zapłat jest obecnie ukryta. Należy najpierw otworzyć tabelę zapłat i wskazać zapłatę. Czy chcesz to "
    "zrobić teraz?";
constexpr const char* PrzelacznikPanelu = "Pokaż albo ukryj tabelę zapłat";
constexpr const char* ZaplatyZmienione =
    "Zapłaty tego dokumentu zmieniły się od chwili pokazania tabeli zapłat. Tabela zapłat została odświeżona. "
    "Proszę ponownie wskazać zapłatę.";

// Several rows of the list can give the same key, because a document may have more than one
// journal row. Code that must return to one particular row keeps its record number as well.
KluczDokumentu kluczWiersza(const ObszarRoboczy& o)
{
    // A row copied with ROK 0 is of the current accounting year.
    return {o[NAZWA_SKR], o[NUMER_DOK], o[DATA], RokLubBiezacy(static_cast<int>(o[ROK].calkowita()))};
}

// Text already as wide as the column is returned whole; testing that first also keeps the unsigned
// subtraction from wrapping round. "12" at width 6 gets four leading spaces. The width is counted
// in bytes, which suits the digits and dots passed here.
std::string doPrawej(const std::string& t, std::size_t szerokosc)
{
    return t.size() >= szerokosc ? t : std::string(szerokosc - t.size(), ' ') + t;
}

// Two characters wide on screen, so with a number padded to 6 it fills the same 8 places as an
// unmarked row. It is added after the padding because doPrawej would count its bytes.
const std::string ZnakZaznaczenia = "✔ ";

}   // namespace

ZestawienieZaplatDlaDokumentow::ZestawienieZaplatDlaDokumentow()
{
    filtr = FiltrListy(FiltrDokumentowZZaplatami(Dzisiaj()));
    poFiltrze = [this] { odswiezZaplaty(); };
}

std::shared_ptr<ZestawienieZaplatDlaDokumentow> ZestawienieZaplatDlaDokumentow::nowy(Okno* rodzic)
{
    // init runs when a shared_ptr already owns the list. zaplata depends on that ownership too, as
    // weak_from_this gives an empty pointer without it.
    auto lista = std::make_shared<ZestawienieZaplatDlaDokumentow>();
    if (!lista->init(rodzic))
        return nullptr;
    return lista;
}

bool ZestawienieZaplatDlaDokumentow::init(Okno* rodzic)
{
    if (!Init(rodzic, {785, 500}, "Zestawienie zapłat dla dokumentów", 0, 145))
        return false;
    struct Przyciski {
        const char* podpis;
        int ikona;
        const char* pomoc;
        Klawisz klawisz;
        void (ZestawienieZaplatDlaDokumentow::*akcja)();
    };
    using Z = ZestawienieZaplatDlaDokumentow;
    // The table is static and shared by every window of this class, so it holds member pointers
    // and no object. The loop below ties each one to this window through the captured this.
    static const Przyciski przyciski[] = {
        {"Zapłata", 21, "Wprowadź zapłatę za wybrany dokument.", Klawisz::F2, &Z::zaplata},
        {"    Różnice kurs.", 115, "Wprowadź różnice kursowe wskazanej zapłaty.", Klawisz::Brak, &Z::rozniceKursowe},
        {"Podgląd", 15, "Pokaż wybrany dokument.", Klawisz::F3, &Z::podglad},
        {"Drukuj", 4, "Wydrukuj pokazane dokumenty.", Klawisz::F5, &Z::drukuj},
        {"Wizytówka", 111, "Pokaż dane kontrahenta wybranego dokumentu.", Klawisz::Brak, &Z::wizytowka},
        {"     Dokument mag", 131, "Pokaż dokument magazynowy wybranego dokumentu.", Klawisz::Brak,
         &Z::wyszukajDokumentMagazynowy},
        {"Zaznacz", 9, "Zaznacz wybrany dokument do przelewu albo zdejmij jego zaznaczenie.", Klawisz::Brak,
         &Z::zaznacz},
        {"Przelew", 80, "Wyeksportuj przelewy zaznaczonych zobowiązań.", Klawisz::Brak, &Z::przelew},
        {"Filtry", 16, "Pokaż tylko dokumenty spełniające wybrane warunki.", Klawisz::F6, &Z::ustawFiltr},
        {"Usuń", 12, "Usuń wskazaną zapłatę.", Klawisz::F8, &Z::usun},
        {"Wyszukaj", 5, "Znajdź dokument po numerze lub kontrahencie.", Klawisz::F9, &Z::szukaj},
    };
    for (const auto& p : przyciski) {
        auto akcja = p.akcja;
        auto& b = Ramka->dodaj(p.podpis, p.ikona, p.pomoc, [this, akcja] { (this->*akcja)(); });
        if (p.klawisz != Klawisz::Brak)
            b.skrotKlawiszowy(p.klawisz);
    }
    Ramka->rozmiesc(6);
    // Read after rozmiesc has placed the buttons, because their frame's height decides the
    // vertical position given to both panes.
    const int dol = Ramka->wysokosc() + 5;
    const Rozmiar r = drawingAreaCurrentSize();

    // The plan lays out both panes above the buttons: the payments under the list.
    auto& lista = utworzPrzegladarke({5, dol}, ObszarRoboczy::tymczasowa("ZZAPLAT"));
    lista.Wiersze = 2;
    lista.poSortowaniu = [this] { ustawNumeracje(); };
    dodajKolumny();
    lista.itemSelected = [this] { podglad(); };
    lista.menuPodreczne = [this] { return menuListy(); };
    if (!TabelaBezKoloru())
        lista.ColorBlock = [](const ObszarRoboczy& o) {
            return KolorWiersza(PanelListy::DokumentyZZaplatami, {.rekord = &o}).value_or(KoloryWiersza{});
        };
    lista.create();
    lista.zamrozPierwszaKolumne();

    // The width leaves a margin of 5 on either side: a drawing area 785 wide gives a pane of 775.
    zaplaty_ = std::make_unique<PrzegladarkaZaplat>(drawingArea(), Pozycja{5, dol},
                                                    Rozmiar{r.szerokosc - 10, wysokoscPanelu_});
    // Without a current row the pane is given no year and an empty key, so it does not go on
    // showing the payments of the document left before.
    aktualizujPrzegladarkeDodatkowa = [this] {
        const auto& o = WorkSpace();
        if (o.eof())
            zaplaty_->aktualizuj(std::nullopt, "", "", Data(), true);
        else
            zaplaty_->aktualizuj(kluczWiersza(o).rok, o[NAZWA_SKR], o[NUMER_DOK], o[DATA], true);
    };
    utworzZakladke(zaplaty_->przegladarka());
    // Whether the payments are shown is the user's choice, by key or from the list's menu.
    auto przelacz = [this] { przelaczZaplaty(); };
    skrot(Klawisz::F7, przelacz, PrzelacznikPanelu);

    show();
    // The order counts from here on: the rows must exist before they are numbered, and the first
    // row must be current before odswiezZaplaty asks for its payments.
    generuj();
    lista.refreshAll();
    ustawNumeracje();
    lista.skoczNaPoczatek();
    odswiezZaplaty();
    return true;
}

// wydruk picks columns by their position in this method, counted from 0, so a column added,
// removed or moved here means changing the numbers there as well.
void ZestawienieZaplatDlaDokumentow::dodajKolumny()
{
    auto& p = *Przegladarka;
    auto pole = [](auto& f) { return [&f](const ObszarRoboczy& o) { return Wartosc(o[f]); }; };
    p.addColumn(
        [this](const ObszarRoboczy& o) {
            if (o.eof())
                return Wartosc(std::string());
            const auto it = Numeracja.find(o.rekord());
            // A record not yet in Numeracja shows "...", and one numbered 0 shows nothing. Number
            // 12 comes out as six spaces and "12", or, on a marked row, as the mark, four spaces
            // and "12".
            std::string lp = it == Numeracja.end() ? "..." : it->second ? std::to_string(it->second) : "";
            // A marked row says so in its first column, which stays in sight: its background
            // alone would be lost among the settlement colours.
            if (zaznaczony(o.rekord()))
                return Wartosc(ZnakZaznaczenia + doPrawej(lp, 6));
            return Wartosc(doPrawej(lp, 8));
        },
        8, "Lp", Typ::Tekst);
    p.addColumn(
        [](const ObszarRoboczy& o) {
            // Every type other than a receivable reads "Koszt". wydruk divides its totals by the
            // same test, so the two must change together.
            return Wartosc(std::string(o.eof()                                                     ? ""
                                       : TypRozrachunkuZ(o[ROZL_TYP]) == TypRozrachunku::Naleznosc ? "Przychód"
                                                                                                   : "Koszt"));
        },
        8, "Typ", Typ::Tekst);
    // Wider than its mark needs, so that its header is not clipped.
    p.addColumn(BLOKPOLAR("ROZLICZONY"), 9, "Rozliczono", Typ::Logiczna);
    p.addColumn(pole(DATA), 10, "Data\rdokumentu", Typ::Data, 4);
    p.addColumn(pole(NUMER_DOK), 25, "Numer\rdokumentu", Typ::Tekst, 3);
    p.addColumn(pole(NAZWA_SKR), 20, "Kontrahent", Typ::Tekst, 2);
    p.addColumn(pole(TERMIN_P), 10, "Termin\rpłatności", Typ::Data, 5);
    p.addColumn(BLOKPOLAR("ZWLOKA"), 5, "Zwłoka", Typ::Liczba, 7).miejsca = 0;
    p.addColumn(BLOKPOLAR("CZAS_DO_Z"), 7, "Czas do\rzapłaty", Typ::Liczba).miejsca = 0;
    p.addColumn(BLOKPOLAR("BRUTTO"), 15, "Wartość\rdokumentu", Typ::Liczba, 6);
    p.addColumn(
        [](const ObszarRoboczy& o) {
            return Wartosc(o.eof() ? std::string()
                                   : PoleTypuTransakcji::typTransakcji(static_cast<int>(o[TYP_FAKT].calkowita()),
                                                                       static_cast<int>(o[REJESTR].calkowita())));
        },
        10, "Transakcja", Typ::Tekst);
    p.addColumn(BLOKPOLAR("WARTOSC_Z"), 15, "Dotychczas\rzapłacono", Typ::Liczba);
    p.addColumn(BLOKPOLAR("DO_ZAPLATY"), 13, "Pozostało do \rzapłaty", Typ::Liczba);
    p.addColumn(pole(WALUTA), 3, "Waluta", Typ::Tekst);
    p.addColumn(pole(WARTOSC_R), 15, "Do zapłaty\r[Waluta]", Typ::Liczba);
    p.addColumn(pole(WARTOSC_Z), 15, "Dotychczas\rzapłacono [Waluta]", Typ::Liczba);
    p.addColumn(pole(FORMA_P), 30, "Forma\rpłatności", Typ::Tekst);
}

void ZestawienieZaplatDlaDokumentow::generuj()
{
    // This only fills the copy. The caller still has to refresh the list, renumber it and reload
    // the payments pane, as init does.
    OknoOczekiwania czekaj("Trwa generowanie zestawienia zapłat");
    WypelnijDokumentyZZaplatami(WorkSpace());
}

void ZestawienieZaplatDlaDokumentow::odswiezZaplaty()
{
    // The constructor hands this method to the filter before init has created the pane, hence both
    // tests.
    if (zaplaty_ && aktualizujPrzegladarkeDodatkowa)
        aktualizujPrzegladarkeDodatkowa();
}

void ZestawienieZaplatDlaDokumentow::setInputFocus()
{
    // Payments may have changed while another window had the focus, so coming back reloads the
    // pane for the current document.
    Plan::setInputFocus();
    odswiezZaplaty();
}

void ZestawienieZaplatDlaDokumentow::ustawFiltr()
{
    OknoFiltru::pokaz(*this);
}

bool ZestawienieZaplatDlaDokumentow::naWierszu() const
{
    // Actions ask this before they read WorkSpace(). It takes both a current row in the list and a
    // work area that is not past its end.
    return Przegladarka && Przegladarka->maBiezacy() && !WorkSpace().eof();
}

void ZestawienieZaplatDlaDokumentow::przelaczZaplaty()
{
    // The focus goes back to the list after either change, so the keyboard does not stay with a
    // pane that has just been hidden.
    zmienAktywacjePrzegladarkiDodatkowej();
    Przegladarka->setInputFocus();
}

void ZestawienieZaplatDlaDokumentow::zaznacz()
{
    if (naWierszu())
        ZmienZaznaczenie();
}

std::vector<PozycjaMenu> ZestawienieZaplatDlaDokumentow::menuListy()
{
    // The entries are built anew on each call, since their wording depends on the row's mark and
    // on the pane. Without a row, marking is disabled and the record number is not asked for.
    const bool wiersz = naWierszu();
    const bool zaznaczonyWiersz = wiersz && zaznaczony(WorkSpace().rekord());
    return {
        {zaznaczonyWiersz ? "~Odznacz dokument" : "~Zaznacz dokument", [this] { zaznacz(); }, !wiersz},
        {PrzegladarkaDodatkowaAktywna ? "~Ukryj tabelę zapłat" : "~Pokaż tabelę zapłat", [this] { przelaczZaplaty(); },
         false, Klawisz::F7},
    };
}

void ZestawienieZaplatDlaDokumentow::podglad()
{
    const auto& o = WorkSpace();
    // An empty list ends in the same message as a document of another year. naWierszu comes first
    // so that ROK is not read when there is no row.
    if (!naWierszu() || o[ROK] != Liczba(RokKsiegowy())) {
        Niepowodzenie("Nie można otworzyć dokumentu w tym roku księgowym");
        return;
    }
    EdycjaDziennika::nowa("Podgląd wprowadzanego dokumentu", o, o.rekord(), this);
}

void ZestawienieZaplatDlaDokumentow::zaplata()
{
    if (!naWierszu())
        return;
    const auto& o = WorkSpace();
    // The record and the key are taken now, because the user may move to another row before the
    // payment is confirmed.
    const std::int64_t rekord = o.rekord();
    const KluczDokumentu k = kluczWiersza(o);
    auto okno = NowaZaplata::nowy(k.nazwaSkr, k.numerDok, k.dataDok, k.rok, this);
    if (!okno->otwarte())
        return;
    // The weak pointer lets the list be closed while the payment window is still open: lock then
    // gives null and nothing is updated. The record is captured by value, so the row refreshed is
    // the one the payment was entered for.
    okno->bNaOK = [lista = std::weak_ptr<Okno>(weak_from_this()), rekord](const Liczba& /*kwota*/) {
        if (auto l = std::static_pointer_cast<ZestawienieZaplatDlaDokumentow>(lista.lock()))
            l->aktualizujWPlikuTymczasowym(rekord);
    };
}

// Brings the copied paid amounts of one document into line with the stored payments, then redraws
// the list and the pane. The caller passes the record number of any of the document's rows, and
// the list ends up on that row.
void ZestawienieZaplatDlaDokumentow::aktualizujWPlikuTymczasowym(std::int64_t rekord)
{
    // A second area on the same copy does the searching and writing, so the list's own position is
    // not disturbed.
    auto o = WorkSpace().drugi();
    if (o.idzDo(rekord)) {
        const KluczDokumentu k = kluczWiersza(o);
        // The document's rows, hidden ones included, in the order they were copied from the
        // journal (the order of the key, ties by record number), which is the order the
        // journal spreads the paid amount over them in.
        std::vector<std::int64_t> wiersze;
        // Runs parallel to wiersze: the same index means the same row in both, and in czesci
        // below.
        std::vector<Liczba> wartosci;
        o.ustawPorzadek(2);
        // The range covers contractor, number and date but not the year, so rows of a document
        // with the same three in another year are met here too and have to be passed over.
        for (bool jest = o.ustawZakres({k.nazwaSkr, k.numerDok, k.dataDok}); jest; jest = o.pomin())
            if (o[ROK] == Liczba(k.rok.numer())) {
                wiersze.push_back(o.rekord());
                wartosci.push_back(FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(o).liczba());
            }
        const auto czesci = RozlozZaplacono(FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(k).liczba(), wartosci);
        // Writing waits until the walk above is over, because idzDo would move the area away from
        // the range being read. Rows whose share has not changed are neither locked nor written.
        for (std::size_t i = 0; i < wiersze.size(); ++i)
            if (o.idzDo(wiersze[i]) && o[WARTOSC_Z] != czesci[i]) {
                o.RecLock();
                o.ustaw(WARTOSC_Z, czesci[i]);
                o.RecUnlock();
            }
    }
    o.ZamknijZbior();
    // Reached even when the record was not found, so the list and the pane are refreshed either
    // way.
    WorkSpace().odswiez();
    Przegladarka->refreshAll();
    PokazRekord(*Przegladarka, rekord);
    odswiezZaplaty();
}

// Returns the open query standing on the payment chosen in the pane, or nothing once the user has
// been told or asked what is needed. The text in ktora completes the message about the summary
// row.
std::optional<ObszarRoboczy> ZestawienieZaplatDlaDokumentow::wskazanaZaplata(const char* ktora)
{
    // A list that shows no row has no document whose payment could be meant.
    if (!naWierszu())
        return std::nullopt;
    if (!PrzegladarkaDodatkowaAktywna) {
        // Agreeing only opens the pane. The action still ends here, because no payment has been
        // pointed at yet; the user chooses one and starts it again.
        if (Pytanie(PaneUkryty))
            zmienAktywacjePrzegladarkiDodatkowej();
        return std::nullopt;
    }
    // Pane rows count from 1 and the last one is the summary. With three payments there are four
    // rows: 1 to 3 go on, while row 4 is turned down.
    if (zaplaty_->numerWiersza() >= zaplaty_->iloscWierszy()) {
        Niepowodzenie(std::string("Wskazano wiersz podsumowania w tabeli zapłat. Proszę wskazać zapłatę, ") + ktora
                      + ".");
        return std::nullopt;
    }
    const KluczDokumentu k = kluczWiersza(WorkSpace());
    const std::size_t n = zaplaty_->numerWiersza();
    const WierszZaplaty pokazana = zaplaty_->wiersze().at(n - 1);
    auto q = XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                 {k.rok, k.nazwaSkr, k.numerDok, k.dataDok});
    bool jest = true;
    // For row 3 this steps three times and stops on the third payment, to be compared with element
    // 2 of the pane's rows. Too few stored payments leave jest false.
    for (std::size_t i = 0; i < n && jest; ++i)
        jest = q.XqlNext();
    // The n-th payment of the query must still be the one the pane shows on its row n.
    if (!jest || PrzegladarkaZaplat::utworzWiersz(q) != pokazana) {
        // The user must choose again from the reloaded pane, since the old row number may now mean
        // another payment.
        Niepowodzenie(ZaplatyZmienione);
        odswiezZaplaty();
        return std::nullopt;
    }
    return q;
}

void ZestawienieZaplatDlaDokumentow::usun()
{
    auto q = wskazanaZaplata("która ma zostać usunięta");
    if (!q)
        return;
    // The list row's number and key are kept from before the questions, so the update afterwards
    // concerns this document whatever row is current by then.
    const std::int64_t rekordListy = WorkSpace().rekord();
    const KluczDokumentu k = kluczWiersza(WorkSpace());
    const WierszZaplaty zaplata = PrzegladarkaZaplat::utworzWiersz(*q);
    const Data dataZaplaty = (*q)[DATA];
    // What is needed has been copied out, so the query is closed before UsunZaplate opens ZAPLATK
    // for itself.
    q->ZamknijZbior();
    // The check made inside the transaction compares the payment in the same form as the pane
    // shows it. It refers to the local zaplata, which lives until the call has returned.
    const bool usunieto = UsunZaplate(
        {.dokument = k,
         .rekord = zaplata.rekord,
         .kwota = zaplata.kwota,
         .waluta = zaplata.waluta,
         .data = dataZaplaty,
         .wciazTaSama = [&zaplata](const ObszarRoboczy& z) { return PrzegladarkaZaplat::utworzWiersz(z) == zaplata; }});
    if (usunieto) {
        aktualizujWPlikuTymczasowym(rekordListy);
        return;
    }
    // A refusal or a payment changed elsewhere also ends here, so the pane is reloaded to show
    // what is stored now.
    PokazRekord(*Przegladarka, rekordListy);
    odswiezZaplaty();
}

void ZestawienieZaplatDlaDokumentow::rozniceKursowe()
{
    auto q = wskazanaZaplata("na podstawie której mają być obliczone różnice kursowe");
    if (!q)
        return;
    RozniceKursowe::nowy(*q, this);
}

void ZestawienieZaplatDlaDokumentow::szukaj()
{
    OknoSzukania::nowe({"NUMER_DOK", "NAZWA_SKR"}, {"Numer dokumentu", "Kontrahent"}, *Przegladarka, this);
}

void ZestawienieZaplatDlaDokumentow::wizytowka()
{
    if (naWierszu())
        WizytowkaKlientaDuza::nowa(Przytnij(WorkSpace()[NAZWA_SKR]), this);
}

void ZestawienieZaplatDlaDokumentow::wyszukajDokumentMagazynowy()
{
    if (naWierszu())
        WyszukajDokumentMagazynowy::wyszukaj(WorkSpace(), this);
}

void ZestawienieZaplatDlaDokumentow::przelew()
{
    // An empty list offers nothing, not even the message that it has nothing to offer.
    if (!naWierszu())
        return;
    EksportZaplat eksport;
    // The marked rows are read through an area of their own, so that the list stays on the
    // row the user stands on.
    auto wiersz = WorkSpace().drugi();
    // A marked record that can no longer be found is passed over, and the others are still added.
    for (const auto r : zaznaczone())
        if (wiersz.idzDo(r))
            eksport.dodajWiersz(wiersz);
    // With no row marked, every row the list shows is offered.
    eksport.eksport(WorkSpace());
}

// The numbers in kolumny and zawijane are positions from dodajKolumny, counted from 0: 1 is the
// type, 9 the value and 16 the payment form. Position 0, the row number, is not printed.
Wydruk ZestawienieZaplatDlaDokumentow::wydruk()
{
    // The columns that fit a landscape page: type, date, number, contractor, due date, delay,
    // value, paid, remainder, currency, payment form.
    Wydruk w = WydrukListy(*Przegladarka, {.tytul = title(),
                                           .filtr = filtr.opisWarunkow(),
                                           .kolumny = {1, 3, 4, 5, 6, 7, 9, 11, 12, 13, 16},
                                           .zawijane = {5, 16}});
    // Receivables and payables are summed apart, in złoty as the columns show them.
    Kwota sumy[2][3];
    auto o = WorkSpace().drugi();
    // Only records the list currently holds are added up, so the totals agree with the printed
    // rows when a filter is on.
    for (const auto r : Przegladarka->rekordy()) {
        if (!o.idzDo(r))
            continue;
        // The first index is 0 for receivables and 1 for the rest; the second runs over value,
        // paid amount and remainder.
        auto& s = sumy[TypRozrachunkuZ(o[ROZL_TYP]) == TypRozrachunku::Naleznosc ? 0 : 1];
        s[0] += FunkcjeRozliczenia::wartoscRozrachunku(o);
        s[1] += FunkcjeRozliczenia::zaplacono(o);
        s[2] += FunkcjeRozliczenia::doZaplaty(o);
    }
    const char* etykiety[2] = {"Razem przychody", "Razem koszty"};
    // Each total row has eleven cells, one for each printed column, so a change to kolumny has to
    // be matched here. The sums fall in cells 6 to 8, under columns 9, 11 and 12 of the list. Both
    // rows are printed even when one side is zero.
    for (int i = 0; i < 2; ++i)
        w.dodajSume({"", "", etykiety[i], "", "", "", sumy[i][0].liczba().polski(2), sumy[i][1].liczba().polski(2),
                     sumy[i][2].liczba().polski(2), "zł", ""});
    return w;
}

void ZestawienieZaplatDlaDokumentow::drukuj()
{
    wydruk().podglad();
}

const OpisKlasy* ZESTAWIENIEZAPLATDLADOKUMENTOW()
{
    // Created on the first call and kept, so each call returns the same pointer. A list made
    // through it has no parent window.
    static const OpisKlasy opis{
        "ZestawienieZaplatDlaDokumentow", nullptr,
        [] { return std::static_pointer_cast<Obiekt>(ZestawienieZaplatDlaDokumentow::nowy(nullptr)); }};
    return &opis;
}
