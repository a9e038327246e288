/*
 * Runs the window in which one contractor's receivables are netted against the payables, or in
 * which a stored compensation is viewed. Both lists on screen read listy_ directly, so whatever
 * changes it has to redraw them and call oblicz() for the totals. For a new document the
 * contractor is chosen first, which loads the open documents; amounts are then set row by row or
 * by the automatic matching, and rozlicz() passes a copy of the lists on for posting. The preview
 * fills listy_ from the stored document instead, and podglad_ blocks editing and reloading.
 */
#include "compensation/edycja_kompensaty.h"

#include <algorithm>

#include "compensation/dokument_kompensaty.h"
#include "compensation/dopasowanie_kompensaty.h"
#include "compensation/edycja_pozycji_kompensaty.h"
#include "compensation/ksiegowanie_kompensaty.h"
#include "compensation/numeracja_kompensat.h"
#include "compensation/wydruk_kompensaty.h"
#include "host/ledger/waluta.h"
#include "host/tables/magazyn.h"
#include "host/windows/dialogi.h"
#include "host/windows/menu_podreczne.h"
#include "host/windows/okno_oczekiwania.h"

namespace {

constexpr Rozmiar Naglowek{460, 70};
// The footer under each list: its caption, then its total from `Razem` on.
constexpr Pozycja Razem{150, 5};

// One column of the lists. Both sides use the same table, so a column added here appears in both;
// the value comes through a plain function pointer, so its lambda cannot capture anything.
struct KolumnaListy {
    const char* naglowek;
    int szerokosc;
    Typ typ;
    Wartosc (*wartosc)(const WierszKompensaty&);
};

const KolumnaListy KolumnyListy[] = {
    {"Numer\rdokumentu", 20, Typ::Tekst, [](const WierszKompensaty& w) { return Wartosc(w.numerDok); }},
    {"Rozlicz", 13, Typ::Liczba, [](const WierszKompensaty& w) { return Wartosc(w.rozlicz); }},
    {"Do rozliczenia", 13, Typ::Liczba, [](const WierszKompensaty& w) { return Wartosc(w.doRozliczenia()); }},
    {"Wartość", 13, Typ::Liczba, [](const WierszKompensaty& w) { return Wartosc(w.wartosc); }},
    {"Data\rdokumentu", 10, Typ::Data, [](const WierszKompensaty& w) { return Wartosc(w.dataDok); }},
    {"Termin\rzapłaty", 10, Typ::Data, [](const WierszKompensaty& w) { return Wartosc(w.terminP); }},
};

// The currencies a side's total may be in: those of its rows with an amount, else of its
// documents listed; the window's, both sides together, when the side has none.
std::vector<std::string> walutySumy(const std::vector<WierszKompensaty>& strona, const ListyKompensaty& listy)
{
    // Adds each currency once. Empty rows are skipped because their blank currency would otherwise
    // count as the home currency.
    const auto dokumentow = [](const std::vector<WierszKompensaty>& lista, std::vector<std::string>& waluty) {
        for (const auto& w : lista)
            if (!w.pusty() && std::find(waluty.begin(), waluty.end(), w.waluta) == waluty.end())
                waluty.push_back(w.waluta);
    };
    // Pairing the side with an empty one lets the function for both sides answer for this side
    // alone.
    auto waluty = walutyRozliczen({strona, {}});
    if (waluty.empty())
        dokumentow(strona, waluty);
    if (waluty.empty())
        waluty = walutyRozliczen(listy);
    // Reached when this side lists no document and no row of either side has an amount: the
    // documents of both sides then decide.
    if (waluty.empty()) {
        dokumentow(listy.naleznosci, waluty);
        dokumentow(listy.zobowiazania, waluty);
    }
    return waluty;
}

// A side's total in its one currency. Amounts in two currencies have no sum: the field shows
// none rather than euro added to złoty, and posting says why it refuses them.
void pokazSume(PoleZlotowki& pole, const std::vector<WierszKompensaty>& strona, const ListyKompensaty& listy)
{
    const auto waluty = walutySumy(strona, listy);
    // Only rows with an amount count here. A side listing złoty and euro documents with nothing
    // set yet therefore shows a total of 0 without a symbol, and the field is cleared only once
    // amounts in both currencies are set.
    const bool jednaWaluta = walutyRozliczen({strona, {}}).size() <= 1;
    pole.ustawSymbol(jednaWaluta && waluty.size() <= 1 ? Waluta::symbol(waluty.empty() ? "" : waluty.front()) : "");
    if (jednaWaluta)
        pole.ustawDana(sumaRozliczen(strona));
    else
        pole.wyczysc();
}

}   // namespace

std::shared_ptr<EdycjaKompensaty> EdycjaKompensaty::nowy(int numer, Okno* rodzic)
{
    // The window has to be owned by a shared_ptr from the start, since rozlicz() calls
    // shared_from_this().
    auto okno = std::make_shared<EdycjaKompensaty>();
    if (!okno->init(numer, rodzic))
        return nullptr;
    return okno;
}

bool EdycjaKompensaty::init(int numer, Okno* rodzic)
{
    podglad_ = numer != 0;
    // A number that is still free has no document to preview: init fails before the window is
    // built and nowy() returns null.
    if (podglad_ && numerWolny(numer))
        return false;
    if (!Init(rodzic, {795, 500}, podglad_ ? "Podgląd kompensaty" : "Wprowadzanie nowej kompensaty", 0, 142))
        return false;

    zbudujNaglowek();
    oNaleznosciNaglowek = &drawingArea().dodaj<Napis>(Pozycja{10, 400}, "Należności");
    // The list keeps a reference to this vector, so listy_ may be assigned new contents later but
    // must live as long as the list does.
    oNaleznosci = &zbudujListe(listy_.naleznosci);
    oNaleznosciStopka = &zbudujStopke(oNaleznosciRazem);
    oZobowiazaniaNaglowek = &drawingArea().dodaj<Napis>(Pozycja{400, 400}, "Zobowiązania");
    oZobowiazania = &zbudujListe(listy_.zobowiazania);
    oZobowiazaniaStopka = &zbudujStopke(oZobowiazaniaRazem);
    // One empty row on each side stands in until documents are loaded.
    listy_.naleznosci = {utworzPustyWierszTabeli()};
    listy_.zobowiazania = {utworzPustyWierszTabeli()};

    if (podglad_) {
        wczytaj(numer);
        Ramka->dodaj("Drukuj", 4, "", [this] { drukuj(); }).skrotKlawiszowy(Klawisz::F5);
        Ramka->dodaj("Zakończ", 24, "Zamknij podgląd kompensaty.", [this] { destroy(); }).skrotKlawiszowy(Klawisz::F10);
    } else {
        // Set only for a new document, so choosing a row in the preview opens no editor.
        oNaleznosci->itemSelected = [this] { edycjaNaleznosci(); };
        oZobowiazania->itemSelected = [this] { edycjaZobowiazania(); };
        oNumer->ustawDana(pierwszyWolny());
        Ramka->dlugoscPrzycisku = 120;
        Ramka->dodaj("Należność", 112, "", [this] { edycjaNaleznosci(); }).skrotKlawiszowy(Klawisz::F2);
        Ramka->dodaj("Zobowiązanie", 113, "", [this] { edycjaZobowiazania(); }).skrotKlawiszowy(Klawisz::F3);
        Ramka->dodaj("Auto", 157, "", [this] { auto_(); }).skrotKlawiszowy(Klawisz::F4);
        Ramka->dodaj("Rozlicz", 21, "", [this] { rozlicz(); }).skrotKlawiszowy(Klawisz::F5);
    }
    Ramka->rozmiesc();
    // Needs the header, both lists and both footers, so it comes after all of them are built; the
    // positions given to them before are provisional.
    uloz();
    oNaleznosci->refreshAll();
    oZobowiazania->refreshAll();
    oblicz();
    show();
    if (!podglad_)
        oNumer->setInputFocus();
    return true;
}

void EdycjaKompensaty::zbudujNaglowek()
{
    auto& o = drawingArea();
    oNaglowek = &o.dodaj<::Ramka>(Pozycja{0, 0}, Naglowek, "");
    // Records each header control with its offset from the corner of the header frame. The
    // controls are created at an empty position and get their real one in uloz(); a control added
    // without this call would not move with the header.
    auto w = [this](Kontrolka& k, Pozycja p) { naglowek_.push_back({&k, p}); };

    w(o.dodaj<Napis>(Pozycja{}, "Numer"), {10, 40});
    oNumer = &o.dodaj<PoleLiczby>(Pozycja{}, Rozmiar{50, 20});
    oNumer->Ustaw(5, 0, false);
    oNumer->wymagane();
    oNumer->helplink("Numer dokumentu kompensaty w roku księgowym.");
    w(*oNumer, {100, 40});
    w(o.dodaj<Napis>(Pozycja{}, "/"), {152, 42});
    oRok = &o.dodaj<PoleTekstowe>(Pozycja{}, Rozmiar{50, 20});
    // The accounting year is shown beside the number but cannot be changed here.
    oRok->ustawDana(std::to_string(RokKsiegowy()));
    oRok->disable();
    w(*oRok, {160, 40});
    oPrzyciskNumeracji = &o.dodaj<PrzyciskPola>(Pozycja{}, 40);
    oPrzyciskNumeracji->activate = [this] { menu(); };
    oPrzyciskNumeracji->zPola(*oNumer);
    oPrzyciskNumeracji->helplink("Pierwszy wolny albo kolejny wolny numer kompensaty.");
    w(*oPrzyciskNumeracji, {210, 40});
    w(o.dodaj<Napis>(Pozycja{}, "Data dokumentu"), {240, 40});
    oData = &o.dodaj<PoleDaty>(Pozycja{});
    oData->helplink("Data kompensaty; jest też datą jej zapłat.");
    w(*oData, {340, 40});
    w(o.dodaj<Napis>(Pozycja{}, "Kontrahent"), {10, 10});
    oKontrahent = &o.dodaj<PoleKlienta>(Pozycja{}, Rozmiar{325, 20});
    oKontrahent->wymagane();
    oKontrahent->helplink("Kontrahent, którego należności i zobowiązania są kompensowane.");
    // Choosing from the list and then leaving the field can report the same contractor twice;
    // zmianaKontrahenta() acts on the first report only.
    oKontrahent->itemSelected = [this] { zmianaKontrahenta(); };
    // Typing the name and leaving the field chooses it too.
    oKontrahent->bWyjscie = [this] { zmianaKontrahenta(); };
    w(*oKontrahent, {100, 10});
    w(oKontrahent->zWizytowka(), {430, 10});
}

::Przegladarka& EdycjaKompensaty::zbudujListe(std::vector<WierszKompensaty>& lista)
{
    auto& p = drawingArea().dodaj<::Przegladarka>(Pozycja{10, 95}, Rozmiar{380, 200});
    p.Wiersze = 2;
    p.liczba = [&lista] { return lista.size(); };
    // The lambda copies the function pointer but refers to the list, so every redraw shows the
    // current amounts without the columns being set up again.
    for (const auto& k : KolumnyListy)
        p.addColumn([&lista, f = k.wartosc](std::size_t i) { return f(lista[i]); }, k.szerokosc, k.naglowek, k.typ);
    // The number stays in sight when a narrow list scrolls to the dates.
    p.zamrozPierwszaKolumne();
    p.create();
    return p;
}

// Builds the panel with the total and hands the field back through `razem`, since the window needs
// both: the panel to place it, the field to fill it. The field is disabled because its value is
// computed.
PanelSkalowany& EdycjaKompensaty::zbudujStopke(PoleZlotowki*& razem)
{
    auto& panel = drawingArea().dodaj<PanelSkalowany>(Pozycja{10, 55}, Rozmiar{270, 30});
    panel.obszar().dodaj<Napis>(Pozycja{5, 5}, "Razem do rozliczenia");
    razem = &panel.obszar().dodaj<PoleZlotowki>(Razem, Rozmiar{100, 20});
    razem->Ustaw(12, 2, true);
    razem->disable();
    return panel;
}

// Places everything from the current size of the drawing area, so it can be repeated after a
// resize or a change of unit with the same result.
void EdycjaKompensaty::uloz()
{
    const Rozmiar r = drawingAreaCurrentSize();
    // Centred across and 10 below the top edge, as heights count from the bottom: an area of 800
    // by 500 puts the header at 170, 420.
    const Pozycja glowa{(r.szerokosc - Naglowek.szerokosc) / 2, r.wysokosc - Naglowek.wysokosc - 10};
    oNaglowek->przesun(glowa, Naglowek);
    for (const auto& m : naglowek_)
        m.kontrolka->przesun({glowa.x + m.pozycja.x, glowa.y + m.pozycja.y}, m.kontrolka->rozmiar());

    // Half the width less the margins, and the height left between the footers and the header. At
    // 800 by 500 each list is 385 by 295: the left one spans 10 to 395, the right one 405 to 790,
    // and both end at height 390, leaving room for the captions below the header at 420.
    const Rozmiar lista{r.szerokosc / 2 - 15, r.wysokosc - 95 - Naglowek.wysokosc - 40};
    // The totals are as wide as the largest amount they hold, in the unit they show now.
    const int razem = oNaleznosciRazem->szerokoscNajszerszej();
    for (auto* pole : {oNaleznosciRazem, oZobowiazaniaRazem})
        pole->przesun(Razem, {razem, 20});
    // The caption's 150, the field and a margin of 20: a field 100 wide gives a panel of 270.
    const Rozmiar stopka{Razem.x + razem + 20, 30};
    struct Strona {
        ::Przegladarka* przegladarka;
        Napis* naglowek;
        PanelSkalowany* stopka;
        int x;
    };
    for (const auto& s : {Strona{oNaleznosci, oNaleznosciNaglowek, oNaleznosciStopka, 10},
                          Strona{oZobowiazania, oZobowiazaniaNaglowek, oZobowiazaniaStopka, r.szerokosc / 2 + 5}}) {
        s.przegladarka->przesun({s.x, 95}, lista);
        const Rozmiar n = s.naglowek->rozmiar();
        s.naglowek->przesun({s.x + (lista.szerokosc - n.szerokosc) / 2, 95 + lista.wysokosc + 5}, n);
        // Aligned with the right edge of its list, so a wider total grows to the left.
        s.stopka->przesunPanel({s.x + lista.szerokosc - stopka.szerokosc, 55}, stopka);
    }
}

void EdycjaKompensaty::drawingAreaResize(Rozmiar stary, Rozmiar nowy)
{
    // The layout reads the current size itself; the two sizes are only passed on to the base
    // class.
    uloz();
    Plan::drawingAreaResize(stary, nowy);
}

void EdycjaKompensaty::setInputFocus()
{
    // The lists are in memory; a redraw is all that coming back to the window needs.
    if (oNaleznosci)
        oNaleznosci->refreshAll();
    if (oZobowiazania)
        oZobowiazania->refreshAll();
}

void EdycjaKompensaty::anuluj()
{
    // Any amount other than zero counts as entered work, a negative one included.
    const auto ustawiona = [](const std::vector<WierszKompensaty>& lista) {
        return std::any_of(lista.begin(), lista.end(), [](const WierszKompensaty& w) { return !w.rozlicz.zero(); });
    };
    // The question comes only for a new document in a window still open with an amount set on
    // either side; answering no keeps the window, and in every other case the base class cancels
    // at once.
    if (!podglad_ && !zamkniete() && (ustawiona(listy_.naleznosci) || ustawiona(listy_.zobowiazania))
        && !Pytanie("Kompensata nie została rozliczona. Czy chcesz zrezygnować z wprowadzonych zmian?"))
        return;
    Plan::anuluj();
}

void EdycjaKompensaty::zmianaKontrahenta()
{
    std::string powod;
    // The text in `powod` is not shown: a missing or wrong name simply loads nothing. The test of
    // aktywna() also stops a second call once the field has been disabled below.
    if (podglad_ || !oKontrahent->aktywna() || oKontrahent->pusta() || !oKontrahent->poprawna(powod))
        return;
    // One contractor per window: the lists are loaded once, and the amounts set in them stay.
    oKontrahent->disable();
    wczytajPonownie();
}

void EdycjaKompensaty::wczytajPonownie()
{
    OknoOczekiwania czekaj("");
    // Replaces both lists whole, so amounts set in them are lost. That suits its two uses: the
    // first load, and the reload after posting found the documents changed.
    listy_ = wczytajOtwarteDokumenty(oKontrahent->pobierzDana());
    oZobowiazania->refreshAll();
    oNaleznosci->refreshAll();
    oblicz();
}

void EdycjaKompensaty::oblicz()
{
    pokazSume(*oNaleznosciRazem, listy_.naleznosci, listy_);
    pokazSume(*oZobowiazaniaRazem, listy_.zobowiazania, listy_);
    // Another unit may take more room.
    uloz();
}

void EdycjaKompensaty::edycja(::Przegladarka& przegladarka, std::vector<WierszKompensaty>& lista)
{
    // The check for an empty list also protects the next line, where size() - 1 would wrap round
    // to a huge index.
    if (podglad_ || lista.empty())
        return;
    // A position past the end falls on the last row: with 3 rows, position 7 gives index 2.
    auto& wiersz = lista[std::min(przegladarka.nPos(), lista.size() - 1)];
    edytor_ = EdycjaPozycjiKompensaty::nowy(wiersz, this);
    // Runs when the row editor saves: the list is redrawn and both totals are computed again,
    // because the currency shown for one side can depend on the other.
    edytor_->bOnZapiszZmiany = [this, &przegladarka] {
        przegladarka.refreshAll();
        oblicz();
    };
}

void EdycjaKompensaty::edycjaNaleznosci()
{
    edycja(*oNaleznosci, listy_.naleznosci);
}

void EdycjaKompensaty::edycjaZobowiazania()
{
    edycja(*oZobowiazania, listy_.zobowiazania);
}

// The trailing underscore is needed because auto is a C++ keyword. The matching replaces amounts
// already set on ledger rows, but only in memory; nothing is stored until rozlicz().
void EdycjaKompensaty::auto_()
{
    if (!Pytanie("Automatyczna kompensata pozwoli na wyznaczenie największej dopuszczalnej kompensaty dla danego "
                 "klienta. Kompensowane będą kolejne dokumenty według terminu ich płatności.\r\n\r\nCzy chcesz dokonać "
                 "teraz automatycznej kompensaty?"))
        return;
    dopasujKompensate(listy_);
    oZobowiazania->refreshAll();
    oNaleznosci->refreshAll();
    oblicz();
}

bool EdycjaKompensaty::rozlicz()
{
    // Text that is no number or date would read as 0 or as the empty date.
    for (PoleEdycji* pole : std::initializer_list<PoleEdycji*>{oNumer, oData})
        if (std::string powod; !pole->poprawna(powod)) {
            Niepowodzenie(powod);
            pole->setInputFocus();
            return false;
        }
    const int numer = static_cast<int>(oNumer->pobierzDana().calkowita());
    DokumentKompensaty dokument;
    dokument.numer = numer;
    dokument.data = oData->pobierzDana();
    dokument.nazwaSkr = oKontrahent->pobierzDana();
    // A copy, so the window keeps its own lists if posting is refused.
    dokument.listy = listy_;
    WynikKsiegowania wynik;
    {
        // Sized for two steps per row: 3 receivables and 2 payables make 10. The inner block ends
        // the progress window before any message appears.
        OknoPostepu postep(static_cast<long>(2 * (listy_.naleznosci.size() + listy_.zobowiazania.size())),
                           "Trwa wprowadzanie kompensaty");
        wynik = zaksiegujKompensate(dokument, [&] { postep.zrob(); });
    }
    if (!wynik.zaksiegowana()) {
        Niepowodzenie(wynik.komunikat);
        // The next free number is put in at once, so the user can post again without retyping; the
        // amounts stay as set.
        if (wynik.odmowa == Odmowa::NumerZajety)
            oNumer->ustawDana(kolejnyWolny());
        if (wynik.odmowa == Odmowa::NumerZerowy || wynik.odmowa == Odmowa::NumerZajety)
            oNumer->setInputFocus();
        if (wynik.odmowa == Odmowa::BrakDaty)
            oData->setInputFocus();
        // The amounts were set on figures that no longer hold: the lists as they are now.
        if (wynik.odmowa == Odmowa::Zmieniony)
            wczytajPonownie();
        return false;
    }
    // The window is gone before the question, so "no" leaves a stored compensation and no window.
    const auto trzymaj = shared_from_this();
    // `trzymaj` keeps this object alive past destroy(), since drukuj() is still called on it. The
    // number printed is the local copy, so no field of the closed window is read.
    destroy();
    if (Pytanie("Kompensata została wprowadzona. Czy chcesz ją teraz wydrukować?"))
        drukuj(numer);
    return true;
}

void EdycjaKompensaty::menu()
{
    // Either choice only fills the field; a number taken in the meantime is still refused at
    // posting.
    MenuPodreczne(*oPrzyciskNumeracji, {{"~Pierwszy wolny", [this] { oNumer->ustawDana(pierwszyWolny()); }},
                                        {"~Kolejny wolny", [this] { oNumer->ustawDana(kolejnyWolny()); }}});
}

void EdycjaKompensaty::drukuj()
{
    drukuj(static_cast<int>(oNumer->pobierzDana().calkowita()));
}

void EdycjaKompensaty::drukuj(int numer)
{
    // Only the number is passed on, so the printout does not depend on the lists held by this
    // window.
    DrukujRozliczenieKompensata(numer);
}

std::string EdycjaKompensaty::pelenNumer() const
{
    // The leading :: is required: without it the name would find this method, which takes no
    // argument.
    return ::pelenNumer(static_cast<int>(oNumer->pobierzDana().calkowita()));
}

void EdycjaKompensaty::wczytaj(int numer)
{
    OknoOczekiwania czekaj("Trwa odtwarzanie dokumentu kompensaty");
    const auto dokument = wczytajKompensate(numer);
    // The fields are locked before the result is checked, so a preview whose document was not
    // found cannot be edited either; it keeps the empty rows set in init().
    oNumer->disable();
    oPrzyciskNumeracji->disable();
    oKontrahent->disable();
    oData->disable();
    if (!dokument)
        return;
    oNumer->ustawDana(dokument->numer);
    // Shown only: a reported choice would load today's open documents over the stored rows.
    oKontrahent->setData(dokument->nazwaSkr);
    oData->ustawDana(dokument->data);
    listy_ = dokument->listy;
}

const OpisKlasy* EDYCJAKOMPENSATY()
{
    // Created on the first call and shared by later ones, so the returned pointer stays valid and
    // must not be deleted. Its factory opens the window with the default arguments of nowy() and
    // may return null.
    static const OpisKlasy opis{"EdycjaKompensaty", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(EdycjaKompensaty::nowy()); }};
    return &opis;
}
