#include "settlements/sumy_zestawienia.h"

#include <unordered_map>

#include "common/otwarty_dokument_magazynowy.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/waluta.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

using F = FunkcjeRozliczenia;

std::string kodWaluty(std::string_view kod)
{
    return Waluta::krajowa(kod) ? std::string() : PrzytnijPrawo(kod);
}

// The rows of a statement and the place of each by contractor and currency.
template <class Suma>
class Sumy {
public:
    Suma& wiersz(const std::string& nazwaSkr, const std::string& waluta, int rok, bool& nowy)
    {
        const std::string klucz = nazwaSkr + '\n' + waluta;
        const auto [i, dodany] = indeks_.try_emplace(klucz, wiersze_.size());
        nowy = dodany;
        if (dodany) {
            wiersze_.push_back({});
            wiersze_.back().rok = rok;
            wiersze_.back().nazwaSkr = nazwaSkr;
            wiersze_.back().waluta = waluta;
        }
        return wiersze_[i->second];
    }
    std::vector<Suma> wynik() { return std::move(wiersze_); }

private:
    std::vector<Suma> wiersze_;
    std::unordered_map<std::string, std::size_t> indeks_;
};

std::vector<int> pola(std::initializer_list<int> wlasne)
{
    std::vector<int> p = F::polaNaRekordzie();
    p.insert(p.end(), wlasne);
    return p;
}

// 1 January 2018: overpaid documents of the other side count only when dated after it.
const Data PoczatekNadplat = Data::zDnia(2018, 1, 1);

}   // namespace

std::vector<SumaOtwartych> SumyOtwartych(int rozlTyp)
{
    const int drugi = rozlTyp == 1 ? 2 : 1;
    Sumy<SumaOtwartych> sumy;
    const auto dodaj = [&sumy](const ObszarRoboczy& r, int rok) {
        bool nowy = false;
        auto& s = sumy.wiersz(PrzytnijPrawo(r[NAZWA_SKR]), kodWaluty(r[WALUTA]), rok, nowy);
        s.rok = rok;
        s.wartosc += F::wartoscRozrachunkuWWalucie(r);
        s.zaplacono += F::zaplaconoWWalucie(r);
    };
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela);
        e.TylkoPola = pola({ROZL_TYP.id});
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const int typ = static_cast<int>(r[ROZL_TYP].calkowita());
            if ((typ == rozlTyp && F::niedoplata(r)) || (typ == drugi && F::nadplata(r) && r[DATA] > PoczatekNadplat))
                dodaj(r, e.Rok());
        }
        e.Zamknij();
    }
    EnumeratorRekordow e("OBROTYD");
    e.TylkoPola = pola({SYMBOL.id, STAN.id, FAKTURA.id, DATA_FAKT.id});
    e.Otworz();
    while (e.Nastepny())
        if (OtwartyDokumentMagazynowy(e.obszar(), rozlTyp))
            dodaj(e.obszar(), e.obszar()[DATA_FAKT].rok());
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
        e.TylkoPola = pola({ROZL_TYP.id});
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const int typ = static_cast<int>(r[ROZL_TYP].calkowita());
            if (typ == 0 || (od && r[DATA] < *od) || (do_ && r[DATA] > *do_))
                continue;
            bool nowy = false;
            auto& s = sumy.wiersz(PrzytnijPrawo(r[NAZWA_SKR]), kodWaluty(r[WALUTA]), e.Rok(), nowy);
            if (typ == 1) {
                s.nWartosc += F::wartoscRozrachunkuWWalucie(r);
                s.nZaplacono += F::zaplaconoWWalucie(r);
            } else if (typ == 2) {
                s.zWartosc += F::wartoscRozrachunkuWWalucie(r);
                s.zZaplacono += F::zaplaconoWWalucie(r);
            }
        }
        e.Zamknij();
    }
    return sumy.wynik();
}
