/*
 * Links purposes to contractors, both in a list window and through pobierz, which needs no window.
 * pobierz finds the row of a purpose, checks that its contractor is still in KLIENT and, if asked,
 * creates one and records it. Removing a row in the window drops only the link, so a later pobierz
 * with utworz set makes a new contractor.
 */
#include "host/registers/klienci_specjalni.h"

#include "host/registers/edycja_klienta_specjalnego.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"

namespace {

bool jestKlient(const std::string& nazwaSkr)
{
    return !nazwaSkr.empty() && XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(nazwaSkr)});
}

// The purpose in capitals, cut to the short name's width; when taken, a number after it,
// the purpose cut shorter so that the whole still fits.
std::string wolnaNazwa(const std::string& cel)
{
    const auto szerokosc = static_cast<std::size_t>(XDLLENGTH("KLIENT", "NAZWA_SKR"));
    const std::string baza = Wielkie(cel);
    std::string nazwa = PrzytnijPrawo(Obetnij(baza, szerokosc));
    // Numbering starts at 2, the bare name being the first. With a width of 10, "Kasa zapomogowa"
    // gives "KASA ZAPOM"; if that is taken, the text is cut to 8 and becomes "KASA ZAP 2".
    for (int n = 2; jestKlient(nazwa); ++n) {
        const std::string przyrostek = " " + std::to_string(n);
        nazwa = PrzytnijPrawo(Obetnij(baza, szerokosc - przyrostek.size())) + przyrostek;
    }
    return nazwa;
}

}   // namespace

std::shared_ptr<PlanKlientowSpecjalnych> PlanKlientowSpecjalnych::nowy(Okno* rodzic)
{
    auto plan = std::make_shared<PlanKlientowSpecjalnych>();
    if (!plan->init(rodzic))
        return nullptr;
    return plan;
}

bool PlanKlientowSpecjalnych::init(Okno* rodzic)
{
    if (!Init(rodzic, {500, 300}, "Kontrahenci specjalni"))
        return false;
    // The callbacks hold this, not a shared pointer, so the window does not keep itself alive
    // through them.
    oOknoEdycji = [this](const std::string& tytul, std::int64_t rekord) {
        auto edytor = std::make_shared<EdycjaKlientaSpecjalnego>();
        edytor->init(tytul, WorkSpace(), rekord, this);
        return edytor;
    };
    auto& lista = utworzPrzegladarke({5, 57}, OtworzZbior("KLIENCI_SPECJALNI"));
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[CEL]); }, 30, "Cel", Typ::Tekst, 1);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[NAZWA_SKR]); }, 36, "Kontrahent", Typ::Tekst);
    lista.itemSelected = [this] { edytuj("Edycja kontrahenta specjalnego"); };
    lista.create();

    Ramka->dlugoscPrzycisku = 80;
    // The qualifier is needed: the static nowy of this class hides the one inherited from Plan.
    Ramka->dodaj("Nowy", 6, "Wybierz kontrahenta do nowego celu.", [this] { Plan::nowy("Nowy kontrahent specjalny"); })
        .skrotKlawiszowy(Klawisz::F2);
    Ramka->dodaj("Edytuj", 8, "Zmień cel lub kontrahenta.", [this] { edytuj("Edycja kontrahenta specjalnego"); })
        .skrotKlawiszowy(Klawisz::F4);
    Ramka->dodaj("Usuń", 12, "Usuń wybrany cel z listy; kontrahent zostaje w rejestrze.", [this] { usun(); })
        .skrotKlawiszowy(Klawisz::F8);
    Ramka->rozmiesc();
    show();
    return true;
}

void PlanKlientowSpecjalnych::usun()
{
    auto& obszar = WorkSpace();
    // With no current row, as in an empty list, there is nothing to ask about.
    if (obszar.eof())
        return;
    if (!Pytanie("Czy jesteś pewien, że chcesz usunąć cel \"" + Przytnij(obszar[CEL])
                 + "\" z listy kontrahentów specjalnych? Kontrahent " + Przytnij(obszar[NAZWA_SKR])
                 + " pozostanie w rejestrze."))
        return;
    obszar.UsunRekord();
    Przegladarka->refreshAll();
}

std::string PlanKlientowSpecjalnych::pobierz(std::string_view cel, bool utworz)
{
    // The purpose is cut to the column's width before the search, so that a long one finds its own
    // row again. The outer trim drops a blank the cut may end on.
    const std::string celWiersza =
        Przytnij(Obetnij(Przytnij(cel), static_cast<std::size_t>(XDLLENGTH("KLIENCI_SPECJALNI", "CEL"))));
    if (celWiersza.empty())
        return {};
    // Inside one transaction two workstations cannot both find none and both add a contractor.
    Transakcja transakcja;
    auto specjalni = OtworzZbior("KLIENCI_SPECJALNI");
    // A seek matches the beginning of a text; the row is the one of exactly this purpose.
    const bool zapisany = specjalni.szukaj({Wartosc(celWiersza)}) && PrzytnijPrawo(specjalni[CEL]) == celWiersza;
    // A contractor removed from the register since is kept no more.
    if (zapisany && jestKlient(PrzytnijPrawo(specjalni[NAZWA_SKR])))
        return PrzytnijPrawo(specjalni[NAZWA_SKR]);
    // This return and the one above leave before zatwierdz, having only read.
    if (!utworz)
        return {};

    std::string nazwa = wolnaNazwa(celWiersza);
    auto klient = OtworzZbior("KLIENT");
    klient.RecAppend();
    klient.ustaw(NAZWA_SKR, nazwa);
    klient.ustaw(NAZWA_PEL, celWiersza);
    klient.RecUnlock();
    // A row whose contractor is gone is reused, so the purpose does not get a second row; only a
    // new row needs CEL filled.
    if (zapisany)
        specjalni.ForceRecLock();
    else {
        specjalni.RecAppend();
        specjalni.ustaw(CEL, celWiersza);
    }
    specjalni.ustaw(NAZWA_SKR, nazwa);
    specjalni.RecUnlock();
    // The contractor and its link are committed together, so neither is stored without the other.
    transakcja.zatwierdz();
    return nazwa;
}
