/*
 * Lists the firm's bank accounts from KONTAB and lets the user add, edit, print and delete them or
 * make one the default. The default is not a flag in KONTAB: ustawJakoDomyslne() copies the
 * account's details into FIRMA, and domyslne() compares each row with that copy. Deletion runs in
 * two stages. usun() checks and asks, then usunKonto() checks again inside a transaction, because
 * the row may change while the question is open. An account that has operations in BANK is refused
 * at both stages.
 */
#include "bank/plan_kont_bankowych.h"

#include "bank/edycja_konta_bankowego.h"
#include "host/registers/firma.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"

namespace {

// The account has bank operations under its number.
bool maHistorie(const std::string& konto)
{
    // One matching row settles the answer, so the query is never read further.
    auto q = XQL("FROM BANK WHERE KONTO={1}", {Wartosc(konto)});
    return q.XqlNext();
}

}   // namespace

std::shared_ptr<PlanKontBankowych> PlanKontBankowych::nowy(Okno* rodzic)
{
    auto plan = std::make_shared<PlanKontBankowych>();
    if (!plan->init(rodzic))
        return nullptr;
    return plan;
}

bool PlanKontBankowych::init(Okno* rodzic)
{
    if (!Init(rodzic, {680, 350}, "Konta bankowe", 0, 150))
        return false;
    oOknoEdycji = [this](const std::string& tytul, std::int64_t rekord) {
        auto edytor = std::make_shared<EdycjaKontaBankowego>();
        edytor->init(tytul, WorkSpace(), rekord, this);
        return edytor;
    };
    auto& lista = utworzPrzegladarke({5, 57}, OtworzZbior("KONTAB"));
    // The mark is worked out from the firm's data for each row, which is why ustaw() refreshes the
    // list after changing FIRMA. Column order matters here: opisWydruku.zawijane below names
    // columns by their place counted from 0, so 1 is "Nazwa" and 2 is "Bank".
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(domyslne(o[BANK], o[KONTO])); }, 3, "Domyślne",
                    Typ::Logiczna);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[NAZWA]); }, 30, "Nazwa", Typ::Tekst, 3);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[BANK]); }, 20, "Bank", Typ::Tekst, 1);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[KONTO]); }, 30, "Konto", Typ::Tekst, 2);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[SWIFT]); }, 20, "Swift", Typ::Tekst);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[WALUTA]); }, 3, "Waluta", Typ::Tekst);
    lista.itemSelected = [this] { edytuj("Edycja konta bankowego"); };
    lista.create();
    // The account's and its bank's names wrap on paper; the account number never does.
    opisWydruku.zawijane = {1, 2};

    Ramka->dodaj("Nowy", 6, "Dodaj nowe konto bankowe firmy.", [this] { Plan::nowy("Nowe konto bankowe"); })
        .skrotKlawiszowy(Klawisz::F2);
    Ramka->dodaj("Edytuj", 8, "Popraw wybrane konto bankowe.", [this] { edytuj("Edycja konta bankowego"); })
        .skrotKlawiszowy(Klawisz::F4);
    Ramka->dodaj("Ustaw", 1, "Ustaw wybrane konto jako domyślne konto firmy.", [this] { ustaw(); })
        .skrotKlawiszowy(Klawisz::F5);
    Ramka->dodaj("Drukuj", 4, "", [this] { drukuj(); }).skrotKlawiszowy(Klawisz::F6);
    Ramka->dodaj("Usuń", 12, "Usuń wybrane konto bankowe.", [this] { usun(); }).skrotKlawiszowy(Klawisz::F8);
    Ramka->rozmiesc();
    show();
    return true;
}

void PlanKontBankowych::ustaw()
{
    auto& o = WorkSpace();
    if (o.eof())
        return;
    // Copied before the question, so the account named in it is the one stored, even if the
    // current row changes meanwhile.
    const std::string bank = o[BANK];
    const std::string konto = o[KONTO];
    const std::string swift = o[SWIFT];
    const std::string waluta = o[WALUTA];
    const std::string nazwa = Przytnij(bank) + " " + Przytnij(konto);
    if (!Pytanie("Czy chcesz ustawić konto " + nazwa + " jako domyślne konto firmy?"))
        return;
    ustawJakoDomyslne(bank, konto, swift, waluta);
    Powiadomienie("Konto " + nazwa + " zostało ustawione jako domyślne konto firmy.");
    Przegladarka->refreshAll();
}

void PlanKontBankowych::usun()
{
    auto& o = WorkSpace();
    if (o.eof())
        return;
    const std::int64_t rekord = o.rekord();
    const std::string bank = o[BANK];
    const std::string konto = o[KONTO];
    // Refuses early, with its own message, so that the user is not asked to confirm a deletion
    // that cannot go ahead.
    if (!moznaUsunac(bank, konto))
        return;
    if (!Pytanie("Czy jesteś pewien, że chcesz usunąć konto " + Przytnij(bank) + " " + Przytnij(konto) + "?"))
        return;
    usunKonto(rekord, bank, konto);
    o.odswiez();
    Przegladarka->refreshAll();
}

// Returns true only when the row was deleted and the transaction committed. Otherwise it reports
// the reason itself, so the caller need not.
bool PlanKontBankowych::usunKonto(std::int64_t rekord, const std::string& bank, const std::string& konto)
{
    // Starts as success, and the first failed check below replaces it. The order counts: the
    // fields can be compared only once idzDo() has found the record.
    enum class Stan { Usuniete, Zniknelo, Zmienione, Uzywane } stan = Stan::Usuniete;
    {
        Transakcja transakcja;
        auto k = OtworzZbior("KONTAB");
        k.ustawPorzadek(0);
        if (!k.idzDo(rekord))
            stan = Stan::Zniknelo;
        else if (Przytnij(k[BANK]) != Przytnij(bank) || Przytnij(k[KONTO]) != Przytnij(konto))
            stan = Stan::Zmienione;
        else if (maHistorie(konto))
            stan = Stan::Uzywane;
        if (stan == Stan::Usuniete) {
            k.ForceRecLock();
            k.UsunRekord();
            k.ZamknijZbior();
            transakcja.zatwierdz();
        }
    }
    // The messages wait until the transaction's block has ended, so it is not held open while the
    // user reads them.
    const std::string nazwa = Przytnij(bank) + " " + Przytnij(konto);
    switch (stan) {
    case Stan::Usuniete:
        return true;
    case Stan::Zniknelo:
        Powiadomienie("Konto " + nazwa + " zostało w międzyczasie usunięte na innym stanowisku.");
        break;
    case Stan::Zmienione:
        Niepowodzenie("Konto " + nazwa
                      + " zostało w międzyczasie zmienione na innym stanowisku i nie zostało usunięte.");
        break;
    case Stan::Uzywane:
        // Called for its message; the result is not needed, since false is returned below anyway.
        moznaUsunac(bank, konto);
        break;
    }
    return false;
}

void PlanKontBankowych::ustawJakoDomyslne(const std::string& bank, const std::string& konto, const std::string& swift,
                                          const std::string& waluta)
{
    auto firma = OtworzZbior("FIRMA");
    // An empty FIRMA gets its first record here; otherwise the existing one is overwritten. Bank
    // and number must be written together, since domyslne() needs both to match.
    if (firma.eof())
        firma.RecAppend();
    else
        firma.ForceRecLock();
    firma.ustaw(BANK, bank);
    firma.ustaw(KONTO, konto);
    firma.ustaw(SWIFT, swift);
    firma.ustaw(WALUTA, waluta);
    firma.RecUnlock();
    firma.ZamknijZbior();
}

// Shows the refusal itself, so a caller that gets false can simply stop.
bool PlanKontBankowych::moznaUsunac(const std::string& bank, const std::string& konto)
{
    if (!maHistorie(konto))
        return true;
    Niepowodzenie("Nie można usunąć konta bankowego. Wskazane konto bankowe " + Przytnij(bank) + " - " + Przytnij(konto)
                  + " ma wprowadzoną historię.");
    return false;
}

// PlanBanku::nowy() relies on 0 here to open the account editor instead of the register.
std::int64_t PlanKontBankowych::liczbaKont()
{
    auto k = OtworzZbior("KONTAB");
    k.ustawPorzadek(0);
    return k.policz();
}

bool PlanKontBankowych::domyslne(const std::string& bank, const std::string& konto)
{
    const DaneFirmy f = oFirma();
    // Both parts must match: the same number under another bank name is not the default.
    return Przytnij(konto) == Przytnij(f.konto) && Przytnij(bank) == Przytnij(f.bank);
}

const OpisKlasy* PLANKONTBANKOWYCH()
{
    static const OpisKlasy opis{"PlanKontBankowych", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(PlanKontBankowych::nowy(nullptr)); }};
    return &opis;
}
