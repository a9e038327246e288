/*
 * Fills the KONTAB, FIRMA and BANK tables for a test and reads the register back as text. The
 * writers share no state but the tables: a row is appended or locked, its fields are set, and
 * RecUnlock ends the write. Salda then walks BANK in an index order and returns one string to
 * compare.
 */
#pragma once
// The bank register's tests: a firm with two accounts, operations written as the table layer
// writes them, screenshots where ROZ_ZRZUTY names a directory.

#include <cstdlib>
#include <string>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/data.h"
#include "host/values/liczba.h"
#include "support/sterownik.h"

inline constexpr const char* KontoPln = "11 1020 0000 0000 0000 0000 0001";
inline constexpr const char* KontoEur = "22 1020 0000 0000 0000 0000 0002";

inline void DopiszKonto(const std::string& nazwa, const std::string& bank, const std::string& konto,
                        const std::string& waluta = "", const std::string& swift = "BPKOPLPW")
{
    auto k = OtworzZbior("KONTAB");
    k.RecAppend();
    k.ustaw(NAZWA, nazwa);
    k.ustaw(BANK, bank);
    k.ustaw(KONTO, konto);
    k.ustaw(WALUTA, waluta);
    k.ustaw(SWIFT, swift);
    k.RecUnlock();
}

// Keeps a single firm row: the first call appends it, a later call locks the row the table opens
// on and overwrites it.
inline void UstawFirme(const std::string& bank, const std::string& konto, const std::string& swift)
{
    auto f = OtworzZbior("FIRMA");
    if (f.eof())
        f.RecAppend();
    else
        f.ForceRecLock();
    f.ustaw(NAZWAPELNA, std::string("Firma Testowa Sp. z o.o."));
    f.ustaw(BANK, bank);
    f.ustaw(KONTO, konto);
    f.ustaw(SWIFT, swift);
    f.RecUnlock();
}

// Leaves SALDO unset and returns the row's record number.
inline std::int64_t DopiszOperacje(const std::string& konto, const Data& data, const Liczba& kwota,
                                   const std::string& opis = "", const std::string& nazwaSkr = "")
{
    auto b = OtworzZbior("BANK");
    b.RecAppend();
    b.ustaw(KONTO, konto);
    b.ustaw(DATA, data);
    b.ustaw(KWOTA, kwota);
    b.ustaw(OPIS, opis);
    b.ustaw(NAZWA_SKR, nazwaSkr);
    b.RecUnlock();
    return b.rekord();
}

// SALDO of the account's rows in date order, as "kwota=saldo" pairs.
inline std::string Salda(const std::string& konto)
{
    std::string t;
    auto b = OtworzZbior("BANK");
    b.ustawPorzadek(2);
    // Stops at the first row of another KONTO, so the order must keep an account's rows together.
    // Amounts 100 and -30 with balances 100 and 70 give "100=100 -30=70"; no rows give "".
    for (bool jest = b.szukaj({Wartosc(konto)}, true); jest && b[KONTO] == konto; jest = b.pomin())
        t += (t.empty() ? "" : " ") + b[KWOTA].tekst() + "=" + b[SALDO].tekst();
    return t;
}

inline void Zrzut(SterownikTestowy& u, Okno& okno, const std::string& nazwa)
{
    if (const char* katalog = std::getenv("ROZ_ZRZUTY"))
        u.zrzut(okno, std::string(katalog) + "/" + nazwa + ".png");
}
