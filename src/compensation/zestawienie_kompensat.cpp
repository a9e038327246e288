/*
 * Shows the stored compensations in a browser over the "Kompens" table and starts the work on
 * them. The window is built once in init, which ties the buttons, their keys and the choice of a
 * row to the methods below. Those that work on one document take its number from the current row
 * of the shared work area and hand it on, with 0 standing for a new document.
 */
#include "compensation/zestawienie_kompensat.h"

#include "compensation/dokument_kompensaty.h"
#include "compensation/edycja_kompensaty.h"
#include "compensation/numeracja_kompensat.h"
#include "compensation/wydruk_kompensaty.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"

namespace {

// "    7/2026": the number right-aligned in five places and the current accounting year.
Wartosc numerKolumny(const ObszarRoboczy& o)
{
    const std::string numer = std::to_string(o[NUMER].calkowita());
    // The size is tested before subtracting because it is unsigned: for six digits, 5 - 6 would
    // wrap to a huge count of spaces. Number 42 gets three spaces, and one of five or more digits
    // gets none.
    return {std::string(numer.size() < 5 ? 5 - numer.size() : 0, ' ') + numer + "/" + std::to_string(RokKsiegowy())};
}

// One column of the register; blok makes the cell's value from the work area it is given.
struct Kolumna {
    const char* naglowek;
    int szerokosc;
    Typ typ;
    int porzadek;
    BlokKolumny blok;
};

const std::vector<Kolumna>& kolumny()
{
    // Built on the first call and shared by every window of this class, so the blocks must not
    // capture anything of one window.
    static const std::vector<Kolumna> k = {
        {"Numer\rdokumentu", 10, Typ::Tekst, 1, numerKolumny},
        {"Kontrahent", 25, Typ::Tekst, 2, [](const ObszarRoboczy& o) { return Wartosc(o[NAZWA_SKR]); }},
        {"Data\rdokumentu", 10, Typ::Data, 3, [](const ObszarRoboczy& o) { return Wartosc(o[DATA_DOK]); }},
        {"Wartość\rkompensaty", 13, Typ::Liczba, 0, [](const ObszarRoboczy& o) { return Wartosc(o[WARTOSC]); }},
    };
    return k;
}

}   // namespace

std::shared_ptr<ZestawienieKompensat> ZestawienieKompensat::otworz(Okno* rodzic)
{
    auto okno = std::make_shared<ZestawienieKompensat>();
    if (!okno->init(rodzic))
        return nullptr;
    return okno;
}

// The base Init comes first, and a failure there ends the method before the list and buttons are
// made.
bool ZestawienieKompensat::init(Okno* rodzic)
{
    if (!Init(rodzic, {600, 400}, "Kompensaty", 0, 142))
        return false;
    auto& lista = utworzPrzegladarke({5, 57}, OtworzZbior("Kompens"));
    lista.Wiersze = 2;
    for (const auto& k : kolumny())
        lista.addColumn(k.blok, k.szerokosc, k.naglowek, k.typ, k.porzadek);
    // Choosing a row does the same as "Podgląd". This callback and those of the buttons hold a
    // bare `this`, so they must not run after the window is gone.
    lista.itemSelected = [this] { podglad(); };
    lista.create();
    lista.przeskalujProporcjonalnie();

    Ramka->dodaj("Nowy", 6, "", [this] { nowy(); }).skrotKlawiszowy(Klawisz::F2);
    Ramka->dodaj("Podgląd", 15, "", [this] { podglad(); }).skrotKlawiszowy(Klawisz::F3);
    Ramka->dodaj("Drukuj", 4, "", [this] { drukuj(); }).skrotKlawiszowy(Klawisz::F5);
    Ramka->dodaj("Usuń", 12, "", [this] { usun(); }).skrotKlawiszowy(Klawisz::F8);
    Ramka->rozmiesc();
    show();
    lista.skoczNaKoniec();
    return true;
}

void ZestawienieKompensat::nowy(const std::string& /*tytul*/)
{
    EdycjaKompensaty::nowy(0, this);
}

void ZestawienieKompensat::podglad()
{
    // At the end of an empty register the number reads 0, which opens a new document.
    const auto& o = WorkSpace();
    EdycjaKompensaty::nowy(o.eof() ? 0 : static_cast<int>(o[NUMER].calkowita()), this);
}

void ZestawienieKompensat::drukuj()
{
    DrukujRozliczenieZestawienieKompensat(WorkSpace());
}

void ZestawienieKompensat::usun()
{
    auto& o = WorkSpace();
    if (o.eof())
        return;
    // Taken before the question, so that the document named there is the one deleted.
    const int numer = static_cast<int>(o[NUMER].calkowita());
    if (!Pytanie("Zamierzasz usunąć dokument kompensaty " + pelenNumer(numer)
                 + ". Usunięcie dokumentu kompensaty nie spowoduje usunięcia zapłat-kompensat wykonanych na podstawie "
                   "dokumentu kompensaty. Zapłaty-kompensaty należy usunąć w oknie zestawienia zapłat.\r\n\r\nCzy "
                   "jesteś pewien że chcesz kontynuować?"))
        return;
    usunKompensate(numer);
    // The work area is refreshed after the delete and before the redraw, as the browser would
    // otherwise draw from rows read earlier.
    o.odswiez();
    Przegladarka->refreshAll();
}

const OpisKlasy* ZESTAWIENIEKOMPENSAT()
{
    // Static, so the returned pointer stays valid after the call. When the window cannot open, the
    // cast passes the null pointer on.
    static const OpisKlasy opis{"ZestawienieKompensat", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(ZestawienieKompensat::otworz(nullptr)); }};
    return &opis;
}
