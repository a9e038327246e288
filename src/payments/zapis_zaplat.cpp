#include "payments/zapis_zaplat.h"

#include <map>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

void ZapisZaplat::dopisz(const KluczDokumentu& dokument, const Zaplata& zaplata)
{
    dopisz(std::vector<ZaplataDokumentu>{{dokument, zaplata}});
}

void ZapisZaplat::dopisz(const std::vector<ZaplataDokumentu>& zaplaty)
{
    Transakcja transakcja;
    std::map<Rok, std::vector<const ZaplataDokumentu*>> wgLat;
    for (const auto& z : zaplaty)
        wgLat[z.dokument.rok].push_back(&z);
    std::vector<KluczDokumentu> zaplacone;
    for (const auto& [rok, zaplatyRoku] : wgLat) {
        auto tabela = ObszarRoboczy::otworz("ZAPLATK", rok);
        for (const auto* z : zaplatyRoku) {
            dopiszWiersz(tabela, z->dokument, z->zaplata);
            zaplacone.push_back(z->dokument);
        }
        tabela.ZamknijZbior();
    }
    // All the documents paid together: each year's rows and payments are read a few thousand
    // keys at a time, where one document at a time asks a dozen statements of each.
    FunkcjeRozliczenia::aktualizujZaplacono(zaplacone);
    transakcja.zatwierdz();
}

bool ZapisZaplat::usun(const KluczDokumentu& dokument, std::int64_t rekord)
{
    Transakcja transakcja;
    {
        auto zaplaty = ObszarRoboczy::otworz("ZAPLATK", dokument.rok);
        if (!zaplaty.idzDo(rekord))
            return false;
        zaplaty.ForceRecLock();
        zaplaty.UsunRekord();
    }
    FunkcjeRozliczenia::aktualizujZaplacono(dokument);
    transakcja.zatwierdz();
    return true;
}

void ZapisZaplat::dopiszWiersz(ObszarRoboczy& zaplaty, const KluczDokumentu& klucz, const Zaplata& zaplata)
{
    // A payment without its date belongs to no day of any statement, balance or interest period.
    if (zaplata.data.pusta())
        throw BladMagazynu("Zapłata za dokument " + Przytnij(klucz.numerDok) + " nie ma daty; nie została zapisana.");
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
}
