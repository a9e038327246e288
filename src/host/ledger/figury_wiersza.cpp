#include "host/ledger/figury_wiersza.h"

#include "host/ledger/waluta.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"

namespace {

// The rules read fields through one of two sources: a work area's current record, or a row
// of values with the columns found beforehand. Each gives a field's value, or null where the
// table has no such field.
struct ZRekordu {
    const ObszarRoboczy& rekord;
    const Wartosc* pole(int id) const { return rekord.wartoscJesli(id); }
};

struct ZWiersza {
    const std::vector<int>& kolumny;
    const Wiersz& wiersz;
    const Wartosc* pole(int id) const
    {
        if (id < 0 || static_cast<std::size_t>(id) >= kolumny.size() || kolumny[static_cast<std::size_t>(id)] < 0)
            return nullptr;
        return &wiersz.at(static_cast<std::size_t>(kolumny[static_cast<std::size_t>(id)]));
    }
};

// The value, the paid amount and the currency; with `reszta` also the rate and the due date.
template <class Zrodlo>
FiguryWiersza czytaj(const Zrodlo& z, bool reszta = true)
{
    FiguryWiersza f;
    auto liczba = [&](const PoleN& p) {
        const Wartosc* w = z.pole(p.id);
        return w ? w->liczba() : Liczba();
    };
    if (const Wartosc* w = z.pole(WALUTA.id))
        f.waluta = w->tekst();
    if (const Wartosc* w = reszta ? z.pole(KURS.id) : nullptr) {
        f.kurs = w->liczba();
        f.maKurs = true;
    }
    if (const Wartosc* w = z.pole(WARTOSC_R.id)) {
        f.wartosc = w->liczba();
        // A home-currency row imported without its settlement value settles its gross.
        if (f.wartosc.zero() && Waluta::krajowa(f.waluta))
            f.wartosc = liczba(BRUTTO);
    } else if (const Wartosc* wf = z.pole(WARTOSC_F.id)) {
        f.wartosc = wf->liczba();
        if (const Wartosc* t = reszta ? z.pole(TERMIN.id) : nullptr)
            f.termin = t->data();
    } else {
        f.wartosc = liczba(BRUTTO);
    }
    f.zaplacono = liczba(WARTOSC_Z);
    if (const Wartosc* t = reszta ? z.pole(TERMIN_P.id) : nullptr)
        f.termin = t->data();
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

FiguryWiersza FiguryWiersza::kwoty(const ObszarRoboczy& rekord)
{
    return czytaj(ZRekordu{rekord}, false);
}

FiguryWiersza::Uklad::Uklad(const OpisTabeli& opis)
{
    for (std::size_t k = 0; k < opis.pola.size(); ++k) {
        const auto id = static_cast<std::size_t>(IdentyfikatorPola(opis.pola[k].nazwa));
        if (id >= kolumny_.size())
            kolumny_.resize(id + 1, -1);
        kolumny_[id] = static_cast<int>(k);
    }
}

FiguryWiersza FiguryWiersza::Uklad::figury(const Wiersz& wiersz) const
{
    return czytaj(ZWiersza{kolumny_, wiersz});
}
