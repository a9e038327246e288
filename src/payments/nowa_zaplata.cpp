#include "payments/nowa_zaplata.h"

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/waluta.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/zegar.h"

bool NowaZaplata::rozlicz(const KluczDokumentu& klucz)
{
    const KluczDokumentu dokumentu{klucz.nazwaSkr, klucz.numerDok, klucz.dataDok, klucz.rokLubBiezacy()};
    Transakcja transakcja;
    Zaplata zaplata;
    zaplata.data = Dzisiaj();
    {
        const auto dokument = XQLDOKUMENTKSIEGOWY(dokumentu);
        if (!dokument)
            return false;
        zaplata.forma = dokument[FORMA_P];
        // A home-currency document's payment names no currency and no rate.
        if (Waluta::obca(dokument[WALUTA])) {
            zaplata.waluta = dokument[WALUTA];
            zaplata.kurs = dokument[KURS];
        }
    }

    // The remainder in the document's currency, as KWOTA holds it; an overpaid document gets a
    // negative payment that brings it back to its value.
    zaplata.kwota = FunkcjeRozliczenia::wartoscRozrachunkuDokumentuWWalucie(dokumentu)
                    - FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(dokumentu);
    if (zaplata.kwota.zero())
        return false;

    dopiszZaplate(dokumentu, zaplata);
    FunkcjeRozliczenia::aktualizujZaplacono(dokumentu);
    transakcja.zatwierdz();
    return true;
}

void NowaZaplata::dopiszZaplate(const KluczDokumentu& klucz, const Zaplata& zaplata)
{
    // The current year's table by its bare name, another year's by its path under the data root;
    // the table layer gives the row the year of the table opened.
    const int rok = klucz.rokLubBiezacy();
    auto zaplaty = OtworzZbior(rok == RokKsiegowy() ? std::string("ZaplatK")
                                                    : KatalogKorzenia() + "\\" + std::to_string(rok) + "\\ZaplatK");
    zaplaty.RecAppend();
    zaplaty.ustaw(NAZWA_SKR, klucz.nazwaSkr);
    zaplaty.ustaw(NUMER_DOK, klucz.numerDok);
    zaplaty.ustaw(DATA_DOK, klucz.dataDok);
    zaplaty.ustaw(DATA, zaplata.data);
    zaplaty.ustaw(KWOTA, zaplata.kwota);
    zaplaty.ustaw(FORMA_P, zaplata.forma);
    zaplaty.ustaw(UWAGI, zaplata.uwagi);
    zaplaty.ustaw(WALUTA, zaplata.waluta);
    zaplaty.ustaw(KURS, zaplata.kurs);
    zaplaty.ustaw(TABELA, zaplata.tabela);
    zaplaty.ustaw(TABELA_D, zaplata.tabelaData);
    zaplaty.RecUnlock();
    zaplaty.ZamknijZbior();
}
