/*
 * Shows the table of interest rates and lets the user add, edit, print and delete them. init
 * supplies the editor factory and the browser, while adding, editing and printing are left to the
 * base class; deletion is handled here.
 */
#include "interest/plan_stawek_odsetki.h"

#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "interest/edycja_stawek_odsetki.h"

std::shared_ptr<PlanStawekOdsetki> PlanStawekOdsetki::nowy(Okno* rodzic)
{
    auto plan = std::make_shared<PlanStawekOdsetki>();
    if (!plan->init(rodzic))
        return nullptr;
    return plan;
}

bool PlanStawekOdsetki::init(Okno* rodzic)
{
    if (!Init(rodzic, {460, 350}, "Stawki odsetkowe", 0, 148))
        return false;
    // Makes a new editor for each request, tied to the work area and the record it is given. It
    // captures this window, which is also the editor's parent.
    oOknoEdycji = [this](const std::string& tytul, std::int64_t rekord) {
        auto edytor = std::make_shared<EdycjaStawekOdsetki>();
        edytor->init(tytul, WorkSpace(), rekord, this);
        return edytor;
    };
    auto& lista = utworzPrzegladarke({5, 57}, OtworzZbior("StOdst"));
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[DATA]); }, 10, "Data", Typ::Data, 1);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[STAWKA]); }, 12, "Stawka [%]", Typ::Liczba);
    lista.itemSelected = [this] { edytuj("Edycja stawki"); };
    lista.create();

    Ramka->dlugoscPrzycisku = 80;
    // The qualification is needed: the static nowy of this class hides the base method of the same
    // name, and a title does not convert to a window pointer.
    Ramka->dodaj("Nowy", 6, "Dodaj nową stawkę odsetek.", [this] { Plan::nowy("Nowa stawka"); })
        .skrotKlawiszowy(Klawisz::F2);
    Ramka->dodaj("Edytuj", 8, "Popraw wybraną stawkę.", [this] { edytuj("Edycja stawki"); })
        .skrotKlawiszowy(Klawisz::F4);
    Ramka->dodaj("Drukuj", 4, "Wydrukuj listę stawek.", [this] { drukuj(); }).skrotKlawiszowy(Klawisz::F5);
    Ramka->dodaj("Usuń", 12, "Usuń wybraną stawkę.", [this] { usun(); }).skrotKlawiszowy(Klawisz::F8);
    Ramka->rozmiesc();
    show();
    return true;
}

void PlanStawekOdsetki::usun()
{
    // An empty list returns before the question, since there is no date to ask about. The question
    // names the date of the current row, and that same row is deleted on consent. Interest stored
    // earlier is not reckoned again here.
    auto& obszar = WorkSpace();
    if (obszar.eof())
        return;
    if (!Pytanie("Czy jesteś pewien, że chcesz usunąć wybraną stawkę z dnia " + Przytnij(obszar[DATA].tekst()) + "?"))
        return;
    obszar.UsunRekord();
    Przegladarka->refreshAll();
}

const OpisKlasy* PLANSTAWEKODSETKI()
{
    static const OpisKlasy opis{"PlanStawekOdsetki", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(PlanStawekOdsetki::nowy(nullptr)); }};
    return &opis;
}
