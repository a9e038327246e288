#include "bank/plan_banku.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "bank/czytnik_csv.h"
#include "bank/edycja_banku.h"
#include "bank/edycja_konta_bankowego.h"
#include "bank/filtr_banku.h"
#include "bank/import_wyciagu.h"
#include "bank/mt940.h"
#include "bank/mt940_settings.h"
#include "bank/plan_kont_bankowych.h"
#include "bank/pole_konta_bankowego.h"
#include "bank/saldo_banku.h"
#include "common/okno_filtru.h"
#include "common/wizytowka_wiersza.h"
#include "host/pliki/blad_pliku.h"
#include "host/pliki/odczyt_pliku.h"
#include "host/print/drukuj_banki.h"
#include "host/registers/firma.h"
#include "host/registers/generator_jpk.h"
#include "host/rejestr_klas.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/strony_kodowe.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/dialogi_plikow.h"
#include "host/windows/kontrolka.h"
#include "host/windows/okno_oczekiwania.h"

namespace {

// What the register shows of an operation, its running balance aside (other operations move
// it): what each is, and its text.
std::vector<std::pair<std::string, std::string>> opisOperacji(const ObszarRoboczy& o)
{
    return {{"konto", Przytnij(o[KONTO])},
            {"data", Data(o[DATA]).tekst()},
            {"opis", "\"" + Przytnij(o[OPIS]) + "\""},
            {"tytuł", "\"" + Przytnij(o[TYTUL]) + "\""},
            {"kwota", o[KWOTA].polski()},
            {"kontrahent", Przytnij(o[NAZWA_SKR])},
            {"zapłata za dokument", Przytnij(o[NUMER_DOK])}};
}

// "what: now (was)" for each that differs; empty when nothing does.
std::string zmianyOperacji(const std::vector<std::pair<std::string, std::string>>& byla,
                           const std::vector<std::pair<std::string, std::string>>& jest)
{
    std::string zmiany;
    for (std::size_t i = 0; i < byla.size() && i < jest.size(); ++i)
        if (byla[i].second != jest[i].second)
            zmiany +=
                (zmiany.empty() ? "" : ", ") + jest[i].first + " " + jest[i].second + " (było " + byla[i].second + ")";
    return zmiany;
}

// The accounting month: today's within the accounting year, else its first or its last month.
int miesiacKsiegowy()
{
    const Data dzis = Dzisiaj();
    if (dzis.rok() == RokKsiegowy())
        return dzis.miesiac();
    return dzis.rok() < RokKsiegowy() ? 1 : 12;
}

Wartosc kwotaLubNic(const Liczba& kwota, bool przychod)
{
    if (przychod)
        return kwota.znak() >= 0 ? Wartosc(kwota) : Wartosc();
    return kwota.znak() < 0 ? Wartosc(-kwota) : Wartosc();
}

std::string rozszerzenie(const std::string& sciezka)
{
    std::string r = std::filesystem::path(sciezka).extension().string();
    if (!r.empty())
        r.erase(0, 1);
    for (char& c : r)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// The account field in its panel: where it starts, the room it is given at least, and the room
// at its right.
constexpr int PoczatekKonta = 100;
constexpr int SzerokoscKonta = 270;
constexpr int ZaKontem = 30;

}   // namespace

PlanBanku::PlanBanku()
{
    filtr = FiltrListy(FiltrBanku(RokKsiegowy(), miesiacKsiegowy(), [this] { return konto(); }));
    // The newest operations come last.
    filtrNaKoniec = true;
}

std::shared_ptr<PlanBanku> PlanBanku::nowy(Okno* rodzic)
{
    if (PlanKontBankowych::liczbaKont() == 0) {
        // The register opens anew once the first account is saved.
        if (auto edytor = EdycjaKontaBankowego::nowy("Nowe konto bankowe", rodzic))
            edytor->bNaOK = [rodzic] { PlanBanku::nowy(rodzic); };
        return nullptr;
    }
    auto plan = std::make_shared<PlanBanku>();
    if (!plan->init(rodzic))
        return nullptr;
    return plan;
}

bool PlanBanku::init(Okno* rodzic)
{
    migracja();
    if (!Init(rodzic, {795, 500}, "Bank", 50, 137))
        return false;
    oZbiornik = &drawingArea().dodaj<PanelSkalowany>(Pozycja{}, zbiornik_);
    oZbiornik->obszar().dodaj<Napis>(Pozycja{10, 10}, "Konto");
    oKontoBankowe =
        &oZbiornik->obszar().dodaj<PoleKontaBankowego>(Pozycja{PoczatekKonta, 10}, Rozmiar{SzerokoscKonta, 20});
    oKontoBankowe->helplink("Konto bankowe, którego operacje są pokazane.");
    oKontoBankowe->ustawEtykiete("Konto");

    auto bank = OtworzZbior("BANK");
    // Order 2, the account and then the date: the shown account's rows in date order.
    bank.ustawPorzadek(2);
    auto& lista = utworzPrzegladarke({5, 95}, std::move(bank));
    lista.Wiersze = 2;
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[DATA]); }, 10, "  Data\roperacji", Typ::Data, 2);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[OPIS]); }, 30, "Opis", Typ::Tekst);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[TYTUL]); }, 40, "Tytuł", Typ::Tekst);
    lista.addColumn([](const ObszarRoboczy& o) { return kwotaLubNic(o[KWOTA], true); }, 13, "Przychód", Typ::Liczba);
    lista.addColumn([](const ObszarRoboczy& o) { return kwotaLubNic(o[KWOTA], false); }, 13, "Rozchód", Typ::Liczba);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[SALDO]); }, 13, "Saldo", Typ::Liczba);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(zaplataZaDokument(o)); }, 25, "Zapłata za dokument",
                    Typ::Tekst);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[NAZWA_SKR]); }, 25, "Kontrahent", Typ::Tekst);
    lista.addColumn([](const ObszarRoboczy& o) { return Wartosc(o[BANK_UWAGI]); }, 100, "Uwagi", Typ::Tekst);
    lista.itemSelected = [this] { edytuj(); };
    // The account first, and its balances set right (an import of rows by other means may have
    // left them wrong), so that the list reads its rows once, with its account's filter.
    const std::string domyslne = Przytnij(oFirma().konto);
    if (!domyslne.empty())
        oKontoBankowe->ustawDana(domyslne);
    if (Przytnij(oKontoBankowe->cKonto()).empty())
        oKontoBankowe->ustawPierwszy();
    ulozKonto();
    PrzeliczSaldaBanku(konto());
    WorkSpace().ustawFiltr(filtr.tekst());
    lista.create();

    Ramka->dodaj("Nowy", 6, "Wprowadź nową operację bankową.", [this] { nowy(); }).skrotKlawiszowy(Klawisz::F2);
    Ramka->dodaj("Edytuj", 8, "Popraw wybraną operację.", [this] { edytuj(); }).skrotKlawiszowy(Klawisz::F4);
    Ramka->dodaj("Wczytaj", 48, "Wczytaj operacje z wyciągu MT940 albo z pliku CSV banku.", [this] { importuj(); });
    Ramka->dodaj("Zaznacz", 9, "Zaznacz wybraną operację.", [this] { Zaznacz(); });
    Ramka->dodaj("Z/O zmień", 9, "Zaznacz albo odznacz wybraną operację.", [this] { ZmienZaznaczenie(); });
    Ramka->dodaj("Wizytówka", 111, "Pokaż dane kontrahenta wybranej operacji.", [this] { wizytowka(); });
    Ramka->dodaj("Drukuj", 4, "Wydrukuj pokazane operacje.", [this] { drukuj(); }).skrotKlawiszowy(Klawisz::F5);
    Ramka->dodaj("Filtr", 16, "Pokaż tylko operacje spełniające wybrane warunki.", [this] { OknoFiltru::pokaz(*this); })
        .skrotKlawiszowy(Klawisz::F6);
    Ramka->dodaj("JPK", 169, "Przygotuj plik JPK_WB z wyciągów bankowych.", [] { jpk(); });
    Ramka->dodaj("Usuń", 12, "Usuń wybraną operację albo wszystkie zaznaczone.", [this] { usun(); })
        .skrotKlawiszowy(Klawisz::F8);
    Ramka->rozmiesc(5);
    drawingAreaResize(drawingAreaCurrentSize(), drawingAreaCurrentSize());

    oKontoBankowe->itemSelected = [this] { zmianaKonta(); };
    show();
    lista.skoczNaKoniec();
    return true;
}

std::string PlanBanku::konto() const
{
    return oKontoBankowe ? Przytnij(oKontoBankowe->pobierzDana()) : std::string();
}

void PlanBanku::drawingAreaResize(Rozmiar stary, Rozmiar nowy)
{
    umiescZbiornik();
    Plan::drawingAreaResize(stary, nowy);
}

// Centred at the top of the window.
void PlanBanku::umiescZbiornik()
{
    const Rozmiar r = drawingAreaCurrentSize();
    if (oZbiornik)
        oZbiornik->przesunPanel(Pozycja{(r.szerokosc - zbiornik_.szerokosc) / 2, r.wysokosc - zbiornik_.wysokosc - 5},
                                zbiornik_);
}

void PlanBanku::ulozKonto()
{
    const int szerokosc = std::max(SzerokoscKonta, oKontoBankowe->szerokoscNajszerszego());
    oKontoBankowe->ustawSzerokosc(szerokosc);
    zbiornik_.szerokosc = PoczatekKonta + szerokosc + ZaKontem;
}

void PlanBanku::setInputFocus()
{
    if (oKontoBankowe)
        oKontoBankowe->odswiez();
    Plan::setInputFocus();
}

bool PlanBanku::naWierszu()
{
    if (!Przegladarka || WorkSpace().eof() || Przegladarka->liczbaWierszy() == 0)
        return false;
    const auto& r = Przegladarka->rekordy();
    return std::find(r.begin(), r.end(), WorkSpace().rekord()) != r.end();
}

void PlanBanku::zmianaKonta()
{
    // The accounts may have been edited in the list the field opens.
    ulozKonto();
    umiescZbiornik();
    aktualizujFiltr();
}

void PlanBanku::obliczSaldo(std::optional<Data> od, const std::string& kontoDane)
{
    PrzeliczSaldaBanku(kontoDane.empty() ? konto() : kontoDane, od);
    if (!Przegladarka)
        return;
    WorkSpace().odswiez();
    Przegladarka->refreshAll();
}

void PlanBanku::nowy()
{
    auto edytor = EdycjaBanku::nowy("Wprowadzanie nowej operacji", WorkSpace(), 0, this);
    if (!edytor)
        return;
    edytor->ustawKonto(konto());
    edytor->bPoZapisie = [this] { obliczSaldo(WorkSpace()[DATA]); };
}

void PlanBanku::edytuj()
{
    if (!naWierszu())
        return;
    const Data bylo = WorkSpace()[DATA];
    auto edytor = EdycjaBanku::nowy("Edycja wprowadzonej operacji", WorkSpace(), WorkSpace().rekord(), this);
    if (!edytor)
        return;
    // An operation moved to a later date leaves wrong balances between its old and its new
    // place: the run starts at the earlier of the two.
    edytor->bPoZapisie = [this, bylo] { obliczSaldo(std::min(bylo, WorkSpace()[DATA])); };
}

std::string PlanBanku::zaplataZaDokument(const ObszarRoboczy& o)
{
    std::string t;
    for (const PoleC* p : {&NUMER_DOK, &NUMER_DOK2, &NUMER_DOK3, &NUMER_DOK4, &NUMER_DOK5}) {
        const std::string n = Przytnij(o[*p]);
        if (!n.empty())
            t += (t.empty() ? "" : ", ") + n;
    }
    return t;
}

void PlanBanku::drukuj()
{
    DrukujRozliczenieBanki(rozliczenie());
}

Wydruk PlanBanku::wydruk()
{
    return WydrukRozliczeniaBanku(rozliczenie());
}

RozliczenieBankuDoDruku PlanBanku::rozliczenie()
{
    RozliczenieBankuDoDruku r;
    r.konto = oKontoBankowe->wyswietlJako();
    if (!Przytnij(oKontoBankowe->cNazwa()).empty())
        r.konto += ", " + konto();
    r.filtr = filtr.opisWarunkow();
    // The rows the list shows, in its order and under its filter.
    WorkSpace().przejdzWiersze([&r](const ObszarRoboczy& o) {
        r.wiersze.push_back({o[DATA], o[OPIS], o[TYTUL], o[KWOTA], o[SALDO], zaplataZaDokument(o), o[NAZWA_SKR]});
    });
    // The balance is the account's at the end of the period the dates set, not the one of the
    // last row, which depends on the order the list is sorted in and on its other conditions.
    std::optional<Data> koniec;
    if (filtr.Zaznacznik[WarunekBanku::Do]) {
        // As the filter reads it: a value that is no date is the empty one.
        const Wartosc& w = filtr.Filtr[WarunekBanku::Do];
        koniec = w.typ() == Typ::Data ? w.data() : Data();
    }
    r.saldoKoncowe = SaldoKontaNaKoniec(konto(), koniec);
    return r;
}

void PlanBanku::wizytowka()
{
    if (naWierszu())
        WizytowkaWiersza(WorkSpace()[NAZWA_SKR], this);
}

void PlanBanku::usun()
{
    if (przynajmniejJedenZaznaczony())
        usunZaznaczone();
    else
        usunWiersz();
}

void PlanBanku::usunWiersz()
{
    if (!naWierszu())
        return;
    auto& o = WorkSpace();
    const std::int64_t rekord = o.rekord();
    const auto pokazana = opisOperacji(o);
    const std::string nazwa = Przytnij(o[OPIS]) + " z dnia " + Data(o[DATA]).tekst();
    if (!Pytanie("Czy naprawdę chcesz usunąć operację " + nazwa + "?"))
        return;
    // The question was about the operation as the list showed it. Another workstation may have
    // changed it since (moved it to another day, so that the balances are rerun from where it is
    // now) or deleted it; what it is now is read inside the transaction.
    bool usunieta = false;
    std::string zmiany;
    {
        Transakcja transakcja;
        {
            auto bank = OtworzZbior("BANK");
            bank.ustawPorzadek(0);
            usunieta = !bank.idzDo(rekord);
            if (!usunieta)
                zmiany = zmianyOperacji(pokazana, opisOperacji(bank));
        }
        if (!usunieta && zmiany.empty()) {
            UsunOperacjeBanku({rekord});
            transakcja.zatwierdz();
        }
    }
    o.odswiez();
    Przegladarka->refreshAll();
    if (usunieta)
        Powiadomienie("Operacja " + nazwa + " została w międzyczasie usunięta na innym stanowisku.");
    else if (!zmiany.empty())
        Niepowodzenie("Operacja " + nazwa
                      + " została w międzyczasie zmieniona na innym stanowisku i nie została "
                        "usunięta: "
                      + zmiany + ".");
}

void PlanBanku::usunZaznaczone()
{
    if (!Pytanie("Czy jesteś pewien, że chcesz usunąć wybrane operacje?"))
        return;
    // Only the marked rows that the list shows: a mark on a row of another account, or one that
    // the filter hides, is kept but never acted on.
    UsunOperacjeBanku(zaznaczone());
    odznaczWszystkie();
    WorkSpace().odswiez();
    Przegladarka->refreshAll();
}

bool PlanBanku::importuj(std::string sciezka)
{
    if (Przytnij(sciezka).empty()) {
        sciezka =
            WybierzPlikDoOtwarcia("Importuj dane z pliku...",
                                  {{"Plik importu danych wszystkich dostępnych formatów (*.csv;*.txt;*.mt940;*.mt940x)",
                                    "*.csv;*.txt;*.mt940;*.mt940x;*.sta"},
                                   {"Plik importu danych formatu CSV (*.csv)", "*.csv"},
                                   {"Plik MT940 (*.txt;*.mt940;*.mt940x;*.sta)", "*.txt;*.mt940;*.mt940x;*.sta"},
                                   {"Wszystkie pliki (*.*)", "*.*"}});
        if (sciezka.empty())
            return false;
    }
    const KontoImportu rachunek{konto(), oKontoBankowe->cWaluta()};
    const std::string r = rozszerzenie(sciezka);
    const bool csv = r == "CSV";
    if (!csv && r != "TXT" && r != "MT940" && r != "MT940X" && r != "STA") {
        Niepowodzenie("Nierozpoznane rozszerzenie pliku");
        return false;
    }

    MT940 czytnik(rachunek.konto);
    OdczytWyciagu odczytCsv;
    if (csv) {
        // The delimited-file reader finds the encoding itself: the choice is the MT940 reader's.
        std::string bajty;
        try {
            bajty = CzytajPlik(sciezka);
        } catch (const BladPliku& b) {
            Niepowodzenie(b.what());
            return false;
        }
        if (bajty.empty()) {
            Niepowodzenie("Nie można wczytać pliku " + sciezka);
            return false;
        }
        odczytCsv = CzytnikCsv::czytaj(bajty, std::nullopt, rachunek.waluta);
        if (!odczytCsv.poprawny()) {
            Niepowodzenie(odczytCsv.komunikat());
            return false;
        }
    } else {
        // The encoding is asked first; the choice is remembered.
        auto ustawienia = std::make_shared<MT940Settings>();
        if (!ustawienia->select())
            return false;
        czytnik.encoding = ustawienia->encoding;
        if (!czytnik.wczytaj(sciezka)) {
            if (!czytnik.error.empty())
                Niepowodzenie(czytnik.error);
            return false;
        }
    }
    const OdczytWyciagu& odczyt = csv ? odczytCsv : czytnik.odczyt();
    const WyborOperacji wybor = WybierzOperacje(
        odczyt, csv ? RodzajWyciagu::Csv : RodzajWyciagu::MT940, rachunek, Dzisiaj(),
        [](const std::string& t, bool domyslnie) { return domyslnie ? Pytanie(t) : PytanieDomyslnieNie(t); });
    if (!wybor.blad.empty()) {
        Niepowodzenie(wybor.blad);
        return false;
    }

    std::size_t zapisane = 0;
    {
        OknoOczekiwania czekaj("Trwa zapisywanie operacji");
        zapisane = ZapiszOperacje(rachunek.konto, wybor.operacje);
    }
    // Rows written before a "no" stay: their balance is in and the list shows them.
    WorkSpace().odswiez();
    Przegladarka->refreshAll();
    Przegladarka->skoczNaKoniec();
    if (wybor.przerwany)
        return false;
    if (const std::string notka = PowiadomienieImportu(zapisane, wybor.powtorzone, odczyt); !notka.empty())
        Powiadomienie(notka);
    return true;
}

void PlanBanku::jpk()
{
    const OpisKlasy* klasa = ZnajdzKlase("JPK");
    const auto obiekt = klasa && klasa->utworz ? klasa->utworz() : nullptr;
    auto* generator = dynamic_cast<GeneratorJPK*>(obiekt.get());
    if (!generator) {
        Niepowodzenie("Generator plików JPK nie jest zainstalowany. Plik JPK_WB można przygotować programem, "
                      "który go dostarcza.");
        return;
    }
    generator->nowy("JPK_WB");
}

std::size_t PlanBanku::migracja()
{
    const std::string domyslne = Przytnij(oFirma().konto);
    // Only a row whose account is empty (when the firm has one to give) or begins with a blank
    // needs it; one query finds whether there is any, so that an up-to-date register is not walked.
    {
        auto q = domyslne.empty() ? XQL("FROM BANK WHERE KONTO LIKE {1}", {Wartosc(std::string(" %"))})
                                  : XQL("FROM BANK WHERE KONTO={1} OR KONTO LIKE {2}",
                                        {Wartosc(std::string()), Wartosc(std::string(" %"))});
        if (!q.XqlNext())
            return 0;
    }
    std::map<std::string, Data> zmienione;
    {
        Transakcja transakcja;
        std::vector<std::pair<std::int64_t, std::string>> zmiany;
        {
            auto bank = OtworzZbior("BANK");
            bank.ustawPorzadek(0);
            bank.czytajTylkoPola(KONTO, DATA);
            for (bool jest = bank.idzNaPoczatek(); jest; jest = bank.pomin()) {
                const std::string k = bank[KONTO];
                const std::string nowe = Przytnij(k).empty() ? domyslne : Przytnij(k);
                if (nowe == k || nowe.empty())
                    continue;
                zmiany.emplace_back(bank.rekord(), nowe);
                auto [i, dodane] = zmienione.emplace(nowe, bank[DATA]);
                if (!dodane)
                    i->second = std::min(i->second, bank[DATA]);
            }
        }
        if (zmiany.empty())
            return 0;
        auto bank = OtworzZbior("BANK");
        bank.ustawPorzadek(0);
        for (const auto& [rekord, k] : zmiany) {
            // A row that another workstation holds keeps its account until the next opening.
            if (!bank.idzDo(rekord) || !bank.RecLock())
                continue;
            bank.ustaw(KONTO, k);
            bank.RecUnlock();
        }
        bank.ZamknijZbior();
        for (const auto& [k, od] : zmienione)
            PrzeliczSaldaBanku(k, od);
        transakcja.zatwierdz();
    }
    return zmienione.size();
}

const OpisKlasy* PLANBANKU()
{
    static const OpisKlasy opis{"PlanBanku", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(PlanBanku::nowy(nullptr)); }};
    return &opis;
}
