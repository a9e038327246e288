#include "host/registers/firma.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

std::string DaneFirmy::adresUlica() const
{
    // The house and flat numbers go together as "5/2"; a missing one leaves no stray slash.
    const std::string dom = Przytnij(nrDomu);
    const std::string lokal = Przytnij(nrLokalu);
    const std::string numer = dom.empty() || lokal.empty() ? dom + lokal : dom + "/" + lokal;
    return Przytnij(Przytnij(ulica) + " " + numer);
}

std::string DaneFirmy::adresMiejscowosc() const
{
    return Przytnij(Przytnij(kod) + " " + Przytnij(miejscowosc));
}

DaneFirmy oFirma()
{
    DaneFirmy f;
    auto o = OtworzZbior("FIRMA");
    if (!o)
        return f;
    f.nazwa = o[NAZWAPELNA];
    f.ulica = o[ULICA];
    f.nrDomu = o[NRDOMU];
    f.nrLokalu = o[NRLOKALU];
    f.kod = o[KOD];
    f.miejscowosc = o[MIEJSCOWOS];
    f.nip = o[NIP];
    f.telefon = o[TELEFON];
    f.email = o[EMAIL];
    f.bank = o[BANK];
    f.konto = o[KONTO];
    f.swift = o[SWIFT];
    f.waluta = o[WALUTA];
    f.sposobNumeracjiKasy = static_cast<int>(o[NUM_KASY].calkowita());
    f.czyVat = o[CZY_VAT];
    f.ryczalt = o[RYCZALT];
    return f;
}

bool Ryczalt()
{
    return oFirma().ryczalt;
}
