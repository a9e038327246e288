/*
 * Writes the records that the interest tests share, straight into STODST, FIRMA and KLIENT. SetUp
 * first prepares the storage through the base class, then adds the rates, the firm and the
 * contractor, so a derived fixture adds its documents after calling it. UstawEmailKontrahenta
 * changes a contractor already stored and adds none.
 */
#include "interest/pisma_testowe.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "support/dokumenty.h"

void DopiszStawke(const Data& od, const char* stawka)
{
    auto t = OtworzZbior("STODST");
    t.RecAppend();
    t.ustaw(DATA, od);
    t.ustaw(STAWKA, L(stawka));
    t.RecUnlock();
}

void DopiszFirmeIKontrahenta(const std::string& email)
{
    auto f = OtworzZbior("FIRMA");
    f.RecAppend();
    f.ustaw(NAZWAPELNA, std::string("Hurtownia Zefir Sp. z o.o."));
    f.ustaw(ULICA, std::string("ul. Długa"));
    f.ustaw(NRDOMU, std::string("5"));
    f.ustaw(KOD, std::string("00-950"));
    f.ustaw(MIEJSCOWOS, std::string("Warszawa"));
    f.ustaw(NIP, std::string("5250001009"));
    f.ustaw(BANK, std::string("Bank Spółdzielczy"));
    f.ustaw(KONTO, std::string("61109010140000071219812874"));
    f.RecUnlock();
    f.ZamknijZbior();
    auto k = OtworzZbior("KLIENT");
    k.RecAppend();
    k.ustaw(NAZWA_SKR, std::string("ALFA"));
    k.ustaw(NAZWA_PEL, std::string("Alfa Handel Jan Kowalski"));
    k.ustaw(ADRES, std::string("ul. Krótka 7"));
    k.ustaw(KOD, std::string("30-001"));
    k.ustaw(MIASTO, std::string("Kraków"));
    k.ustaw(NIP, std::string("6760001001"));
    k.ustaw(EMAIL, email);
    k.RecUnlock();
}

void UstawEmailKontrahenta(const std::string& nazwaSkr, const std::string& email)
{
    auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {nazwaSkr});
    k.ForceRecLock();
    k.ustaw(EMAIL, email);
    k.RecUnlock();
}

void PismaOdsetkowe::SetUp()
{
    NaMagazynach::SetUp();
    // Without this return the records would be written although the base class has skipped the
    // test.
    if (IsSkipped())
        return;
    DopiszStawke(Data::zDnia(2020, 1, 1), "11.5");
    // Interest running across 1 April is split: a period at 11.5 % up to 31 March, then one at
    // 12.25 %.
    DopiszStawke(Data::zDnia(2026, 4, 1), "12.25");
    DopiszFirmeIKontrahenta();
}
