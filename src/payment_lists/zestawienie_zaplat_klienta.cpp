/*
 * Shows one contractor's payments in a modal window under a row of three buttons. nowy makes the
 * object and init does the rest in order: the window, the contractor field, the filled browser,
 * the row colours, the buttons, and only then show and a refresh. Printing and filtering are
 * inherited and work on the list handed over by ustawListe.
 */
#include "payment_lists/zestawienie_zaplat_klienta.h"

#include "common/kolory_wierszy.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/kontrolka.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"
#include "payment_lists/filtry_list.h"

// The filter starts from today's date, and the total row adds up the KWOTA_Z column alone.
ZestawienieZaplatKlienta::ZestawienieZaplatKlienta()
    : OknoZestawieniaKontrahenta(FiltrZestawieniaZaplatKlienta(Dzisiaj()), WierszSumy({{KWOTA_Z}}))
{}

std::shared_ptr<ZestawienieZaplatKlienta> ZestawienieZaplatKlienta::nowy(const std::string& kontrahent, Okno* rodzic)
{
    auto okno = std::make_shared<ZestawienieZaplatKlienta>();
    okno->init(kontrahent, rodzic);
    return okno;
}

void ZestawienieZaplatKlienta::init(const std::string& kontrahent, Okno* rodzic)
{
    // As wide as its columns need: the document figures stand at its right.
    OknoModalne::init({795, 480}, "Zestawienie zapłat kontrahenta", rodzic, true);
    const Rozmiar r = drawingAreaCurrentSize();
    utworzKontrahenta(kontrahent, 450);
    przegladarka_ =
        std::make_unique<PrzegladarkaZaplatKlienta>(drawingArea(), Pozycja{10, 50}, Rozmiar{r.szerokosc - 20, 390});
    przegladarka_->aktualizuj(kontrahent, true);
    auto& lista = przegladarka_->przegladarka();
    ustawListe(lista);
    // The block asks for rekordSumy at each call instead of remembering it, so the total row is
    // still recognised after its record changes. A row given no colour gets the default
    // KoloryWiersza.
    if (!TabelaBezKoloru())
        lista.ColorBlock = [this](const ObszarRoboczy& o) {
            return KolorWiersza(PanelListy::ZestawienieZaplatKlienta,
                                {.ostatni = o.rekord() == przegladarka_->rekordSumy(), .rekord = &o})
                .value_or(KoloryWiersza{});
        };
    struct Przyciski {
        int dx;
        const char* podpis;
        int ikona;
        Klawisz klawisz;
        void (ZestawienieZaplatKlienta::*akcja)();
    };
    static const Przyciski przyciski[] = {
        {0, "OK", 9, Klawisz::Esc, &ZestawienieZaplatKlienta::destroy},
        {110, "Drukuj", 4, Klawisz::F5, &ZestawienieZaplatKlienta::drukuj},
        {220, "Filtr", 16, Klawisz::F6, &ZestawienieZaplatKlienta::ustawFiltr},
    };
    // 320 is the last button's offset of 220 plus its width of 100, so the group is centred: an
    // area 780 wide starts it at 230. Another button needs this figure changed too.
    const int x0 = (r.szerokosc - 320) / 2;
    for (const auto& p : przyciski) {
        auto& b = drawingArea().dodaj<Przycisk>(Pozycja{x0 + p.dx, 10}, Rozmiar{100, 25}, p.podpis, p.ikona);
        b.activate = [this, a = p.akcja] { (this->*a)(); };
        b.skrotKlawiszowy(p.klawisz);
    }
    show();
    lista.refreshAll();
}

const OpisKlasy* ZESTAWIENIEZAPLATKLIENTA()
{
    static const OpisKlasy opis{
        "ZestawienieZaplatKlienta",
        nullptr,
        [] { return std::make_shared<ZestawienieZaplatKlienta>(); },
        {},
        "Zestawienie zapłat kontrahenta otwiera się z okna Rozrachunki → Rozrachunki z kontrahentami (Zapłaty)."};
    return &opis;
}
