#include "host/registers/wizytowka_klienta.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"

std::shared_ptr<WizytowkaKlientaDuza> WizytowkaKlientaDuza::nowa(const std::string& nazwaSkr, Okno* rodzic)
{
    auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Przytnij(nazwaSkr)});
    if (!k) {
        Niepowodzenie("Nie ma w rejestrze kontrahenta \"" + Przytnij(nazwaSkr) + "\".");
        return nullptr;
    }
    struct Wiersz {
        const char* etykieta;
        std::string wartosc;
    };
    const std::vector<Wiersz> wiersze = {
        {"Nazwa skrócona", k[NAZWA_SKR]},
        {"Nazwa pełna", k[NAZWA_PEL]},
        {"Adres", k[ADRES]},
        {"Kod i miejscowość", Przytnij(k[KOD] + " " + k[MIASTO])},
        {"NIP", Przytnij(k[NIP_KOD] + " " + k[NIP])},
        {"Telefon", k[TELEFON]},
        {"E-mail", k[EMAIL]},
        {"Bank", k[BANK]},
        {"Numer rachunku", k[KONTO]},
    };
    auto okno = std::make_shared<WizytowkaKlientaDuza>();
    const int wysokosc = 45 + static_cast<int>(wiersze.size()) * 25;
    okno->init({480, wysokosc}, "Wizytówka kontrahenta", rodzic);
    auto& obszar = okno->drawingArea();
    int y = wysokosc - 30;
    for (const auto& w : wiersze) {
        obszar.dodaj<Napis>(Pozycja{10, y}, w.etykieta);
        auto& pole = obszar.dodaj<PoleTekstowe>(Pozycja{130, y}, Rozmiar{340, 20});
        pole.ustawDana(w.wartosc);
        pole.tylkoDoOdczytu();
        y -= 25;
    }
    auto& zamknij = obszar.dodaj<Przycisk>(Pozycja{190, 8}, Rozmiar{100, 25}, "Zamknij", 24);
    zamknij.activate = [w = std::weak_ptr<WizytowkaKlientaDuza>(okno)] {
        if (auto o = w.lock())
            o->destroy();
    };
    zamknij.skrotKlawiszowy(Klawisz::Esc);
    okno->show();
    return okno;
}
