/*
 * Keeps an account number as the field's value and shows a readable text made from the record that
 * KONTAB stores under it. Every new value goes through ustawDana, which looks the number up, fills
 * Rekord, rewrites the text and runs itemSelected. The picker window works on KONTAB itself and
 * talks to the field through two callbacks: one hands over the chosen number, the other tells the
 * field to read its account again after a save or deletion.
 */
#include "bank/pole_konta_bankowego.h"

#include <algorithm>
#include <memory>

#include "bank/edycja_konta_bankowego.h"
#include "bank/plan_kont_bankowych.h"
#include "host/registers/firma.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/okno_modalne.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"

namespace {

// The room the button takes at the field's right, with the gap before it.
constexpr int SzerokoscPrzycisku = 22;

RekordKontaBankowego czytaj(const ObszarRoboczy& k)
{
    // The order must match the fields of RekordKontaBankowego: all five are strings, so two
    // swapped ones would still compile and show, say, the bank as the name.
    return {k[NAZWA], k[BANK], k[KONTO], k[WALUTA], k[SWIFT]};
}

// The account stored under a number; empty fields when no account has it.
RekordKontaBankowego kontoONumerze(const std::string& konto)
{
    // A blank number is never sought, so a cleared field gets empty fields whatever KONTAB holds.
    if (Przytnij(konto).empty())
        return {};
    auto k = OtworzZbior("KONTAB");
    // Order 2 is the one keyed by the account number, which the seek below relies on; the picker's
    // number column names the same order.
    k.ustawPorzadek(2);
    return k.szukaj({Wartosc(Przytnij(konto))}) ? czytaj(k) : RekordKontaBankowego{};
}

// The list of accounts that the field opens: choose, new, edit, delete.
class ListaKont : public OknoModalne {
public:
    // `wybrano` gets the chosen number; `zmieniono` runs after each account saved or deleted here.
    void otworz(Okno* rodzic, std::function<void(std::string)> wybrano, std::function<void()> zmieniono)
    {
        wybrano_ = std::move(wybrano);
        zmieniono_ = std::move(zmieniono);
        init({560, 300}, "Wybierz konto bankowe", rodzic);
        auto& o = drawingArea();
        const Rozmiar r = drawingAreaCurrentSize();
        lista_ = &o.dodaj<ProstaPrzegladarka>(Pozycja{10, 45}, Rozmiar{r.szerokosc - 20, r.wysokosc - 55},
                                              OtworzZbior("KONTAB"));
        lista_->addColumn([](const ObszarRoboczy& k) { return Wartosc(k[NAZWA]); }, 15, "Nazwa", Typ::Tekst, 3);
        lista_->addColumn([](const ObszarRoboczy& k) { return Wartosc(k[BANK]); }, 10, "Bank", Typ::Tekst, 1);
        lista_->addColumn([](const ObszarRoboczy& k) { return Wartosc(k[KONTO]); }, 35, "Konto", Typ::Tekst, 2);
        lista_->addColumn([](const ObszarRoboczy& k) { return Wartosc(k[WALUTA]); }, 3, "Waluta", Typ::Tekst);
        lista_->itemSelected = [this] { wybierz(); };
        lista_->create();
        lista_->przeskalujProporcjonalnie();
        // Four buttons of 100 with three gaps of 10 take 430, so an area 560 wide starts them at
        // 65; each next one stands 110 further right.
        const int x = (r.szerokosc - 4 * 100 - 3 * 10) / 2;
        const struct {
            const char* podpis;
            int ikona;
            const char* pomoc;
            std::function<void()> akcja;
        } przyciski[] = {
            {"Wybierz", 9, "Wybierz zaznaczone konto.", [this] { wybierz(); }},
            {"Nowy", 6, "Dodaj nowe konto bankowe firmy.", [this] { edytuj(true); }},
            {"Edytuj", 8, "Popraw zaznaczone konto.", [this] { edytuj(false); }},
            {"Usuń", 12, "Usuń zaznaczone konto.", [this] { usun(); }},
        };
        int i = 0;
        for (const auto& p : przyciski) {
            auto& b = o.dodaj<Przycisk>(Pozycja{x + i++ * 110, 10}, Rozmiar{100, 25}, p.podpis, p.ikona);
            b.helplink(p.pomoc);
            b.activate = p.akcja;
        }
        show();
        lista_->refreshAll();
        lista_->setInputFocus();
    }

private:
    void wybierz()
    {
        auto& k = lista_->WorkSpace();
        if (k.eof() || lista_->liczbaWierszy() == 0)
            return;
        // The number and the callback are both taken into locals before destroy, so that nothing
        // is read from the closed window or its table afterwards. The callback then runs with the
        // picker already gone.
        const std::string konto = k[KONTO];
        auto wybrano = std::move(wybrano_);
        destroy();
        if (wybrano)
            wybrano(konto);
    }
    void edytuj(bool nowe)
    {
        auto& k = lista_->WorkSpace();
        // Only editing needs a current row; a new account can be started from an empty list.
        if (!nowe && k.eof())
            return;
        // Record 0 asks the editor for a new account, any other number for that stored one.
        auto edytor = EdycjaKontaBankowego::nowy(nowe ? "Nowe konto bankowe" : "Edycja konta bankowe", k,
                                                 nowe ? 0 : k.rekord(), this);
        if (edytor)
            edytor->bPoZapisie = [this] {
                lista_->refreshAll();
                zmieniono();
            };
    }
    void usun()
    {
        auto& k = lista_->WorkSpace();
        if (k.eof() || lista_->liczbaWierszy() == 0)
            return;
        const std::string bank = k[BANK];
        const std::string konto = k[KONTO];
        // Asked before the question, so that the user is not made to confirm a deletion that the
        // account's operations forbid. usunKonto checks again after the answer, since the question
        // may stay open for long.
        if (!PlanKontBankowych::moznaUsunac(bank, konto))
            return;
        if (!Pytanie("Czy jesteś pewien, że chcesz usunąć konto bankowe " + Przytnij(bank) + " - " + Przytnij(konto)
                     + "?"))
            return;
        const bool usuniete = PlanKontBankowych::usunKonto(k.rekord(), bank, konto);
        // The row and the list are read again even when nothing was deleted, because the refusal
        // may come from a change made at another workstation. The field is told only of a real
        // deletion.
        k.odswiez();
        lista_->refreshAll();
        if (usuniete)
            zmieniono();
    }
    void zmieniono()
    {
        if (zmieniono_)
            WykonajBezpiecznie(zmieniono_);
    }

    std::function<void(std::string)> wybrano_;
    std::function<void()> zmieniono_;
    ProstaPrzegladarka* lista_ = nullptr;
};

}   // namespace

// The given width covers text and button together: of 200, the text takes 178, then come a gap of
// 2 and the button at 180. A height of 0 means 20.
PoleKontaBankowego::PoleKontaBankowego(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar)
    : PoleTekstowe(obszar, pozycja, {rozmiar.szerokosc - SzerokoscPrzycisku, rozmiar.wysokosc ? rozmiar.wysokosc : 20})
{
    // The text is a description and not the value, so typing into it could not name an account.
    tylkoDoOdczytu();
    przycisk_ =
        &ObszarRysowania(obszar).dodaj<PrzyciskPola>(Pozycja{pozycja.x + rozmiar.szerokosc - 20, pozycja.y}, 117);
    przycisk_->helplink("Wybierz konto bankowe firmy.");
    przycisk_->activate = [this] { wybierz(); };
    przycisk_->zPola(*this);
}

// The order matters: the text is built from the value and Rekord, so both are set first, and
// itemSelected runs last, when its handler can read the new account from the field. The number is
// kept as passed, without trimming.
void PoleKontaBankowego::ustawDana(std::string_view konto)
{
    wartosc_ = std::string(konto);
    Rekord = kontoONumerze(wartosc_);
    PoleTekstowe::ustawDana(wyswietlJako());
    if (itemSelected)
        WykonajBezpiecznie(itemSelected);
}

// When KONTAB has no account the current value stays and itemSelected does not run.
void PoleKontaBankowego::ustawPierwszy()
{
    auto k = OtworzZbior("KONTAB");
    if (k)
        ustawDana(k[KONTO]);
}

// A firm without a default account clears the field, and itemSelected still runs.
void PoleKontaBankowego::ustawDomyslne()
{
    ustawDana(oFirma().konto);
}

// The VAT account is read from the FIRMA table at each call; when there is no firm record, the
// field is cleared.
void PoleKontaBankowego::ustawDomyslneVAT()
{
    auto f = OtworzZbior("FIRMA");
    ustawDana(f ? f[KONTO_VAT] : std::string());
}

// The button is a control of its own, so it has to be switched together with the text, here and in
// enable.
void PoleKontaBankowego::disable()
{
    PoleTekstowe::disable();
    przycisk_->disable();
}

void PoleKontaBankowego::enable()
{
    PoleTekstowe::enable();
    przycisk_->enable();
}

void PoleKontaBankowego::wybierz()
{
    if (!aktywna())
        return;
    auto lista = std::make_shared<ListaKont>();
    // A choice goes to wybrano, which also reports a change by the user; a save or deletion in the
    // list goes to odswiez, which keeps the number.
    lista->otworz(
        nullptr, [this](const std::string& konto) { wybrano(konto); }, [this] { odswiez(); });
}

// All five fields are compared, so a new SWIFT code counts as a change although the text does not
// show it. For a deleted account the fields become empty while the value keeps its number.
void PoleKontaBankowego::odswiez()
{
    if (kontoONumerze(wartosc_) != Rekord)
        ustawDana(wartosc_);
}

// itemSelected runs first, inside ustawDana, and the change is reported after it. Values set by
// the program call ustawDana directly and so skip the second report.
void PoleKontaBankowego::wybrano(std::string_view konto)
{
    ustawDana(konto);
    zgloszZmiane();
}

// An account named "Main" in EUR gives "Main [EUR]"; without a name, number 123 at bank ABC gives
// "123 - ABC [EUR]". The brackets are left out when the currency is blank, and a blank number
// gives an empty text.
std::string PoleKontaBankowego::wyswietlJako(const std::string& konto, const RekordKontaBankowego& r)
{
    if (Przytnij(konto).empty())
        return "";
    const std::string nazwa = Przytnij(r.nazwa);
    const std::string waluta = Przytnij(r.waluta);
    if (!nazwa.empty())
        return waluta.empty() ? nazwa : nazwa + " [" + waluta + "]";
    const std::string t = Przytnij(konto) + " - " + Przytnij(r.bank);
    return waluta.empty() ? t : t + " [" + waluta + "]";
}

// Measures the same text that the field shows, for each account, and adds the button's room. With
// no accounts the result is just that room, 22.
int PoleKontaBankowego::szerokoscNajszerszego()
{
    int najszerszy = 0;
    auto k = OtworzZbior("KONTAB");
    for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin())
        najszerszy = std::max(najszerszy, SzerokoscPola(wyswietlJako(k[KONTO], czytaj(k))));
    return najszerszy + SzerokoscPrzycisku;
}

// Repeats the constructor's layout for a new width: at x 10 and width 200 the text gets 178 and
// the button moves to 190. Change the two together, or the button will overlap the text or drift
// from it.
void PoleKontaBankowego::ustawSzerokosc(int szerokosc)
{
    przesun(pozycja(), {szerokosc - SzerokoscPrzycisku, rozmiar().wysokosc});
    przycisk_->przesun({pozycja().x + szerokosc - 20, przycisk_->pozycja().y}, przycisk_->rozmiar());
}

// The factory gives an empty pointer, so a caller that creates objects by description must expect
// none here. The description is static, so the returned address stays valid.
const OpisKlasy* POLEKONTABANKOWEGO()
{
    // A field lives on a window's drawing area; the description names the class for the host.
    static const OpisKlasy opis{
        "PoleKontaBankowego",
        nullptr,
        [] { return std::shared_ptr<Obiekt>(); },
        {},
        "Pole konta bankowego jest częścią okien, w których wybiera się konto firmy, np. Bank → Rejestr bankowy."};
    return &opis;
}
