#include "bank/plan_banku.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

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
#include "common/kolumny_listy.h"
#include "common/miesiac_ksiegowy.h"
#include "common/okno_filtru.h"
#include "common/wizytowka_wiersza.h"
#include "host/pliki/blad_pliku.h"
#include "host/pliki/odczyt_pliku.h"
#include "host/print/wydruk_listy.h"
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

Wartosc kwotaLubNic(const Liczba& kwota, bool przychod)
{
    if (przychod)
        return kwota.znak() >= 0 ? Wartosc(kwota) : Wartosc();
    return kwota.znak() < 0 ? Wartosc(-kwota) : Wartosc();
}

// The register's columns, in the list's order. The listing prints every one but the remarks,
// the last, so that a printed column stands at its place in the list.
enum KolumnaRejestru { DataOperacji, Opis, Tytul, Przychod, Rozchod, Saldo, ZaplataZa, Kontrahent, Uwagi };

const std::vector<KolumnaListy>& kolumny()
{
    static const std::vector<KolumnaListy> k = {
        {"  Data\roperacji", 10, Typ::Data, [](const ObszarRoboczy& o) { return Wartosc(o[DATA]); }, 2},
        {"Opis", 30, Typ::Tekst, [](const ObszarRoboczy& o) { return Wartosc(o[OPIS]); }, 0, true},
        {"Tytuł", 40, Typ::Tekst, [](const ObszarRoboczy& o) { return Wartosc(o[TYTUL]); }, 0, true},
        {"Przychód", 13, Typ::Liczba, [](const ObszarRoboczy& o) { return kwotaLubNic(o[KWOTA], true); }, 0, false,
         true},
        {"Rozchód", 13, Typ::Liczba, [](const ObszarRoboczy& o) { return kwotaLubNic(o[KWOTA], false); }, 0, false,
         true},
        {"Saldo", 13, Typ::Liczba, [](const ObszarRoboczy& o) { return Wartosc(o[SALDO]); }},
        {"Zapłata za dokument", 25, Typ::Tekst,
         [](const ObszarRoboczy& o) { return Wartosc(PlanBanku::zaplataZaDokument(o)); }, 0, true},
        {"Kontrahent", 25, Typ::Tekst, [](const ObszarRoboczy& o) { return Wartosc(o[NAZWA_SKR]); }, 0, true},
        {"Uwagi", 100, Typ::Tekst, [](const ObszarRoboczy& o) { return Wartosc(o[BANK_UWAGI]); }, 0, false, false,
         false},
    };
    return k;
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
    filtr = FiltrListy(FiltrBanku(RokKsiegowy(), MiesiacKsiegowy(), [this] { return konto(); }));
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
    DodajKolumny(lista, kolumny());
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
    const int szerokosc = std::max(SzerokoscKonta, PoleKontaBankowego::szerokoscNajszerszego());
    oKontoBankowe->ustawSzerokosc(szerokosc);
    zbiornik_.szerokosc = PoczatekKonta + szerokosc + ZaKontem;
}

void PlanBanku::setInputFocus()
{
    if (oKontoBankowe)
        oKontoBankowe->odswiez();
    Plan::setInputFocus();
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
    if (!naPokazanymWierszu())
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
    DrukujRozliczenieBanki(*this);
}

void DrukujRozliczenieBanki(PlanBanku& okno)
{
    okno.wydruk().podglad();
}

std::size_t PlanBanku::migracja()
{
    return PrzypiszKontaOperacji();
}

Wydruk PlanBanku::wydruk()
{
    OpisWydrukuListy opis{.tytul = "Wyciąg z rejestru bankowego", .filtr = filtr.opisWarunkow()};
    std::string rachunek = oKontoBankowe->wyswietlJako();
    if (!Przytnij(oKontoBankowe->cNazwa()).empty())
        rachunek += ", " + konto();
    if (!rachunek.empty())
        opis.akapity.push_back("Rachunek: " + rachunek);
    KolumnyWydruku(opis, kolumny());
    Wydruk w = WydrukListy(*Przegladarka, opis);
    // The balance is the account's at the end of the period the dates set, not the one of the
    // last row, which depends on the order the list is sorted in and on its other conditions.
    std::optional<Data> koniec;
    if (filtr.Zaznacznik[WarunekBanku::Do]) {
        // As the filter reads it: a value that is no date is the empty one.
        const Wartosc& d = filtr.Filtr[WarunekBanku::Do];
        koniec = d.typ() == Typ::Data ? d.data() : Data();
    }
    std::vector<std::string> saldo(Uwagi);
    saldo[Opis] = "Saldo końcowe";
    saldo[Saldo] = SaldoKontaNaKoniec(konto(), koniec).polski(2);
    w.dodajSume(std::move(saldo));
    return w;
}

void PlanBanku::wizytowka()
{
    if (naPokazanymWierszu())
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
    if (!naPokazanymWierszu())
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

const OpisKlasy* PLANBANKU()
{
    static const OpisKlasy opis{"PlanBanku", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(PlanBanku::nowy(nullptr)); }};
    return &opis;
}
