#include "cash/plan_kasy.h"

#include <algorithm>

#include "cash/drukuj_kase.h"
#include "cash/edycja_kasy.h"
#include "cash/filtr_kasy.h"
#include "cash/saldo_kasy.h"
#include "cash/zaplata_dokumentu_kasowego.h"
#include "common/kolumny_listy.h"
#include "common/miesiac_ksiegowy.h"
#include "common/okno_egzemplarzy.h"
#include "common/okno_filtru.h"
#include "common/wizytowka_wiersza.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/print/wydruk_listy.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "payments/zapis_zaplat.h"

namespace {

Wartosc kwotaLubNic(const Liczba& kwota)
{
    return kwota.znak() >= 0 ? Wartosc(kwota) : Wartosc();
}

// The register's columns, in the list's order. The listing prints every one, the number as its
// symbol and its number: a column more.
enum KolumnaRejestru { Numer, DataIGodzina, Przychod, Rozchod, Saldo, Opis, ZaplataZa, Kontrahent };

const std::vector<KolumnaListy>& kolumny()
{
    static const std::vector<KolumnaListy> k = {
        {"Numer\rdokumentu", 15, Typ::Tekst,
         [](const ObszarRoboczy& o) { return Wartosc(DokumentKasowy::czytaj(o).numerNaLiscie(RokKsiegowy())); }, 2},
        {"Data i\rgodzina", 16, Typ::Tekst,
         [](const ObszarRoboczy& o) { return Wartosc(DokumentKasowy::czytaj(o).dataIGodzina()); }, 1},
        {"Przychód", 13, Typ::Liczba, [](const ObszarRoboczy& o) { return kwotaLubNic(o[KWOTA]); }, 0, false, true},
        {"Rozchód", 13, Typ::Liczba, [](const ObszarRoboczy& o) { return kwotaLubNic(-o[KWOTA]); }, 0, false, true},
        {"Saldo", 13, Typ::Liczba, [](const ObszarRoboczy& o) { return Wartosc(o[SALDO]); }},
        {"Opis", 50, Typ::Tekst, [](const ObszarRoboczy& o) { return Wartosc(o[OPIS]); }, 0, true},
        {"Zapłata za dokument", 25, Typ::Tekst, [](const ObszarRoboczy& o) { return Wartosc(o[NUMER_DOK]); }},
        {"Kontrahent", 25, Typ::Tekst, [](const ObszarRoboczy& o) { return Wartosc(o[NAZWA_SKR]); }, 0, true},
    };
    return k;
}

// What differs between the document as the list showed it and as it is now, its running
// balance aside (other documents move it), each as "what: now (was)"; empty when nothing.
std::string zmianyDokumentu(const DokumentKasowy& byl, const DokumentKasowy& jest, int rok)
{
    std::string zmiany;
    auto dodaj = [&](const std::string& co, const std::string& teraz, const std::string& przed) {
        if (teraz != przed)
            zmiany += (zmiany.empty() ? "" : ", ") + co + " " + teraz + " (było " + przed + ")";
    };
    dodaj("numer", jest.numerKrotki(rok), byl.numerKrotki(rok));
    dodaj("data", jest.dataIGodzina(), byl.dataIGodzina());
    dodaj("kwota", jest.kwota.polski(), byl.kwota.polski());
    dodaj("opis", "\"" + Przytnij(jest.opis) + "\"", "\"" + Przytnij(byl.opis) + "\"");
    dodaj("zapłata za dokument", Przytnij(jest.numerDok) + " " + Przytnij(jest.nazwaSkr) + " " + jest.dataDok.tekst(),
          Przytnij(byl.numerDok) + " " + Przytnij(byl.nazwaSkr) + " " + byl.dataDok.tekst());
    return zmiany;
}

}   // namespace

PlanKasy::PlanKasy()
{
    filtr = FiltrListy(FiltrKasy(RokKsiegowy(), MiesiacKsiegowy()));
    // The newest documents come last.
    filtrNaKoniec = true;
}

std::shared_ptr<PlanKasy> PlanKasy::nowy(Okno* rodzic)
{
    auto plan = std::make_shared<PlanKasy>();
    if (!plan->init(rodzic))
        return nullptr;
    return plan;
}

bool PlanKasy::init(Okno* rodzic)
{
    if (!Init(rodzic, {795, 500}, "Kasa", 0, 136))
        return false;
    // The balances first, so that the list reads its rows once, with them.
    PrzeliczSaldaKasy();
    auto& lista = utworzPrzegladarke({5, 100}, OtworzZbior("KASA"));
    lista.Wiersze = 2;
    DodajKolumny(lista, kolumny());
    lista.itemSelected = [this] { edytuj(); };
    lista.create();

    Ramka->dodaj("Nowy", 6, "Wprowadź nowy dokument kasowy.", [this] { nowy(); }).skrotKlawiszowy(Klawisz::F2);
    Ramka->dodaj("Edytuj", 8, "Popraw wybrany dokument kasowy.", [this] { edytuj(); }).skrotKlawiszowy(Klawisz::F4);
    Ramka->dodaj("Wizytówka", 111, "Pokaż dane kontrahenta wybranego dokumentu.", [this] { wizytowka(); });
    Ramka->dodaj("Drukuj", 4, "Wydrukuj raport kasowy pokazanych dokumentów.", [this] { drukuj(); })
        .skrotKlawiszowy(Klawisz::F5);
    Ramka->dodaj("Drukuj dok.", 4, "Wydrukuj wybrany dokument kasowy KP lub KW.", [this] { drukujKPKW(); });
    Ramka
        ->dodaj("Filtr", 16, "Pokaż tylko dokumenty spełniające wybrane warunki.", [this] { OknoFiltru::pokaz(*this); })
        .skrotKlawiszowy(Klawisz::F6);
    Ramka->dodaj("Usuń", 12, "Usuń wybrany dokument kasowy.", [this] { usun(); }).skrotKlawiszowy(Klawisz::F8);
    Ramka->rozmiesc(4);
    show();
    lista.skoczNaKoniec();
    return true;
}

void PlanKasy::pokazRekord(std::int64_t rekord)
{
    const auto& r = Przegladarka->rekordy();
    const auto i = std::find(r.begin(), r.end(), rekord);
    if (i != r.end())
        Przegladarka->ustawWiersz(static_cast<std::size_t>(i - r.begin()));
}

void PlanKasy::pokazZapisany()
{
    const std::int64_t rekord = WorkSpace().rekord();
    WorkSpace().odswiez();
    Przegladarka->refreshAll();
    if (rekord)
        pokazRekord(rekord);
}

void PlanKasy::nowy()
{
    auto edytor = EdycjaKasy::nowy("Wprowadzanie nowego dokumentu kasowego", WorkSpace(), 0, this);
    if (!edytor)
        return;
    edytor->bPoZapisie = [this] { pokazZapisany(); };
}

void PlanKasy::edytuj()
{
    if (!naPokazanymWierszu())
        return;
    auto edytor = EdycjaKasy::nowy("Edycja dokumentu kasowego", WorkSpace(), WorkSpace().rekord(), this);
    if (!edytor)
        return;
    edytor->bPoZapisie = [this] { pokazZapisany(); };
}

void PlanKasy::drukuj()
{
    DrukujRozliczenieKasa(*this);
}

void DrukujRozliczenieKasa(PlanKasy& okno)
{
    okno.wydruk().podglad();
}

Wydruk PlanKasy::wydruk()
{
    OpisWydrukuListy opis{.tytul = "Raport kasowy", .filtr = filtr.opisWarunkow(), .symbolINumer = {Numer}};
    KolumnyWydruku(opis, kolumny());
    // The balances are the period's, which the dates alone set: not those of the first and the
    // last row, which depend on the order the list is sorted in and on its other conditions.
    auto dzien = [this](std::size_t warunek) -> std::optional<Data> {
        if (!filtr.Zaznacznik[warunek])
            return std::nullopt;
        // As the fragment reads it: a value that is no date is the empty one.
        const Wartosc& w = filtr.Filtr[warunek];
        return w.typ() == Typ::Data ? w.data() : Data();
    };
    const auto salda = SaldaOkresu(dzien(WarunekKasy::Od), dzien(WarunekKasy::Do));
    // A printed row: the number takes two columns, so each column after it stands one further.
    auto saldo = [](const char* etykieta, const Liczba& kwota) {
        std::vector<std::string> w(kolumny().size() + 1);
        w.front() = etykieta;
        w[Saldo + 1] = kwota.polski(2);
        return w;
    };
    opis.sumyPrzed.push_back(saldo("Saldo początkowe", salda.poczatkowe));
    Wydruk w = WydrukListy(*Przegladarka, opis);
    w.dodajSume(saldo("Saldo końcowe", salda.koncowe));
    return w;
}

void PlanKasy::drukujKPKW()
{
    // The copies are asked for even with no row shown, as the register has always done; the
    // print itself then refuses, so nothing is printed for a row the list does not show.
    OknoEgzemplarzy::pokaz(
        [this](int egzemplarzy) {
            if (!naPokazanymWierszu()) {
                Niepowodzenie("Nie wybrano dokumentu kasowego do wydruku.");
                return;
            }
            DrukujRozliczenieKPKW(DokumentKasowy::czytaj(WorkSpace()).doDruku(RokKsiegowy()), egzemplarzy);
        },
        this);
}

void PlanKasy::wizytowka()
{
    if (naPokazanymWierszu())
        WizytowkaWiersza(WorkSpace()[NAZWA_SKR], this);
}

void PlanKasy::usun()
{
    if (!naPokazanymWierszu())
        return;
    const int rok = RokKsiegowy();
    const auto d = DokumentKasowy::czytaj(WorkSpace());
    if (!Pytanie("Czy naprawdę chcesz usunąć dokument " + d.numerKrotki(rok) + " z ewidencji dokumentów kasowych?"))
        return;
    // Both questions come before the transaction, which never waits for the user.
    const auto zaplata = ZaplataDokumentuKasowego(d, rok);
    const bool zZaplata =
        zaplata && Pytanie("Czy chcesz usunąć także powiązaną z dokumentem kasowym zapłatę za dokument?");
    bool zaplataZmieniona = false;
    // The questions were about the document as the list showed it. Another workstation may
    // have changed it since (moved it to another day, say, so that the balances are rerun from
    // where it is now) or deleted it; what it is now is read inside the transaction.
    bool usuniety = false;
    std::string zmiany;
    {
        Transakcja transakcja;
        const Liczba zamkniecie = ZamkniecieKasy(rok);
        auto kasa = OtworzZbior("KASA");
        if (!kasa.idzDo(d.rekord)) {
            usuniety = true;
        } else {
            kasa.ForceRecLock();
            zmiany = zmianyDokumentu(d, DokumentKasowy::czytaj(kasa), rok);
        }
        if (!usuniety && zmiany.empty()) {
            kasa.UsunRekord();
            kasa.ZamknijZbior();
            // The payment's document is in the year of the payment, which may be before the cash
            // document's.
            KluczDokumentu k = d.kluczDokumentu();
            if (zaplata)
                k.rok = Rok(zaplata->rok);
            bool zaplataUsunieta = false;
            if (zZaplata) {
                // The payment found before the question must still be the one that goes with this
                // cash document: another workstation may have deleted or replaced it meanwhile.
                const auto teraz = ZaplataDokumentuKasowego(d, rok);
                zaplataUsunieta = teraz && *teraz == *zaplata && ZapisZaplat::usun(k, teraz->rekord);
                zaplataZmieniona = !zaplataUsunieta;
            }
            // The paid amount follows the payments, whether or not one went.
            if (!zaplataUsunieta && !Przytnij(d.numerDok).empty())
                FunkcjeRozliczenia::aktualizujZaplacono(k);
            PrzeliczSaldaKasy(rok, d.miejsce(), zamkniecie);
            transakcja.zatwierdz();
        }
    }
    WorkSpace().odswiez();
    Przegladarka->refreshAll();
    if (usuniety)
        Powiadomienie("Dokument " + d.numerKrotki(rok) + " został w międzyczasie usunięty na innym stanowisku.");
    else if (!zmiany.empty())
        Niepowodzenie("Dokument " + d.numerKrotki(rok)
                      + " został w międzyczasie zmieniony na innym stanowisku i nie został usunięty: " + zmiany + ".");
    else if (zaplataZmieniona)
        Powiadomienie("Zapłata powiązana z dokumentem kasowym została w międzyczasie zmieniona na innym stanowisku "
                      "i nie została usunięta.");
}

const OpisKlasy* PLANKASY()
{
    static const OpisKlasy opis{"PlanKasy", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(PlanKasy::nowy(nullptr)); }};
    return &opis;
}
