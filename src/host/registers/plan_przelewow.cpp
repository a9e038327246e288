/*
 * Shows the stored transfer orders in a list and ties its buttons and keys to adding, editing,
 * marking, exporting and deleting them. The list and the actions share one work area, so its
 * current record is the selected order, and code that walks the records has to put it back. The
 * exporter is looked up by class name when it is wanted, so the list works without it.
 */
#include "host/registers/plan_przelewow.h"

#include "host/registers/edycja_przelewu.h"
#include "host/registers/eksporter_przelewow.h"
#include "host/rejestr_klas.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"

// The object is made first and set up by init, because a constructor could not report failure;
// when init returns false the caller gets null and the half-made list is dropped.
std::shared_ptr<PlanPrzelewow> PlanPrzelewow::nowy(Okno* rodzic)
{
    auto plan = std::make_shared<PlanPrzelewow>();
    if (!plan->init(rodzic))
        return nullptr;
    return plan;
}

bool PlanPrzelewow::init(Okno* rodzic)
{
    if (!Init(rodzic, {795, 400}, "Polecenia przelewu"))
        return false;
    // The plan opens the editor it is given: one made here and opened already would get a second
    // dialog over the first.
    oOknoEdycji = [this](const std::string& tytul, std::int64_t rekord) -> std::shared_ptr<OknoEdycji> {
        auto edytor = std::make_shared<EdycjaPrzelewu>();
        edytor->init(tytul, WorkSpace(), rekord, this);
        return edytor;
    };
    // The list reads its columns from the opened PRZELEWY area, which WorkSpace() then gives to
    // the actions below.
    auto& lista = utworzPrzegladarke({5, 57}, OtworzZbior("PRZELEWY"));
    lista.Wiersze = 2;
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[DATA]); }, 10, "Data\rwykonania", Typ::Data, 1);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[KWOTA]); }, 12, "Kwota", Typ::Liczba);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[WALUTA]); }, 6, "Waluta", Typ::Tekst);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[TYTULEM]); }, 25, "Tytułem", Typ::Tekst);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(EdycjaPrzelewu::wJednejLinii(o[NAZWA])); }, 22,
                    "Odbiorca", Typ::Tekst);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[KONTO]); }, 28, "Rachunek\rodbiorcy", Typ::Tekst);
    lista.itemSelected = [this] { edytuj("Edycja polecenia przelewu"); };
    lista.create();
    lista.przeskalujProporcjonalnie();

    // The qualified name calls the base's nowy with a title; this class's own static nowy would
    // make another list.
    Ramka->dodaj("Nowy", 6, "Wprowadź nowe polecenie przelewu.", [this] { Plan::nowy("Nowe polecenie przelewu"); })
        .skrotKlawiszowy(Klawisz::F2);
    Ramka->dodaj("Edytuj", 8, "Popraw wybrane polecenie przelewu.", [this] { edytuj("Edycja polecenia przelewu"); })
        .skrotKlawiszowy(Klawisz::F4);
    Ramka
        ->dodaj("Zaznacz", 9, "Zaznacz polecenie do eksportu albo zdejmij zaznaczenie.", [this] { ZmienZaznaczenie(); })
        .skrotKlawiszowy(Klawisz::F9);
    Ramka
        ->dodaj("Eksport", 17, "Zapisz zaznaczone polecenia, a bez zaznaczenia wszystkie pokazane, do pliku dla banku.",
                [this] { eksport(); })
        .skrotKlawiszowy(Klawisz::F5);
    Ramka->dodaj("Usuń", 12, "Usuń wybrane polecenie przelewu.", [this] { usun(); }).skrotKlawiszowy(Klawisz::F8);
    Ramka->rozmiesc();
    show();
    lista.skoczNaKoniec();
    return true;
}

void PlanPrzelewow::usun()
{
    auto& obszar = WorkSpace();
    // With no row shown or the area past its end there is no order to ask about or delete.
    if (obszar.eof() || Przegladarka->liczbaWierszy() == 0)
        return;
    if (!Pytanie("Czy chcesz usunąć polecenie przelewu " + Przytnij(obszar[TYTULEM]) + "?"))
        return;
    // The record is locked before it is deleted, and only after the user agreed, so the question
    // holds no lock.
    obszar.ForceRecLock();
    obszar.UsunRekord();
    Przegladarka->refreshAll();
}

void PlanPrzelewow::eksport()
{
    // A class that is not registered, one without a factory and an object of another type all end
    // as a null pointer here, since dynamic_cast of null gives null, and so in one message.
    const OpisKlasy* klasa = ZnajdzKlase("EksportPrzelewow");
    const auto obiekt = klasa && klasa->utworz ? klasa->utworz() : nullptr;
    auto* eksporter = dynamic_cast<EksporterPrzelewow*>(obiekt.get());
    if (!eksporter) {
        Niepowodzenie("Eksport poleceń przelewu nie jest zainstalowany.");
        return;
    }
    auto& obszar = WorkSpace();
    // Collecting the marked orders moves the area; a remembered 0 means there is no record to
    // return to.
    const std::int64_t biezacy = obszar.rekord();
    // The marked orders as the list shows them, top to bottom; a mark left on a deleted order
    // offers nothing.
    for (const auto rekord : Przegladarka->rekordy())
        if (zaznaczony(rekord) && obszar.idzDo(rekord))
            eksporter->dodajWiersz(obszar);
    // The exporter gets the area standing on the user's selected order, not on the last one
    // collected. The same step follows the export, which may move the area again.
    if (biezacy)
        obszar.idzDo(biezacy);
    eksporter->eksport(obszar);
    if (biezacy)
        obszar.idzDo(biezacy);
}
