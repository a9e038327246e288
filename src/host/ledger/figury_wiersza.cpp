#include "host/ledger/figury_wiersza.h"

#include "host/ledger/waluta.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"

namespace {

// The rules read fields through one of two sources: a work area's current record, or a row
// of values with the columns found beforehand.
struct ZRekordu {
    const ObszarRoboczy& rekord;
    bool ma(int id) const { return rekord.maPole(id); }
    const Wartosc& pole(int id) const { return rekord.wartosc(id); }
};

struct ZWiersza {
    const std::vector<int>& kolumny;
    const Wiersz& wiersz;
    bool ma(int id) const
    {
        return id >= 0 && static_cast<std::size_t>(id) < kolumny.size() && kolumny[static_cast<std::size_t>(id)] >= 0;
    }
    const Wartosc& pole(int id) const
    {
        return wiersz.at(static_cast<std::size_t>(kolumny[static_cast<std::size_t>(id)]));
    }
};

template <class Zrodlo>
FiguryWiersza czytaj(const Zrodlo& z)
{
    FiguryWiersza f;
    auto liczba = [&](const PoleN& p) { return z.ma(p.id) ? z.pole(p.id).liczba() : Liczba(); };
    if (z.ma(WALUTA.id))
        f.waluta = z.pole(WALUTA.id).tekst();
    if (z.ma(KURS.id)) {
        f.kurs = z.pole(KURS.id).liczba();
        f.maKurs = true;
    }
    if (z.ma(WARTOSC_R.id)) {
        f.wartosc = z.pole(WARTOSC_R.id).liczba();
        // A home-currency row imported without its settlement value settles its gross.
        if (f.wartosc.zero() && Waluta::krajowa(f.waluta))
            f.wartosc = liczba(BRUTTO);
    } else if (z.ma(WARTOSC_F.id)) {
        f.wartosc = z.pole(WARTOSC_F.id).liczba();
        if (z.ma(TERMIN.id))
            f.termin = z.pole(TERMIN.id).data();
    } else {
        f.wartosc = liczba(BRUTTO);
    }
    f.zaplacono = liczba(WARTOSC_Z);
    if (z.ma(TERMIN_P.id))
        f.termin = z.pole(TERMIN_P.id).data();
    return f;
}

}   // namespace

bool FiguryWiersza::niedoplata() const
{
    const Liczba reszta = doZaplaty();
    return wartosc.znak() < 0 ? reszta.znak() < 0 : reszta.znak() > 0;
}

bool FiguryWiersza::nadplata() const
{
    return !rozliczony() && !niedoplata();
}

bool FiguryWiersza::poTerminie() const
{
    return niedoplata() && !termin.pusta() && termin < Dzisiaj();
}

FiguryWiersza FiguryWiersza::z(const ObszarRoboczy& rekord)
{
    return czytaj(ZRekordu{rekord});
}

UkladFigur::UkladFigur(const OpisTabeli& opis)
{
    for (std::size_t k = 0; k < opis.pola.size(); ++k) {
        const auto id = static_cast<std::size_t>(IdentyfikatorPola(opis.pola[k].nazwa));
        if (id >= kolumny_.size())
            kolumny_.resize(id + 1, -1);
        kolumny_[id] = static_cast<int>(k);
    }
}

FiguryWiersza UkladFigur::figury(const Wiersz& wiersz) const
{
    return czytaj(ZWiersza{kolumny_, wiersz});
}
