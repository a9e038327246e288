#include "payments/zapis_zaplat.h"

#include <algorithm>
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
        wgLat[z.dokument.rokLubBiezacy()].push_back(&z);
    std::vector<KluczDokumentu> zaplacone;
    for (const auto& [rok, zaplatyRoku] : wgLat) {
        auto tabela = ObszarRoboczy::otworz("ZAPLATK", rok);
        for (const auto* z : zaplatyRoku) {
            dopiszWiersz(tabela, z->dokument, z->zaplata);
            KluczDokumentu k = z->dokument;
            k.rok = rok.numer();
            if (std::find(zaplacone.begin(), zaplacone.end(), k) == zaplacone.end())
                zaplacone.push_back(std::move(k));
        }
        tabela.ZamknijZbior();
    }
    for (const auto& k : zaplacone)
        FunkcjeRozliczenia::aktualizujZaplacono(k);
    transakcja.zatwierdz();
}

bool ZapisZaplat::usun(const KluczDokumentu& dokument, std::int64_t rekord)
{
    Transakcja transakcja;
    {
        auto zaplaty = ObszarRoboczy::otworz("ZAPLATK", dokument.rokLubBiezacy());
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
