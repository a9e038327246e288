#include "app/okno_ustawien.h"

#include <functional>

#include "host/registers/opcje.h"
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

}   // namespace

std::shared_ptr<OknoUstawien> OknoUstawien::nowe(Okno* rodzic)
{
    auto okno = std::make_shared<OknoUstawien>();
    okno->init({760, 495}, "Dane firmy i ustawienia", rodzic);
    auto& obszar = okno->drawingArea();
    auto firma = OtworzZbior("FIRMA");
    auto ustawienia = OtworzZbior("USTAWIENIA");

    int y = 460;
    auto wiersz = [&](int x, const std::string& etykieta) {
        obszar.dodaj<Napis>(Pozycja{x, y}, etykieta);
        return Pozycja{x + 120, y};
    };
    auto tekst = [&](const std::string& etykieta, const PoleC& pole, int szerokosc) {
        auto& p =
            obszar.dodaj<PoleTekstowe>(wiersz(10, etykieta), Rozmiar{szerokosc, 20}, XDLLENGTH("FIRMA", pole.nazwa));
        p.ustawEtykiete(etykieta);
        if (firma)
            p.ustawDana(firma[pole]);
        okno->pola_.push_back(std::make_unique<Pole>(
            Pole{&p, [&p, &pole](ObszarRoboczy& f, ObszarRoboczy&) { f.ustaw(pole, p.pobierzDana()); }}));
        y -= 25;
    };
    obszar.dodaj<Ramka>(Pozycja{5, 60}, Rozmiar{370, 430}, "Firma");
    y -= 10;
    tekst("Nazwa pełna", NAZWAPELNA, 240);
    tekst("Ulica", ULICA, 240);
    tekst("Numer domu", NRDOMU, 60);
    tekst("Numer lokalu", NRLOKALU, 60);
    tekst("Kod pocztowy", KOD, 60);
    tekst("Miejscowość", MIEJSCOWOS, 240);
    tekst("NIP", NIP, 120);
    tekst("Telefon", TELEFON, 160);
    tekst("E-mail", EMAIL, 240);
    tekst("Bank", BANK, 240);
    tekst("Numer rachunku", KONTO, 240);
    tekst("SWIFT", SWIFT, 120);

    // The settings, in the right-hand column.
    y = 450;
    obszar.dodaj<Ramka>(Pozycja{385, 60}, Rozmiar{370, 430}, "Ustawienia");
    auto zaznaczenie = [&](const std::string& podpis, const std::function<bool()>& czytaj,
                           const std::function<void(ObszarRoboczy&, ObszarRoboczy&, bool)>& pisz) {
        auto& p = obszar.dodaj<PoleZaznaczenia>(Pozycja{395, y}, Rozmiar{350, 20}, podpis);
        p.ustawDana(czytaj());
        okno->pola_.push_back(std::make_unique<Pole>(
            Pole{&p, [&p, pisz](ObszarRoboczy& f, ObszarRoboczy& u) { pisz(f, u, p.pobierzDana()); }}));
        y -= 25;
    };
    zaznaczenie(
        "Firma jest płatnikiem VAT", [&] { return firma ? firma[CZY_VAT] : true; },
        [](ObszarRoboczy& f, ObszarRoboczy&, bool v) { f.ustaw(CZY_VAT, v); });
    zaznaczenie(
        "Ryczałt od przychodów ewidencjonowanych", [&] { return firma ? firma[RYCZALT] : false; },
        [](ObszarRoboczy& f, ObszarRoboczy&, bool v) { f.ustaw(RYCZALT, v); });
    zaznaczenie(
        "Numeracja dokumentów kasowych w miesiącach", [&] { return firma && !firma[NUM_KASY].zero(); },
        [](ObszarRoboczy& f, ObszarRoboczy&, bool v) { f.ustaw(NUM_KASY, Liczba(v ? 1 : 0)); });
    zaznaczenie(
        "Dokumenty z zapłatami tylko z bieżącego roku", [&] { return ustawienia && ustawienia[ZZDDPTOR]; },
        [](ObszarRoboczy&, ObszarRoboczy& u, bool v) { u.ustaw(ZZDDPTOR, v); });
    zaznaczenie(
        "Odsetki od pierwszego dnia roboczego po terminie", [&] { return ustawienia && !ustawienia[SNUO].zero(); },
        [](ObszarRoboczy&, ObszarRoboczy& u, bool v) { u.ustaw(SNUO, Liczba(v ? 1 : 0)); });

    // The module's settings, by their names.
    y -= 5;
    struct Liczbowa {
        const char* nazwa;
        const char* etykieta;
    };
    for (const auto& z :
         {Liczbowa{"IloscDrukowanychKPKW", "Kopii KP i KW"}, Liczbowa{"FormatAdresuKontrahenta", "Format adresu"},
          Liczbowa{"FormatAdresuKontrahentaSz", "Szerokość adresu"},
          Liczbowa{"FormatAdresuKontrahentaWy", "Wysokość adresu"},
          Liczbowa{"FormatAdresuKontrahentaX", "Adres od lewej"},
          Liczbowa{"FormatAdresuKontrahentaY", "Adres od góry"}}) {
        if (!ZmiennaIstnieje(z.nazwa))
            continue;
        auto& p = obszar.dodaj<PoleLiczby>(wiersz(395, z.etykieta), Rozmiar{60, 20});
        p.Ustaw(4, 0, false);
        p.ustawEtykiete(z.etykieta);
        p.ustawDana(ZmiennaLiczbowa(z.nazwa));
        const std::string nazwa = z.nazwa;
        okno->pola_.push_back(std::make_unique<Pole>(Pole{&p, [&p, nazwa](ObszarRoboczy&, ObszarRoboczy&) {
                                                              ZdefiniujZmienna(nazwa, p.pobierzDana());
                                                              ZapamietajZmienna(nazwa);
                                                          }}));
        y -= 25;
    }
    firma.ZamknijZbior();
    ustawienia.ZamknijZbior();

    // Mail: the server and the sender's address and user; the password is never asked for
    // here, it comes from the environment when a letter is sent.
    struct Poczta {
        const char* nazwa;
        const char* etykieta;
        const char* pomoc;
    };
    for (const auto& z :
         {Poczta{"poczta.serwer", "Serwer poczty",
                 "Adres serwera poczty wychodzącej, np. smtps://poczta.example.pl:465 albo "
                 "smtp://poczta.example.pl:587 (połączenie szyfrowane)."},
          Poczta{"poczta.nadawca", "Adres nadawcy", "Adres e-mail, z którego wychodzą wezwania i noty."},
          Poczta{"poczta.uzytkownik", "Użytkownik poczty",
                 "Nazwa użytkownika na serwerze poczty; puste, gdy serwer nie pyta. Hasło podaje się w zmiennej "
                 "środowiska ROZ_SMTP_HASLO przed uruchomieniem programu."}}) {
        auto& p = obszar.dodaj<PoleTekstowe>(wiersz(395, z.etykieta), Rozmiar{230, 20}, 120);
        p.ustawEtykiete(z.etykieta);
        p.helplink(z.pomoc);
        p.ustawDana(OdczytajOpcje(z.nazwa));
        const std::string nazwa = z.nazwa;
        okno->pola_.push_back(std::make_unique<Pole>(
            Pole{&p, [&p, nazwa](ObszarRoboczy&, ObszarRoboczy&) { ZapiszOpcje(nazwa, Przytnij(p.pobierzDana())); }}));
        y -= 25;
    }

    auto& ok = obszar.dodaj<Przycisk>(Pozycja{270, 15}, Rozmiar{100, 25}, "OK", 9);
    ok.activate = [w = std::weak_ptr<OknoUstawien>(okno)] {
        if (auto o = w.lock(); o && o->zapisz())
            o->destroy();
    };
    ok.skrotKlawiszowy(Klawisz::F2);
    auto& anuluj = obszar.dodaj<Przycisk>(Pozycja{390, 15}, Rozmiar{100, 25}, "Anuluj", 24);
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
        if (!p->pole->poprawna(powod)) {
            Niepowodzenie(powod);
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
