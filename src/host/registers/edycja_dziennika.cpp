#include "host/registers/edycja_dziennika.h"

#include "host/ledger/typy_dokumentow.h"
#include "host/tables/pola.h"

namespace {

std::string kwota(const Liczba& l)
{
    return l.polski(2);
}

std::string typRozliczenia(const Liczba& typ)
{
    if (typ.zero())
        return "nie podlega rozliczeniu";
    return typ == Liczba(1) ? "należność" : "zobowiązanie";
}

}   // namespace

std::shared_ptr<OknoPodgladu> EdycjaDziennika::podglad(const std::string& tytul, const ObszarRoboczy& o, Okno* rodzic)
{
    if (!o)
        return nullptr;
    const int rejestr = static_cast<int>(o[REJESTR].calkowita());
    const int typFakt = static_cast<int>(o[TYP_FAKT].calkowita());
    return OknoPodgladu::pokaz(tytul,
                               {
                                   {"Rok księgowy", std::to_string(o.rokRekordu())},
                                   {"Data dokumentu", o[DATA].tekst()},
                                   {"Data księgowania", o[DATA_KS].tekst()},
                                   {"Numer dokumentu", o[NUMER_DOK]},
                                   {"Kontrahent", o[NAZWA_SKR]},
                                   {"Opis", o[OPIS]},
                                   {"Konto", o[KONTO]},
                                   {"Rejestr", std::to_string(rejestr)},
                                   {"Transakcja", PoleTypuTransakcji::typTransakcji(typFakt, rejestr)},
                                   {"Rozliczenie", typRozliczenia(o[ROZL_TYP])},
                                   {"Wartość brutto zł", kwota(o[BRUTTO])},
                                   {"Do zapłaty", kwota(o[WARTOSC_R])},
                                   {"Zapłacono", kwota(o[WARTOSC_Z])},
                                   {"Waluta", o[WALUTA]},
                                   {"Kurs", o[KURS].zero() ? std::string() : o[KURS].polski(4, false)},
                                   {"Termin płatności", o[TERMIN_P].tekst()},
                                   {"Forma płatności", o[FORMA_P]},
                                   {"Uwagi", o[UWAGI]},
                               },
                               rodzic);
}
