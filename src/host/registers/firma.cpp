/*
 * Reads the firm's own record into a plain DaneFirmy and derives from it the address lines and the
 * bank account for a currency. Nothing is cached: Ryczalt and RachunekFirmyWWalucie each go
 * through oFirma, which opens FIRMA again.
 */
#include "host/registers/firma.h"

#include "host/ledger/waluta.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

std::string DaneFirmy::adresUlica() const
{
    // The house and flat numbers go together as "5/2"; a missing one leaves no stray slash.
    const std::string dom = Przytnij(nrDomu);
    const std::string lokal = Przytnij(nrLokalu);
    const std::string numer = dom.empty() || lokal.empty() ? dom + lokal : dom + "/" + lokal;
    // The outer trim removes the blank left over when the street or the number is empty.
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
    // Without the table the caller gets empty texts, zero and false, not an error.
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

namespace {

// Codes as the tables store them: blanks and letter case do not count, and the empty code is
// the home one.
bool tejSamejWaluty(std::string_view a, std::string_view b)
{
    // The home currency is settled first because it has more than one spelling: "" matches "PLN",
    // while "" and "EUR" do not match.
    if (Waluta::krajowa(a) || Waluta::krajowa(b))
        return Waluta::krajowa(a) && Waluta::krajowa(b);
    auto kod = [](std::string_view w) {
        std::string t = Przytnij(std::string(w));
        for (char& c : t)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return t;
    };
    return kod(a) == kod(b);
}

}   // namespace

std::optional<RachunekFirmy> RachunekFirmyWWalucie(std::string_view waluta)
{
    const DaneFirmy f = oFirma();
    // The account number is tested too, since an empty currency alone would match złoty with no
    // account to pay to.
    if (!Przytnij(f.konto).empty() && tejSamejWaluty(f.waluta, waluta))
        return RachunekFirmy{Przytnij(f.bank), Przytnij(f.konto), Przytnij(f.swift), Przytnij(f.waluta)};
    auto k = OtworzZbior("KONTAB");
    if (!k)
        return std::nullopt;
    constexpr int PorzadekNazwy = 3;
    k.ustawPorzadek(PorzadekNazwy);
    // With several accounts in one currency the order set above decides which is returned; rows
    // without a number are passed over.
    for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin())
        if (!Przytnij(k[KONTO]).empty() && tejSamejWaluty(k[WALUTA], waluta))
            return RachunekFirmy{Przytnij(k[BANK]), Przytnij(k[KONTO]), Przytnij(k[SWIFT]), Przytnij(k[WALUTA])};
    return std::nullopt;
}
