// The all-payments list acts only on the row the user sees: with a filter that hides every row
// no action does anything, and with one that hides the row current before, every action takes
// the row the list now stands on.

#include "payment_lists/zestawienie_zaplat.h"

#include <gtest/gtest.h>

#include <functional>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/przegladarka.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

const char* const Tytul = "Zestawienie zapłat";

// Two contractors' payments; the receivable has a stock document, which "Dokument mag" shows.
class ZaplatyWidoczne : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 5, 20));
        DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
        DopiszKlienta("BETA", "Beta S.A.", "Gdańsk");
        for (const auto& w : {faktura, koszt}) {
            DopiszWiersz("DZIENNIK", w);
            DopiszPlatnosc(KluczWiersza(w), w.wartoscR, Data::zDnia(2026, 4, 1));
            FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(w));
        }
        DopiszDokumentMagazynowy({.faktura = "FV/1", .dataFakt = faktura.data, .stan = 1, .wartoscF = L("30")});
    }
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        if (lista)
            lista->destroy();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }
    Okno& otworz()
    {
        lista = ZestawienieZaplat::nowy(nullptr);
        return u.okno(Tytul);
    }
    void tylkoKontrahent(const std::string& nazwa)
    {
        std::vector<bool> z(6, false);
        z[0] = true;
        auto f = lista->filtr.Filtr;
        f[0] = Wartosc(nazwa);
        lista->aktualizujFiltr(z, f);
    }
    // The current row's document, made current by its number.
    void wybierz(const std::string& numer)
    {
        auto& p = *lista->Przegladarka;
        for (std::size_t i = 0; i < p.liczbaWierszy(); ++i) {
            p.ustawWiersz(i);
            if (lista->WorkSpace()[NUMER_DOK] == numer)
                return;
        }
        FAIL() << numer << " is not shown";
    }

    const WierszDokumentu faktura{.numerDok = "FV/1", .brutto = L("30"), .wartoscR = L("30")};
    const WierszDokumentu koszt{
        .nazwaSkr = "BETA", .numerDok = "FK/7", .rozlTyp = 2, .brutto = L("80"), .wartoscR = L("80")};

    SterownikTestowy u;
    std::shared_ptr<ZestawienieZaplat> lista;
};

TEST_P(ZaplatyWidoczne, AkcjeTylkoNaPokazanymWierszu)
{
    auto& okno = otworz();
    struct Akcja {
        const char* nazwa;
        std::function<void()> wykonaj;
        // What it says on the row left shown (BETA's payable); it is answered no.
        RodzajDialogu rodzaj;
        const char* tekst;
    };
    const Akcja akcje[] = {
        {"F8", [&] { u.klawisz(okno, Klawisz::F8); }, RodzajDialogu::Pytanie,
         "Czy jesteś pewien, że chcesz usunąć zapłatę za fakturę w kwocie 80.00 zł?"},
        {"Dokument mag", [&] { u.nacisnij(okno, "     Dokument mag"); }, RodzajDialogu::Niepowodzenie,
         "Nie znaleziono dokumentu magazynowego do dokumentu FK/7."},
    };
    struct Filtr {
        const char* kontrahent;
        bool pokazuje;   // the list shows a row (BETA's)
    };
    // Shown, the receivable's stock document opens.
    wybierz("FV/1");
    u.nacisnij(okno, "     Dokument mag");
    ASSERT_TRUE(u.otwarte("Podgląd dokumentu magazynowego"));
    u.okno("Podgląd dokumentu magazynowego").destroy();
    for (const Filtr filtr : {Filtr{"NIKT", false}, Filtr{"BETA", true}}) {
        lista->aktualizujFiltr(std::vector<bool>(6, false));
        wybierz("FV/1");
        tylkoKontrahent(filtr.kontrahent);
        ASSERT_EQ(lista->Przegladarka->liczbaWierszy(), filtr.pokazuje ? 1U : 0U);
        for (const auto& a : akcje) {
            SCOPED_TRACE(std::string(a.nazwa) + " under " + filtr.kontrahent);
            if (filtr.pokazuje)
                u.oczekuj(a.rodzaj, a.tekst, false);
            a.wykonaj();
            u.sprawdzOczekiwane();
            EXPECT_EQ(Okno::otwarte().size(), 1U) << "nothing opened";
            EXPECT_EQ(LiczbaPlatnosci(2026), 2);
            EXPECT_EQ(FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(KluczWiersza(faktura)).liczba(), L("30"));
        }
    }

    // The row shown is the one deleted; then the list is empty and deletes nothing more.
    u.oczekuj(RodzajDialogu::Pytanie, "w kwocie 80.00 zł?");
    u.klawisz(okno, Klawisz::F8);
    EXPECT_EQ(lista->Przegladarka->liczbaWierszy(), 0U);
    EXPECT_EQ(FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(KluczWiersza(koszt)).liczba(), Liczba());
    u.klawisz(okno, Klawisz::F8);
    EXPECT_EQ(LiczbaPlatnosci(2026), 1);
    EXPECT_EQ(FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(KluczWiersza(faktura)).liczba(), L("30"));
}

NA_MAGAZYNACH(ZaplatyWidoczne);

}   // namespace
