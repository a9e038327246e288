// Each of the module's 44 class functions, asked by the host to open its window on the sample
// firm, as --open or a menu item asks: it opens a window, or it is made for what another window
// has (a contractor, a document, a list) and says, in one Polish sentence, from which window it
// opens. None does nothing and says nothing.

#include <gtest/gtest.h>

#include <QApplication>

#include <set>

#include "bank/edycja_banku.h"
#include "bank/edycja_konta_bankowego.h"
#include "bank/mt940.h"
#include "bank/mt940_settings.h"
#include "bank/plan_banku.h"
#include "bank/plan_kont_bankowych.h"
#include "bank/pole_konta_bankowego.h"
#include "bank/pole_numeru_rozrachunku.h"
#include "cash/edycja_kasy.h"
#include "cash/plan_kasy.h"
#include "compensation/edycja_kompensaty.h"
#include "compensation/edycja_pozycji_kompensaty.h"
#include "compensation/zestawienie_kompensat.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"
#include "host/windows/dialogi.h"
#include "host/windows/okno.h"
#include "interest/edycja_stawek_odsetki.h"
#include "interest/odsetki.h"
#include "interest/plan_odsetek.h"
#include "interest/plan_stawek_odsetki.h"
#include "interest/przegladarka_odsetek.h"
#include "interest/wezwanie.h"
#include "module/rozliczenie.h"
#include "payment_lists/historia_rozliczenia.h"
#include "payment_lists/przegladarka_rozrachunkow.h"
#include "payment_lists/przegladarka_rozrachunkow_kontrahenta.h"
#include "payment_lists/przegladarka_rozrachunkow_kontrahenta_szczegolowa.h"
#include "payment_lists/przegladarka_zaplat.h"
#include "payment_lists/przegladarka_zaplat_klienta.h"
#include "payment_lists/zestawienie_zaplat.h"
#include "payment_lists/zestawienie_zaplat_dla_dokumentow.h"
#include "payment_lists/zestawienie_zaplat_klienta.h"
#include "payments/nowa_zaplata.h"
#include "payments/roznice_kursowe.h"
#include "settlements/plan_rozliczenia_kontrahentow.h"
#include "settlements/potwierdzenie_salda.h"
#include "settlements/terminarz.h"
#include "settlements/terminarz_naleznosci.h"
#include "settlements/terminarz_zobowiazan.h"
#include "settlements/zestawienie_naleznosci.h"
#include "settlements/zestawienie_rozrachunkow.h"
#include "settlements/zestawienie_zobowiazan.h"
#include "support/magazyny.h"
#include "system/firma_przykladowa_w_magazynie.h"
#include "transfer_export/eksport_elixir.h"
#include "transfer_export/eksport_elixir_o.h"
#include "transfer_export/eksport_polecenia_przelewu.h"
#include "transfer_export/eksport_przelewow.h"
#include "transfer_export/eksport_zaplat.h"

namespace {

const struct {
    const char* nazwa;
    FunkcjaKlasy funkcja;
} Funkcje[] = {
    {"ROZLICZENIE", &ROZLICZENIE},
    {"NOWAZAPLATA", &NOWAZAPLATA},
    {"ROZNICEKURSOWE", &ROZNICEKURSOWE},
    {"PLANKASY", &PLANKASY},
    {"EDYCJAKASY", &EDYCJAKASY},
    {"EDYCJAKONTABANKOWEGO", &EDYCJAKONTABANKOWEGO},
    {"PLANKONTBANKOWYCH", &PLANKONTBANKOWYCH},
    {"PLANBANKU", &PLANBANKU},
    {"EDYCJABANKU", &EDYCJABANKU},
    {"POLEKONTABANKOWEGO", &POLEKONTABANKOWEGO},
    {"POLENUMERUROZRACHUNKU", &POLENUMERUROZRACHUNKU},
    {"MT940", &eksport::MT940},
    {"MT940SETTINGS", &MT940SETTINGS},
    {"EKSPORTZAPLAT", &EKSPORTZAPLAT},
    {"EKSPORTPRZELEWOW", &EKSPORTPRZELEWOW},
    {"EKSPORTPOLECENIAPRZELEWU", &EKSPORTPOLECENIAPRZELEWU},
    {"EKSPORTELIXIR", &EKSPORTELIXIR},
    {"EKSPORTELIXIRO", &EKSPORTELIXIRO},
    {"ZESTAWIENIEZAPLAT", &ZESTAWIENIEZAPLAT},
    {"ZESTAWIENIEZAPLATDLADOKUMENTOW", &ZESTAWIENIEZAPLATDLADOKUMENTOW},
    {"PRZEGLADARKAZAPLAT", &PRZEGLADARKAZAPLAT},
    {"PRZEGLADARKAZAPLATKLIENTA", &PRZEGLADARKAZAPLATKLIENTA},
    {"PRZEGLADARKAROZRACHUNKOW", &PRZEGLADARKAROZRACHUNKOW},
    {"PRZEGLADARKAROZRACHUNKOWKONTRAHENTA", &PRZEGLADARKAROZRACHUNKOWKONTRAHENTA},
    {"PRZEGLADARKAROZRACHUNKOWKONTRAHENTASZCZEGOLOWA", &PRZEGLADARKAROZRACHUNKOWKONTRAHENTASZCZEGOLOWA},
    {"HISTORIAROZLICZENIA", &HISTORIAROZLICZENIA},
    {"ZESTAWIENIEZAPLATKLIENTA", &ZESTAWIENIEZAPLATKLIENTA},
    {"PLANSTAWEKODSETKI", &PLANSTAWEKODSETKI},
    {"EDYCJASTAWEKODSETKI", &EDYCJASTAWEKODSETKI},
    {"ODSETKI", &ODSETKI},
    {"PRZEGLADARKAODSETEK", &PRZEGLADARKAODSETEK},
    {"PLANODSETEK", &PLANODSETEK},
    {"WEZWANIE", &WEZWANIE},
    {"EDYCJAKOMPENSATY", &EDYCJAKOMPENSATY},
    {"EDYCJAPOZYCJIKOMPENSATY", &EDYCJAPOZYCJIKOMPENSATY},
    {"ZESTAWIENIEKOMPENSAT", &ZESTAWIENIEKOMPENSAT},
    {"PLANROZLICZENIAKONTRAHENTOW", &PLANROZLICZENIAKONTRAHENTOW},
    {"TERMINARZ", &TERMINARZ},
    {"TERMINARZNALEZNOSCI", &TERMINARZNALEZNOSCI},
    {"TERMINARZZOBOWIAZAN", &TERMINARZZOBOWIAZAN},
    {"ZESTAWIENIENALEZNOSCI", &ZESTAWIENIENALEZNOSCI},
    {"ZESTAWIENIEZOBOWIAZAN", &ZESTAWIENIEZOBOWIAZAN},
    {"ZESTAWIENIEROZRACHUNKOW", &ZESTAWIENIEROZRACHUNKOW},
    {"POTWIERDZENIESALDA", &POTWIERDZENIESALDA},
};

class FunkcjeKlas : public NaMagazynach {};

TEST_P(FunkcjeKlas, KazdaOtwieraOknoAlboMowiSkadSieOtwiera)
{
    ASSERT_EQ(std::size(Funkcje), 44U);
    UstawDzisiaj(Data::zDnia(2026, 12, 29));
    ZapiszFirmePrzykladowa(Dzisiaj());
    // Questions a window may ask on opening are answered no; what it says is noted.
    std::vector<std::string> dialogi;
    UstawOdpowiadacza([&](RodzajDialogu, const std::string& tekst) {
        dialogi.push_back(tekst);
        return false;
    });
    for (const auto& f : Funkcje) {
        SCOPED_TRACE(f.nazwa);
        const OpisKlasy* opis = f.funkcja();
        ASSERT_TRUE(opis);
        if (!opis->otwieranaZ.empty()) {
            // One sentence that names a window to open it from.
            EXPECT_EQ(opis->otwieranaZ.find('\n'), std::string::npos);
            EXPECT_EQ(opis->otwieranaZ.back(), '.');
            EXPECT_NE(opis->otwieranaZ.find("→"), std::string::npos) << opis->otwieranaZ;
            continue;
        }
        std::set<Okno*> byly;
        for (auto& o : Okno::otwarte())
            byly.insert(o.get());
        dialogi.clear();
        auto obiekt = opis->utworz();
        QApplication::processEvents();
        std::size_t nowych = 0;
        for (auto& o : Okno::otwarte())
            if (!byly.contains(o.get()) && !o->zamkniete())
                ++nowych;
        EXPECT_GT(nowych, 0U) << "no window opened, and it says nothing of where it opens";
        EXPECT_TRUE(dialogi.empty()) << dialogi.front();
        for (auto& o : Okno::otwarte())
            o->destroy();
        QApplication::processEvents();
    }
    UstawOdpowiadacza(nullptr);
    UstawDzisiaj(std::nullopt);
}

NA_MAGAZYNACH(FunkcjeKlas);

}   // namespace
