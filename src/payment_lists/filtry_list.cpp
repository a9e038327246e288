/*
 * Builds the filter descriptions of four payment lists from a small set of shared conditions. Each
 * public function sets the dialog's size, captions and conditions; the helpers above them give
 * each condition its place, its default and a function that turns the entered value into a piece
 * of filter text. The pieces written here start with .AND., so they can be appended to one
 * another, and a choice outside its list adds nothing. Today's date comes in as a parameter and
 * decides the default dates.
 */
#include "payment_lists/filtry_list.h"

#include "host/ledger/typ_rozrachunku.h"
#include "host/values/tekst.h"

namespace {

// The order carries meaning: fragmentTypu takes the first item of either type list as a receivable
// and the second as a payable, and fragmentStanu numbers the states the same way. Reordering the
// words alone would change what the filter selects.
const std::vector<std::string> TypyDokumentow = {"przychody", "koszty"};
const std::vector<std::string> TypyRozliczenia = {"przychód", "koszt"};
const std::vector<std::string> StanyFaktur = {"zapłacone", "niezapłacone", "niezapłacone w terminie"};

// The chosen item's number, or 0 for none.
int numerPozycji(const Wartosc& w, std::size_t pozycji)
{
    if (w.typ() != Typ::Liczba)
        return 0;
    const Liczba n = w.liczba();
    // Choices count from 1 and must be whole: of three items 1, 2 and 3 pass, while 0, 4 and 2.5
    // give 0. The range is checked before the conversion to int below, so the number always fits.
    if (n != n.obetnij() || n < Liczba(1) || n > Liczba(static_cast<int>(pozycji)))
        return 0;
    return static_cast<int>(n.calkowita());
}

// ROZL_TYP of the chosen item: the first a receivable, the second a payable.
FragmentFiltru fragmentTypu(std::size_t pozycji)
{
    // The item count is captured by value, as the function is called long after fragmentTypu has
    // returned.
    return [pozycji](const Wartosc& w) -> std::string {
        const int n = numerPozycji(w, pozycji);
        if (!n)
            return "";
        // Whatever is not 1 counts as a payable, which holds only while the type lists have two
        // items.
        const TypRozrachunku typ = n == 1 ? TypRozrachunku::Naleznosc : TypRozrachunku::Zobowiazanie;
        return ".AND.(ROZL_TYP==" + std::to_string(NumerTypu(typ)) + ")";
    };
}

// The settlement state asked of the settlement functions on each row.
std::string fragmentStanu(const Wartosc& w)
{
    // A new state needs both an item in StanyFaktur and a case here; with the item alone it would
    // reach the default and filter nothing.
    switch (numerPozycji(w, StanyFaktur.size())) {
    case 1:
        return ".AND.FunkcjeRozliczenia():rozliczony()";
    case 2:
        return ".AND.FunkcjeRozliczenia():nierozliczony()";
    case 3:
        // Overdue: owing something past the due date, which an overpaid document never is.
        return ".AND.FunkcjeRozliczenia():niedoplata().AND.(TERMIN_P<Date())";
    default:
        return "";
    }
}

// The field and the value, both without their leading and trailing blanks, equal exactly.
FragmentFiltru fragmentPrzycietych(const std::string& pole)
{
    // For the field NAZWA_SKR, an entered " ABC " gives .AND.(AllTrim(NAZWA_SKR)=="ABC"). An empty
    // entry does not drop the condition, as an invalid choice does: it selects the rows whose
    // field is blank.
    return [pole](const Wartosc& w) {
        return ".AND.(AllTrim(" + pole + ")==\"" + Przytnij(w.tekstowa() ? w.tekst() : std::string()) + "\")";
    };
}

WarunekFiltru kontrahent(Pozycja miejsce, Pozycja miejscePola)
{
    return {.podpis = "Kontrahent",
            .miejsce = miejsce,
            .pomoc = "Zaznacz, aby pokazać tylko jednego kontrahenta.",
            .rodzaj = RodzajPolaFiltru::Kontrahent,
            .miejscePola = miejscePola,
            .rozmiarPola = {180, 20},
            .pomocPola = "Nazwa skrócona kontrahenta.",
            .domyslna = Wartosc(std::string()),
            .fragment = fragmentPrzycietych("NAZWA_SKR")};
}

WarunekFiltru formaPlatnosci(Pozycja miejsce, Pozycja miejscePola)
{
    return {.podpis = "Forma płatności",
            .miejsce = miejsce,
            .pomoc = "Zaznacz, aby pokazać tylko jedną formę płatności.",
            .rodzaj = RodzajPolaFiltru::FormaPlatnosci,
            .miejscePola = miejscePola,
            .rozmiarPola = {180, 20},
            .pomocPola = "Nazwa formy płatności.",
            .domyslna = Wartosc(std::string()),
            .fragment = fragmentPrzycietych("FORMA_P")};
}

// Only the caption's place is given; the field sits on the same line at x 130. The column is a
// parameter because the lists keep their dates in DATA, DATA_DOK or DATA_Z. The caption is just
// "Od", so nazwa is what tells two such conditions of one dialog apart.
WarunekFiltru odDaty(Pozycja miejsce, const std::string& pole, const Data& domyslna, const std::string& nazwa)
{
    return {.podpis = "Od",
            .miejsce = miejsce,
            .pomoc = "Zaznacz, aby pokazać tylko od tego dnia.",
            .rodzaj = RodzajPolaFiltru::Data,
            .miejscePola = {130, miejsce.y},
            .pomocPola = "Pierwszy dzień, włącznie.",
            .domyslna = Wartosc(domyslna),
            .fragment = FragmentOdDaty(pole),
            .nazwa = nazwa};
}

WarunekFiltru doDaty(Pozycja miejsce, const std::string& pole, const Data& domyslna, const std::string& nazwa)
{
    return {.podpis = "Do",
            .miejsce = miejsce,
            .pomoc = "Zaznacz, aby pokazać tylko do tego dnia.",
            .rodzaj = RodzajPolaFiltru::Data,
            .miejscePola = {130, miejsce.y},
            .pomocPola = "Ostatni dzień, włącznie.",
            .domyslna = Wartosc(domyslna),
            .fragment = FragmentDoDaty(pole),
            .nazwa = nazwa};
}

// The default places suit the two dialogs headed "Typ rozliczenia"; the documents list overrides
// them. The item count goes to the fragment too, so the accepted range follows the list passed in.
WarunekFiltru typ(const std::string& podpis, const std::vector<std::string>& pozycje)
{
    return {.podpis = podpis,
            .miejsce = {10, 165},
            .pomoc = "Zaznacz, aby pokazać tylko należności albo tylko zobowiązania.",
            .rodzaj = RodzajPolaFiltru::Wybor,
            .miejscePola = {130, -15},
            .rozmiarPola = {200, 200},
            .pomocPola = "Rodzaj rozrachunku.",
            .pozycje = pozycje,
            .domyslna = Wartosc(Liczba(1)),
            .fragment = fragmentTypu(pozycje.size())};
}

// The first state, paid documents, is the default choice.
WarunekFiltru faktury(Pozycja miejsce, Pozycja miejscePola)
{
    return {.podpis = "Faktury",
            .miejsce = miejsce,
            .pomoc = "Zaznacz, aby pokazać dokumenty zapłacone albo niezapłacone.",
            .rodzaj = RodzajPolaFiltru::Wybor,
            .miejscePola = miejscePola,
            .rozmiarPola = {200, 200},
            .pomocPola = "Stan rozliczenia dokumentu.",
            .pozycje = StanyFaktur,
            .domyslna = Wartosc(Liczba(1)),
            .fragment = fragmentStanu};
}

}   // namespace

OpisFiltru FiltrDokumentowZZaplatami(const Data& dzis)
{
    OpisFiltru f;
    f.rozmiar = {340, 255};
    f.napisy = {{{10, 135}, "Data dokumentu"}};
    // Adjusted as a local copy before the list below takes it; a change made after that would not
    // reach the filter.
    WarunekFiltru typDokumentu = typ("Typ dokumentu", TypyDokumentow);
    typDokumentu.miejsce = {10, 225};
    // In these dialogs a selection field lies 180 below its caption's y, as its height of 200
    // includes the list: here 225 - 180 = 45, and for the invoice state 165 - 180 = -15. Move the
    // two together.
    typDokumentu.miejscePola = {130, 45};
    f.warunki = {
        typDokumentu,
        kontrahent({10, 195}, {130, 195}),
        faktury({10, 165}, {130, -15}),
        odDaty({10, 105}, "DATA", PierwszyDzienRoku(dzis.rok()), "Data dokumentu od"),
        doDaty({10, 75}, "DATA", dzis, "Data dokumentu do"),
        formaPlatnosci({10, 45}, {130, 45}),
    };
    return f;
}

OpisFiltru FiltrZestawieniaZaplat(const Data& dzis)
{
    OpisFiltru f;
    f.rozmiar = {340, 285};
    f.napisy = {{{10, 225}, "Data dokumentu"}, {{10, 105}, "Data zapłaty"}};
    // Shared by both date ranges, documents in DATA_DOK and payments in DATA. On 15 May each
    // defaults to 1 January through 15 May.
    const Data poczatek = PierwszyDzienRoku(dzis.rok());
    f.warunki = {
        kontrahent({10, 255}, {130, 255}),
        odDaty({10, 195}, "DATA_DOK", poczatek, "Data dokumentu od"),
        doDaty({10, 165}, "DATA_DOK", dzis, "Data dokumentu do"),
        formaPlatnosci({10, 135}, {130, 135}),
        odDaty({10, 75}, "DATA", poczatek, "Data zapłaty od"),
        doDaty({10, 45}, "DATA", dzis, "Data zapłaty do"),
    };
    return f;
}

OpisFiltru FiltrHistoriiRozliczenia(const Data& dzis)
{
    OpisFiltru f;
    f.rozmiar = {340, 215};
    f.napisy = {{{10, 105}, "Data faktury"}};
    // The range ends on the last day of the year and not on dzis, so documents dated later this
    // year are included by default.
    f.warunki = {
        typ("Typ rozliczenia", TypyRozliczenia),
        faktury({10, 135}, {130, -45}),
        odDaty({10, 75}, "DATA", PierwszyDzienRoku(dzis.rok()), "Data faktury od"),
        doDaty({10, 45}, "DATA", OstatniDzienRoku(dzis.rok()), "Data faktury do"),
    };
    return f;
}

OpisFiltru FiltrZestawieniaZaplatKlienta(const Data& dzis)
{
    OpisFiltru f;
    f.rozmiar = {340, 195};
    f.napisy = {{{10, 105}, "Data zapłaty"}};
    // The payment date is DATA_Z in this list, while FiltrZestawieniaZaplat reads it from DATA, so
    // the date conditions cannot be copied between the two unchanged.
    f.warunki = {
        typ("Typ rozliczenia", TypyRozliczenia),
        formaPlatnosci({10, 135}, {130, 135}),
        odDaty({10, 75}, "DATA_Z", PierwszyDzienRoku(dzis.rok()), "Data zapłaty od"),
        doDaty({10, 45}, "DATA_Z", OstatniDzienRoku(dzis.rok()), "Data zapłaty do"),
    };
    return f;
}
