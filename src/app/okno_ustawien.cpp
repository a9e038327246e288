#include "app/okno_ustawien.h"

#include <functional>

#include "host/registers/opcje.h"
#include "host/registers/wykaz_podatnikow.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"
#include "host/zmienne.h"

// One line of the dialog: where its value is kept, read into the field and written back.
struct OknoUstawien::Pole {
    PoleEdycji* pole = nullptr;
    std::function<void(ObszarRoboczy& firma, ObszarRoboczy& ustawienia)> zapisz;
    // A check of its own beyond the field's: false, with `powod` said, keeps the dialog open.
    std::function<bool(std::string& powod)> sprawdz = {};
    // The page it stands on, turned to when it is wrong.
    std::size_t strona = 0;
};

namespace {

// The firm's one record, or a new one.
ObszarRoboczy jedenRekord(const char* tabela)
{
    auto t = OtworzZbior(tabela);
    if (t)
        t.ForceRecLock();
    else
        t.RecAppend();
    return t;
}

// How many characters a remembered text holds: the width of OPCJE.TRESC.
std::size_t dlugoscOpcji()
{
    return static_cast<std::size_t>(XDLLENGTH("OPCJE", "TRESC"));
}

// The module's number settings, by their names, as the host's libraries read them.
struct Liczbowa {
    const char* nazwa;
    const char* etykieta;
    const char* pomoc;
};
const Liczbowa Liczbowe[] = {
    {"IloscDrukowanychKPKW", "Kopii KP i KW", "Liczba egzemplarzy dowodu KP lub KW, którą proponuje okno drukowania."},
    {"FormatAdresuKontrahenta", "Format adresu",
     "Adres kontrahenta na wezwaniach i notach: 0 – nazwa, ulica i miejscowość; 1 – także NIP."},
    {"FormatAdresuKontrahentaSz", "Szerokość adresu",
     "Szerokość bloku adresu kontrahenta w milimetrach; 210 – tak szeroki, jak pozwala kartka."},
    {"FormatAdresuKontrahentaWy", "Wysokość adresu",
     "Wysokość bloku adresu kontrahenta w milimetrach; 0 – tyle, ile zajmą jego wiersze."},
    {"FormatAdresuKontrahentaX", "Adres od lewej",
     "Odległość bloku adresu od lewej krawędzi kartki w milimetrach; 0 – okienko koperty DL (110 mm)."},
    {"FormatAdresuKontrahentaY", "Adres od góry",
     "Odległość bloku adresu od górnej krawędzi kartki w milimetrach; 0 – okienko koperty DL (50 mm)."},
};

// The module's mail texts: a subject and a body for each letter that can be sent.
struct Tekstowa {
    const char* nazwa;
    const char* etykieta;
    const char* pomoc;
    bool wieleLinii;
};
const Tekstowa Tekstowe[] = {
    {"cWezwanieDoZaplatyMailTemat", "Temat wezwania",
     "Temat wiadomości, z którą wysyłane jest wezwanie do zapłaty; puste – „Wezwanie do zapłaty”.", false},
    {"cWezwanieDoZaplatyMailTresc", "Treść wezwania",
     "Treść wiadomości z wezwaniem do zapłaty w załączniku; puste – krótkie powitanie z opisem załącznika.", true},
    {"cNotaOdsetkowaMailTemat", "Temat noty",
     "Temat wiadomości, z którą wysyłana jest nota odsetkowa; puste – „Nota odsetkowa”.", false},
    {"cNotaOdsetkowaMailTresc", "Treść noty",
     "Treść wiadomości z notą odsetkową w załączniku; puste – krótkie powitanie z opisem załącznika.", true},
};

// The options the program reads, remembered by name in OPCJE.
struct Opcja {
    const char* nazwa;
    const char* etykieta;
    const char* pomoc;
};
const Opcja Przelaczniki[] = {
    {"tabelaBezKoloru", "Listy bez kolorów wierszy",
     "Zaznacz, jeżeli wiersze list (terminarzy, zapłat, not i wezwań) mają być bez kolorów tła."},
    {"RozrachunkiZKontrahentamiWszystkieLata", "Rozrachunki z kontrahentami ze wszystkich lat",
     "Zaznacz, jeżeli okno rozrachunków z kontrahentami ma pokazywać dokumenty wszystkich lat, a nie tylko "
     "bieżącego roku księgowego. Zmiana działa od następnego otwarcia okna."},
};
const Opcja Teksty[] = {
    {"wykaz.adres", "Adres wykazu podatników",
     "Adres usługi wykazu podatników VAT, z której pobierane są rachunki bankowe kontrahentów; puste – adres "
     "usługi urzędu skarbowego."},
    {"poczta.serwer", "Serwer poczty",
     "Adres serwera poczty wychodzącej, np. smtps://poczta.example.pl:465 albo smtp://poczta.example.pl:587 "
     "(połączenie szyfrowane)."},
    {"poczta.nadawca", "Adres nadawcy", "Adres e-mail, z którego wychodzą wezwania i noty."},
    {"poczta.uzytkownik", "Użytkownik poczty",
     "Nazwa użytkownika na serwerze poczty; puste, gdy serwer nie pyta. Hasło podaje się w zmiennej środowiska "
     "ROZ_SMTP_HASLO przed uruchomieniem programu."},
};

}   // namespace

std::shared_ptr<OknoUstawien> OknoUstawien::nowe(Okno* rodzic)
{
    auto okno = std::make_shared<OknoUstawien>();
    okno->init({760, 495}, "Dane firmy i ustawienia", rodzic);
    auto& zakladki = okno->drawingArea().dodaj<Zakladki>(Pozycja{5, 45}, Rozmiar{750, 445});
    okno->zakladki_ = &zakladki;
    const int gora = zakladki.rozmiarStrony().wysokosc;
    auto firma = OtworzZbior("FIRMA");
    auto ustawienia = OtworzZbior("USTAWIENIA");

    // The firm's data and the company settings.
    auto& s1 = zakladki.dodajStrone("Dane &firmy");
    int y = gora - 45;
    auto wiersz = [&y](ObszarRysowania& obszar, int x, const std::string& etykieta, int odstep = 120) {
        obszar.dodaj<Napis>(Pozycja{x, y}, etykieta);
        return Pozycja{x + odstep, y};
    };
    auto tekst = [&](const std::string& etykieta, const PoleC& pole, int szerokosc, const std::string& pomoc) {
        auto& p =
            s1.dodaj<PoleTekstowe>(wiersz(s1, 15, etykieta), Rozmiar{szerokosc, 20}, XDLLENGTH("FIRMA", pole.nazwa));
        p.ustawEtykiete(etykieta);
        p.helplink(pomoc);
        if (firma)
            p.ustawDana(firma[pole]);
        okno->pola_.push_back(std::make_unique<Pole>(
            Pole{&p, [&p, &pole](ObszarRoboczy& f, ObszarRoboczy&) { f.ustaw(pole, p.pobierzDana()); }}));
        y -= 25;
    };
    s1.dodaj<Ramka>(Pozycja{5, 10}, Rozmiar{370, gora - 15}, "Firma");
    tekst("Nazwa pełna", NAZWAPELNA, 230, "Pełna nazwa firmy, jak na pismach i wydrukach.");
    tekst("Ulica", ULICA, 230, "Ulica siedziby firmy, z „ul.”, jeżeli ma tak stać na pismach.");
    tekst("Numer domu", NRDOMU, 60, "Numer domu siedziby firmy.");
    tekst("Numer lokalu", NRLOKALU, 60, "Numer lokalu siedziby firmy; puste, gdy go nie ma.");
    tekst("Kod pocztowy", KOD, 60, "Kod pocztowy siedziby firmy, np. 00-950.");
    tekst("Miejscowość", MIEJSCOWOS, 230, "Miejscowość siedziby firmy.");
    tekst("NIP", NIP, 120, "Numer identyfikacji podatkowej firmy.");
    tekst("Telefon", TELEFON, 160, "Telefon firmy, podawany na pismach.");
    tekst("E-mail", EMAIL, 230, "Adres e-mail firmy, podawany na pismach.");
    tekst("Bank", BANK, 230, "Bank, w którym firma ma rachunek podawany na pismach.");
    tekst("Numer rachunku", KONTO, 230, "Domyślny rachunek bankowy firmy, na który wzywa się do zapłaty.");
    tekst("SWIFT", SWIFT, 120, "Kod SWIFT banku firmy.");

    y = gora - 45;
    s1.dodaj<Ramka>(Pozycja{385, 10}, Rozmiar{355, gora - 15}, "Ustawienia");
    auto zaznaczenie = [&](ObszarRysowania& obszar, int x, const std::string& podpis, const std::string& pomoc,
                           const std::function<bool()>& czytaj,
                           const std::function<void(ObszarRoboczy&, ObszarRoboczy&, bool)>& pisz) {
        auto& p = obszar.dodaj<PoleZaznaczenia>(Pozycja{x, y}, Rozmiar{340, 20}, podpis);
        p.helplink(pomoc);
        p.ustawDana(czytaj());
        okno->pola_.push_back(std::make_unique<Pole>(
            Pole{&p, [&p, pisz](ObszarRoboczy& f, ObszarRoboczy& u) { pisz(f, u, p.pobierzDana()); }}));
        y -= 25;
    };
    zaznaczenie(
        s1, 395, "Firma jest płatnikiem VAT", "Zaznacz, jeżeli firma jest czynnym podatnikiem VAT.",
        [&] { return firma ? firma[CZY_VAT] : true; },
        [](ObszarRoboczy& f, ObszarRoboczy&, bool v) { f.ustaw(CZY_VAT, v); });
    zaznaczenie(
        s1, 395, "Ryczałt od przychodów ewidencjonowanych",
        "Zaznacz, jeżeli firma płaci ryczałt od przychodów ewidencjonowanych.",
        [&] { return firma ? firma[RYCZALT] : false; },
        [](ObszarRoboczy& f, ObszarRoboczy&, bool v) { f.ustaw(RYCZALT, v); });
    zaznaczenie(
        s1, 395, "Numeracja dokumentów kasowych w miesiącach",
        "Zaznacz, jeżeli numery KP i KW biegną od 1 w każdym miesiącu; bez zaznaczenia – w całym roku.",
        [&] { return firma && !firma[NUM_KASY].zero(); },
        [](ObszarRoboczy& f, ObszarRoboczy&, bool v) { f.ustaw(NUM_KASY, Liczba(v ? 1 : 0)); });
    zaznaczenie(
        s1, 395, "Dokumenty z zapłatami tylko z bieżącego roku",
        "Zaznacz, jeżeli zestawienie zapłat dla dokumentów ma pokazywać tylko dokumenty bieżącego roku księgowego.",
        [&] { return ustawienia && ustawienia[ZZDDPTOR]; },
        [](ObszarRoboczy&, ObszarRoboczy& u, bool v) { u.ustaw(ZZDDPTOR, v); });
    zaznaczenie(
        s1, 395, "Odsetki od pierwszego dnia roboczego po terminie",
        "Zaznacz, jeżeli termin płatności przypadający w dzień wolny przesuwa się na następny dzień roboczy, "
        "a odsetki liczy się od dnia po nim.",
        [&] { return ustawienia && !ustawienia[SNUO].zero(); },
        [](ObszarRoboczy&, ObszarRoboczy& u, bool v) { u.ustaw(SNUO, Liczba(v ? 1 : 0)); });
    firma.ZamknijZbior();
    ustawienia.ZamknijZbior();

    // The module's ten settings, remembered by their names.
    const std::size_t naFirme = okno->pola_.size();
    auto& s2 = zakladki.dodajStrone("Ustawienia &modułu");
    y = gora - 35;
    for (std::size_t i = 0; i < std::size(Liczbowe); ++i) {
        const auto& z = Liczbowe[i];
        if (!ZmiennaIstnieje(z.nazwa))
            continue;
        // Two to a line.
        const int x = i % 2 == 0 ? 15 : 375;
        auto& p = s2.dodaj<PoleLiczby>(wiersz(s2, x, z.etykieta, 140), Rozmiar{60, 20});
        p.Ustaw(4, 0, false);
        p.ustawEtykiete(z.etykieta);
        p.helplink(z.pomoc);
        p.ustawDana(ZmiennaLiczbowa(z.nazwa));
        const std::string nazwa = z.nazwa;
        okno->pola_.push_back(std::make_unique<Pole>(Pole{&p, [&p, nazwa](ObszarRoboczy&, ObszarRoboczy&) {
                                                              ZdefiniujZmienna(nazwa, p.pobierzDana());
                                                              ZapamietajZmienna(nazwa);
                                                          }}));
        if (i % 2 == 1)
            y -= 25;
    }
    y -= 15;
    for (const auto& z : Tekstowe) {
        if (!ZmiennaIstnieje(z.nazwa))
            continue;
        const std::string nazwa = z.nazwa;
        const std::string etykieta = z.etykieta;
        std::function<std::string()> czytaj;
        PoleEdycji* pole = nullptr;
        if (z.wieleLinii) {
            // A body of a few lines, its first line level with the label.
            auto& m = s2.dodaj<PoleMemo>(Pozycja{155, y - 50}, Rozmiar{570, 70});
            s2.dodaj<Napis>(Pozycja{15, y}, etykieta);
            m.ustawDana(ZmiennaTekstowa(nazwa));
            czytaj = [&m] { return m.pobierzDana(); };
            pole = &m;
            y -= 80;
        } else {
            auto& t = s2.dodaj<PoleTekstowe>(wiersz(s2, 15, etykieta, 140), Rozmiar{570, 20},
                                             static_cast<int>(dlugoscOpcji()));
            t.ustawDana(ZmiennaTekstowa(nazwa));
            czytaj = [&t] { return t.pobierzDana(); };
            pole = &t;
            y -= 30;
        }
        pole->ustawEtykiete(etykieta);
        pole->helplink(z.pomoc);
        okno->pola_.push_back(std::make_unique<Pole>(Pole{pole,
                                                          [czytaj, nazwa](ObszarRoboczy&, ObszarRoboczy&) {
                                                              ZdefiniujZmienna(nazwa, PrzytnijPrawo(czytaj()));
                                                              ZapamietajZmienna(nazwa);
                                                          },
                                                          [czytaj, etykieta](std::string& powod) {
                                                              // Kept where the settings are kept, whole.
                                                              if (DlugoscZnakow(PrzytnijPrawo(czytaj()))
                                                                  <= dlugoscOpcji())
                                                                  return true;
                                                              powod = "Pole \"" + etykieta + "\" może mieć najwyżej "
                                                                      + std::to_string(dlugoscOpcji()) + " znaków.";
                                                              return false;
                                                          }}));
    }

    // The options the program reads.
    const std::size_t naModul = okno->pola_.size();
    auto& s3 = zakladki.dodajStrone("&Opcje programu");
    y = gora - 35;
    for (const auto& z : Przelaczniki) {
        const std::string nazwa = z.nazwa;
        zaznaczenie(
            s3, 15, z.etykieta, z.pomoc, [nazwa] { return OdczytajOpcjeLogiczna(nazwa, false); },
            [nazwa](ObszarRoboczy&, ObszarRoboczy&, bool v) { ZapiszOpcje(nazwa, v); });
    }
    y -= 15;
    for (const auto& z : Teksty) {
        auto& p =
            s3.dodaj<PoleTekstowe>(wiersz(s3, 15, z.etykieta, 170), Rozmiar{450, 20}, static_cast<int>(dlugoscOpcji()));
        p.ustawEtykiete(z.etykieta);
        p.helplink(z.pomoc);
        const std::string nazwa = z.nazwa;
        // The taxpayer list's address is shown as it is used: the service's own when none is set.
        p.ustawDana(nazwa == "wykaz.adres" ? OdczytajOpcje(nazwa, AdresWykazuPodatnikow) : OdczytajOpcje(nazwa));
        okno->pola_.push_back(std::make_unique<Pole>(Pole{&p, [&p, nazwa](ObszarRoboczy&, ObszarRoboczy&) {
                                                              std::string w = Przytnij(p.pobierzDana());
                                                              // An empty address is the office's own again.
                                                              if (w.empty() && nazwa == "wykaz.adres")
                                                                  w = AdresWykazuPodatnikow;
                                                              ZapiszOpcje(nazwa, w);
                                                          }}));
        y -= 25;
    }

    for (std::size_t i = 0; i < okno->pola_.size(); ++i)
        okno->pola_[i]->strona = i < naFirme ? 0 : i < naModul ? 1 : 2;

    auto& obszar = okno->drawingArea();
    auto& ok = obszar.dodaj<Przycisk>(Pozycja{270, 12}, Rozmiar{100, 25}, "OK", 9);
    ok.helplink("Zapisz dane firmy i ustawienia.");
    ok.activate = [w = std::weak_ptr<OknoUstawien>(okno)] {
        if (auto o = w.lock(); o && o->zapisz())
            o->destroy();
    };
    ok.skrotKlawiszowy(Klawisz::F2);
    auto& anuluj = obszar.dodaj<Przycisk>(Pozycja{390, 12}, Rozmiar{100, 25}, "Anuluj", 24);
    anuluj.helplink("Zamknij bez zapisywania.");
    anuluj.activate = [w = std::weak_ptr<OknoUstawien>(okno)] {
        if (auto o = w.lock())
            o->destroy();
    };
    okno->show();
    return okno;
}

bool OknoUstawien::zapisz()
{
    for (auto& p : pola_) {
        std::string powod;
        if (!p->pole->poprawna(powod) || (p->sprawdz && !p->sprawdz(powod))) {
            Niepowodzenie(powod);
            zakladki_->pokazStrone(p->strona);
            p->pole->setInputFocus();
            return false;
        }
    }
    try {
        Transakcja t;
        auto firma = jedenRekord("FIRMA");
        auto ustawienia = jedenRekord("USTAWIENIA");
        for (auto& p : pola_)
            p->zapisz(firma, ustawienia);
        firma.RecUnlock();
        ustawienia.RecUnlock();
        firma.ZamknijZbior();
        ustawienia.ZamknijZbior();
        t.zatwierdz();
    } catch (const std::exception& e) {
        Niepowodzenie(std::string("Nie udało się zapisać ustawień: ") + e.what());
        return false;
    }
    return true;
}
