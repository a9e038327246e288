/*
 * Lists the receivables of the accounting year and keeps their stored interest in step with the
 * chosen dates. Opening the window and confirming the date dialog both end in nalicz, which
 * filters the list, collects the same documents by a query, has Odsetki store their periods and
 * then refreshes the list and the pane below it. The pane follows the current row through
 * aktualizujPrzegladarkeDodatkowa, which init must assign before it calls nalicz.
 */
#include "interest/plan_odsetek.h"

#include <cstdio>

#include "common/okno_dat_odsetek.h"
#include "host/ledger/blok_pola.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/registers/edycja_dziennika.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/okno_szukania.h"
#include "interest/kolory_pism.h"
#include "interest/odsetki.h"
#include "interest/przegladarka_odsetek.h"

namespace {

constexpr int Naleznosc = NumerTypu(TypRozrachunku::Naleznosc);

// The block keeps a reference to the field, not a copy, so it may be given only field objects that
// outlive the browser; a temporary would leave the reference dangling.
BlokKolumny pole(const PoleC& p)
{
    return [&p](const ObszarRoboczy& o) { return Wartosc(o[p]); };
}

BlokKolumny pole(const PoleD& p)
{
    return [&p](const ObszarRoboczy& o) { return Wartosc(o[p]); };
}

}   // namespace

// The end must be strictly later than the start, so a single day is refused. With the accounting
// year 2024 and today 10 March 2024, 1 January to 10 March passes, while an end of 11 March or a
// start of 31 December 2023 does not. Only the dialog applies this check; the reckoning done on
// opening does not pass through it.
std::optional<std::string> BladDatNaliczenia(const Data& od, const Data& do_, const Data& dzis, int rokKsiegowy)
{
    // An empty date is earlier than any, so either one empty is refused.
    if (do_ <= od || do_ > dzis || od < PierwszyDzienRoku(rokKsiegowy))
        return "Nie można utworzyć odsetek dla tak zdefiniowanych dat.";
    return std::nullopt;
}

PlanOdsetek::PlanOdsetek() = default;
// Defined here, where PrzegladarkaOdsetek is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
PlanOdsetek::~PlanOdsetek() = default;

std::shared_ptr<PlanOdsetek> PlanOdsetek::nowy(Okno* rodzic)
{
    auto plan = std::make_shared<PlanOdsetek>();
    if (!plan->init(rodzic))
        return nullptr;
    return plan;
}

bool PlanOdsetek::init(Okno* rodzic)
{
    // Set before anything is built, because the filter below and the first reckoning use both
    // dates.
    dOd_ = PierwszyDzienRoku(RokKsiegowy());
    dDo_ = Dzisiaj();
    if (!Init(rodzic, {785, 500}, "Odsetki", 0, 141))
        return false;
    auto& lista = utworzPrzegladarke({5, 57}, OtworzZbior("DZIENNIK"));
    lista.Wiersze = 2;
    ustawFiltr(dOd_, dDo_);
    lista
        .addColumn(
            [this](const ObszarRoboczy& o) {
                if (o.eof())
                    return Wartosc();
                // A lookup with find adds nothing while a cell is drawn. A record that has no
                // number yet shows dots, whereas one entered with 0 shows an empty cell.
                const auto n = Numeracja.find(o.rekord());
                if (n == Numeracja.end())
                    return Wartosc("...");
                return n->second == 0 ? Wartosc() : Wartosc(static_cast<long long>(n->second));
            },
            8, "Lp", Typ::Liczba)
        .miejsca = 0;
    lista.addColumn(BLOKPOLAR("ROZLICZONY"), 9, "Rozliczono", Typ::Logiczna);
    lista.addColumn(pole(NUMER_DOK), 25, "Numer\rdokumentu", Typ::Tekst, 3);
    lista.addColumn(pole(NAZWA_SKR), 20, "Kontrahent", Typ::Tekst, 2);
    lista.addColumn(pole(DATA), 10, "Data\rdokumentu", Typ::Data, 4);
    lista.addColumn(pole(TERMIN_P), 10, "Termin\rpłatności", Typ::Data, 15);
    lista.addColumn(BLOKPOLAR("ZWLOKA"), 7, "Zwłoka", Typ::Liczba, 18).miejsca = 0;
    lista.addColumn(BLOKPOLAR("CZAS_DO_Z"), 7, "Czas do\rzapłaty", Typ::Liczba).miejsca = 0;
    lista.addColumn(BLOKPOLAR("BRUTTO"), 15, "Wartość\rdokumentu", Typ::Liczba, 6);
    lista.addColumn(BLOKPOLAR("WARTOSC_Z"), 15, "Dotychczas\rzapłacono", Typ::Liczba);
    lista.addColumn(BLOKPOLAR("DO_ZAPLATY"), 13, "Pozostało do \rzapłaty", Typ::Liczba);
    lista.addColumn(pole(FORMA_P), 30, "Forma\rpłatności", Typ::Tekst);
    lista.itemSelected = [this] { podglad(); };
    // A document due today is not overdue yet. The day is read at each call of the block, so a
    // window left open past midnight goes by the new date.
    if (!TabelaBezKoloru())
        lista.ColorBlock = [](const ObszarRoboczy& o) {
            // Underpaid and past its due date: the settlement lists' overdue colour. Every other
            // row keeps the plain colours.
            if (FunkcjeRozliczenia::niedoplata(o) && o[TERMIN_P] < Dzisiaj())
                return KolorAlarmu;
            return KoloryWiersza{};
        };
    lista.create();
    lista.zamrozPierwszaKolumne();
    ustawNumeracje();
    // Sorting changes the order of the rows, so the running numbers have to be set again.
    lista.poSortowaniu = [this] { ustawNumeracje(); };

    okresy_ = std::make_unique<PrzegladarkaOdsetek>(drawingArea(), Pozycja{5, 57});
    utworzZakladke(okresy_->przegladarka());
    // Uses okresy_, so the pane has to exist before the first call. At the end of the list it is
    // given an empty key instead of fields of a row that is not there.
    aktualizujPrzegladarkeDodatkowa = [this] {
        auto& o = WorkSpace();
        if (o.eof())
            okresy_->aktualizuj("", "", Data());
        else
            okresy_->aktualizuj(o[NAZWA_SKR], o[NUMER_DOK], o[DATA]);
    };

    Ramka->dodaj("Podgląd", 15, "Pokaż wybrany dokument.", [this] { podglad(); }).skrotKlawiszowy(Klawisz::F3);
    Ramka->dodaj("Nalicz", 115, "Nalicz i zapamiętaj odsetki za wybrany okres.", [this] { rozpocznij(dOd_, dDo_); })
        .skrotKlawiszowy(Klawisz::F4);
    Ramka->dodaj("Odsetki", 115, "Pokaż notę odsetkową wybranego dokumentu.", [this] { nota(dDo_); })
        .skrotKlawiszowy(Klawisz::F5);
    Ramka->dodaj("Wyszukaj", 5, "Wyszukaj dokument.", [this] { szukaj(); }).skrotKlawiszowy(Klawisz::F9);
    Ramka->rozmiesc();
    drawingAreaResize(drawingAreaCurrentSize(), drawingAreaCurrentSize());
    show();
    // Comes last: it refreshes the browser and calls the pane's update without testing that either
    // is there.
    nalicz(dOd_, dDo_);
    return true;
}

// Both end dates are included. The condition has to fit the buffer, since snprintf would cut a
// longer one at 159 characters and leave a broken expression; enlarge the buffer when adding to
// it.
void PlanOdsetek::ustawFiltr(const Data& dOd, const Data& dDo)
{
    char tekst[160];
    std::snprintf(tekst, sizeof tekst, R"(ROZL_TYP=%d .AND. DATA>=CToD("%s") .AND. DATA<=CToD("%s"))", Naleznosc,
                  dOd.tekst().c_str(), dDo.tekst().c_str());
    WorkSpace().ustawFiltr(tekst);
}

void PlanOdsetek::nalicz(const Data& dOd, const Data& dDo)
{
    ustawFiltr(dOd, dDo);
    const Rok rok = BiezacyRokKsiegowy();
    // The listed receivables, read by one query of the fields that name them.
    std::vector<KluczDokumentu> dokumenty;
    {
        // Repeats the condition of ustawFiltr, with the year added. Change the two together, or
        // the documents reckoned will differ from those listed. The inner block ends the query
        // before the storing begins.
        auto q =
            XQL("FROM DZIENNIK WHERE ROK={1} AND ROZL_TYP={2} AND DATA>={3} AND DATA<={4}", {rok, Naleznosc, dOd, dDo});
        q.czytajTylkoPola(NAZWA_SKR, NUMER_DOK, DATA);
        for (q.idzNaPoczatek(); q; q.pomin())
            dokumenty.push_back({q[NAZWA_SKR], q[NUMER_DOK], q[DATA], rok});
    }
    {
        // The bar is sized by the listed rows, and the callback runs once for each of them, so a
        // document listed twice still counts as two steps although it is reckoned once.
        OknoPostepu postep(static_cast<long>(dokumenty.size()), "Trwa naliczanie odsetek");
        Odsetki::naliczIZapisz(rok, dokumenty, dDo, [&postep] { postep.zrob(); });
    }
    Przegladarka->refreshAll();
    Przegladarka->skoczNaPoczatek();
    // The pane shows the periods just stored, also for the document it showed before.
    aktualizujPrzegladarkeDodatkowa();
    okresy_->odswiez();
}

void PlanOdsetek::rozpocznij(const Data& dOd, const Data& dDo)
{
    // Today and the accounting year are read when the dates are checked, not when the dialog
    // opens. The reckoning runs from the second callback, with the dates chosen there.
    OknoDatOdsetek::pokaz(
        {"Naliczanie odsetek", "Od dnia", "Wprowadź dzień, od którego mają być naliczane odsetki", "Na dzień",
         "Wprowadź dzień, do którego mają być naliczane odsetki"},
        dOd, dDo, [](const Data& od, const Data& do_) { return BladDatNaliczenia(od, do_, Dzisiaj(), RokKsiegowy()); },
        [this](const Data& od, const Data& do_) { nalicz(od, do_); }, this);
}

void PlanOdsetek::nota(const Data& dData)
{
    auto& o = WorkSpace();
    if (o.eof())
        return;
    // Under the year of the journal that holds the row, which is the accounting year, not the
    // year of its date: a document dated in another year is found where it is posted.
    const KluczDokumentu dokument{o[NAZWA_SKR], o[NUMER_DOK], o[DATA], BiezacyRokKsiegowy()};
    // The document's own date is passed as the start, because the default of 1095 days before
    // today could leave out an older document. The false lets a fully paid document into the note
    // as well.
    Odsetki::nowy(dokument.nazwaSkr, dokument, dData, dokument.dataDok, false, this);
}

void PlanOdsetek::szukaj()
{
    OknoSzukania::nowe({"NUMER_DOK", "NAZWA_SKR"}, {"Numer dokumentu", "Kontrahent"}, *Przegladarka, this);
}

void PlanOdsetek::podglad()
{
    auto& o = WorkSpace();
    if (o.eof())
        return;
    EdycjaDziennika::nowa("Podgląd wprowadzanego dokumentu", o, o.rekord(), this);
}

void PlanOdsetek::setInputFocus()
{
    Plan::setInputFocus();
    // Focus may arrive before init has assigned the update, and calling an empty function object
    // would throw.
    if (aktualizujPrzegladarkeDodatkowa)
        aktualizujPrzegladarkeDodatkowa();
}

const OpisKlasy* PLANODSETEK()
{
    // Built at the first call and kept until the program ends, so the returned pointer stays
    // valid. The factory opens the window without a parent and passes on the null pointer when
    // opening fails.
    static const OpisKlasy opis{"PlanOdsetek", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(PlanOdsetek::nowy(nullptr)); }};
    return &opis;
}
