/*
 * Builds the frame shared by letter windows and reports how a sending ended. zbuduj has to run
 * first, because it stores the contractor's name that the sending steps read later. The derived
 * window then adds its browser and buttons, and rozmiescPrzyciski sets the buttons out once they
 * have all been added.
 */
#include "interest/okno_pisma.h"

#include "host/registers/pola_rejestrow.h"
#include "host/registers/wizytowka_klienta.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"

namespace {

// A contractor missing from the register and one with a blank address both give the empty string,
// so callers need a single test.
std::string adresEmail(const std::string& nazwaSkr)
{
    auto q = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {PrzytnijPrawo(nazwaSkr)});
    return q ? Przytnij(q[EMAIL]) : std::string();
}

}   // namespace

bool OknoPisma::maAdresEmail(const std::string& nazwaSkr)
{
    return !adresEmail(nazwaSkr).empty();
}

void OknoPisma::zbuduj(const std::string& tytul, const std::string& nazwaSkr, Okno* rodzic)
{
    nazwaSkr_ = nazwaSkr;
    init({780, 480}, tytul, rodzic);
    auto& obszar = drawingArea();
    obszar.dodaj<Napis>(Pozycja{10, 450}, "Kontrahent");
    // The contractor is shown, not chosen: a plain field, which need not read the register's
    // thousands of names as a picker would.
    auto& kontrahent = obszar.dodaj<PoleTekstowe>(Pozycja{100, 450}, Rozmiar{270, 20});
    kontrahent.ustawEtykiete("Kontrahent");
    kontrahent.ustawDana(nazwaSkr);
    kontrahent.tylkoDoOdczytu();
    kontrahent.disable();
    auto& wizytowka = obszar.dodaj<PrzyciskPola>(Pozycja{375, 450}, 111);
    wizytowka.helplink("Pokaż dane kontrahenta.");
    wizytowka.activate = [this] { WizytowkaKlientaDuza::nowa(Przytnij(nazwaSkr_), this); };
    wizytowka.skrotKlawiszowy(KlawiszKontrahenta);
}

// Until this has run przegladarka_ is null, and przegladarka() dereferences it unchecked.
Przegladarka& OknoPisma::dodajPrzegladarke(Pozycja pozycja, Rozmiar rozmiar)
{
    przegladarka_ = &drawingArea().dodaj<Przegladarka>(pozycja, rozmiar);
    return *przegladarka_;
}

Przycisk& OknoPisma::dodajPrzycisk(const std::string& podpis, int ikona, const std::string& pomoc, Klawisz klawisz,
                                   std::function<void()> akcja)
{
    // The position is provisional and the same for each button; the order of the calls becomes the
    // order from left to right.
    auto& p = drawingArea().dodaj<Przycisk>(Pozycja{10, 10}, Rozmiar{100, 25}, podpis, ikona);
    p.helplink(pomoc);
    p.activate = std::move(akcja);
    p.skrotKlawiszowy(klawisz);
    przyciski_.push_back(&p);
    return p;
}

void OknoPisma::rozmiescPrzyciski()
{
    // Each button takes 110 units, the last one without its gap of 10. With a width of 780 and
    // four buttons the row is 430 wide and starts at 390 - 215 = 175, so the buttons stand at 175,
    // 285, 395 and 505.
    const int w = drawingAreaCurrentSize().szerokosc;
    const int n = static_cast<int>(przyciski_.size());
    for (int i = 0; i < n; ++i)
        przyciski_[static_cast<std::size_t>(i)]->przesun({w / 2 - (n * 110 - 10) / 2 + i * 110, 10}, {100, 25});
}

void OknoPisma::wysylkaTylkoZAdresem(Przycisk& wyslij)
{
    // The address is looked up once, at this call, and the button is not enabled again here if one
    // is entered later.
    if (!maAdresEmail(nazwaSkr_))
        wyslij.disable();
}

void OknoPisma::pokazWynikWysylki(const std::optional<std::string>& blad, const std::string& co)
{
    if (blad)
        Niepowodzenie(*blad);
    else
        // The address it went to, since the letter was sent without asking.
        Powiadomienie(co + " wysłano do kontrahenta " + Przytnij(nazwaSkr_) + " na adres " + adresEmail(nazwaSkr_)
                      + ".");
}
