#include "settlements/sumy_zestawienia.h"

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/otwarty_dokument_magazynowy.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/waluta.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/pola.h"
#include "host/values/numery_kluczy.h"

namespace {

using F = FunkcjeRozliczenia;

std::string_view bezOdstepowNaKoncu(std::string_view t)
{
    const auto koniec = t.find_last_not_of(' ');
    return koniec == std::string_view::npos ? std::string_view() : t.substr(0, koniec + 1);
}

std::string_view kodWaluty(std::string_view kod)
{
    return Waluta::krajowa(kod) ? std::string_view() : bezOdstepowNaKoncu(kod);
}

// The rows of a statement, one by contractor and currency, each found by its key's number.
template <class Suma>
class Sumy {
public:
    Suma& wiersz(const ObszarRoboczy& r, int rok)
    {
        const std::string_view nazwaSkr = bezOdstepowNaKoncu(r.wartosc(NAZWA_SKR.id).tekst());
        const std::string_view waluta = kodWaluty(r.wartosc(WALUTA.id).tekst());
        klucz_.wyczysc();
        const auto [n, nowy] = numery_.numer(klucz_.czesc(nazwaSkr).czesc(waluta).widok());
        if (!nowy)
            return wiersze_[n];
        Suma& s = wiersze_.emplace_back();
        s.rok = rok;
        s.nazwaSkr = nazwaSkr;
        s.waluta = waluta;
        return s;
    }
    std::vector<Suma> wynik() { return std::move(wiersze_); }

private:
    std::vector<Suma> wiersze_;   // by their keys' numbers
    NumeryKluczy numery_;
    KluczZCzesci klucz_;
};

std::vector<int> pola(std::vector<int> p, std::initializer_list<int> wlasne)
{
    p.insert(p.end(), wlasne);
    return p;
}

// A journal walk reads the row's key to the statement, its date and type, and its amounts.
std::vector<int> polaDziennika()
{
    return pola(F::polaKwot(), {NAZWA_SKR.id, WALUTA.id, DATA.id, ROZL_TYP.id});
}

// 1 January 2018: overpaid documents of the other side count only when dated after it.
const Data PoczatekNadplat = Data::zDnia(2018, 1, 1);

}   // namespace

std::vector<SumaOtwartych> SumyOtwartych(int rozlTyp)
{
    const int drugi = rozlTyp == 1 ? 2 : 1;
    Sumy<SumaOtwartych> sumy;
    const auto dodaj = [&sumy](const ObszarRoboczy& r, const KwotyRozrachunku& k, int rok) {
        auto& s = sumy.wiersz(r, rok);
        s.rok = rok;
        s.wartosc += k.wartosc;
        s.zaplacono += k.zaplacono;
    };
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela);
        e.TylkoPola = polaDziennika();
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const int typ = static_cast<int>(r[ROZL_TYP].calkowita());
            if (typ != rozlTyp && typ != drugi)
                continue;
            const auto k = F::kwotyWWalucie(r);
            if ((typ == rozlTyp && k.niedoplata()) || (typ == drugi && k.nadplata() && r[DATA] > PoczatekNadplat))
                dodaj(r, k, e.Rok());
        }
        e.Zamknij();
    }
    EnumeratorRekordow e("OBROTYD");
    e.TylkoPola = pola(F::polaNaRekordzie(), {SYMBOL.id, STAN.id, FAKTURA.id, DATA_FAKT.id});
    e.Otworz();
    while (e.Nastepny())
        if (OtwartyDokumentMagazynowy(e.obszar(), rozlTyp))
            dodaj(e.obszar(), F::kwotyWWalucie(e.obszar()), e.obszar()[DATA_FAKT].rok());
    e.Zamknij();
    return sumy.wynik();
}

std::vector<SumaRozrachunkow> SumyRozrachunkow(std::optional<Data> od, std::optional<Data> do_)
{
    Sumy<SumaRozrachunkow> sumy;
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela);
        if (od)
            e.OdRoku = od->rok() - 1;
        if (do_)
            e.DoRoku = do_->rok() + 1;
        e.TylkoPola = polaDziennika();
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const int typ = static_cast<int>(r[ROZL_TYP].calkowita());
            if (typ == 0 || (od && r[DATA] < *od) || (do_ && r[DATA] > *do_))
                continue;
            auto& s = sumy.wiersz(r, e.Rok());
            if (typ == 1 || typ == 2) {
                const auto k = F::kwotyWWalucie(r);
                (typ == 1 ? s.nWartosc : s.zWartosc) += k.wartosc;
                (typ == 1 ? s.nZaplacono : s.zZaplacono) += k.zaplacono;
            }
        }
        e.Zamknij();
    }
    return sumy.wynik();
}
