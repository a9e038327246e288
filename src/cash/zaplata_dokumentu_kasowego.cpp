#include "cash/zaplata_dokumentu_kasowego.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

// The settlement type of the document: its journal rows, posted first.
int typRozliczenia(const KluczDokumentu& k)
{
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        auto q =
            XQL(std::string("FROM ") + tabela + " WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                {k.rok, k.nazwaSkr, k.numerDok, k.dataDok});
        while (q.XqlNext())
            if (!q[ROZL_TYP].zero())
                return static_cast<int>(q[ROZL_TYP].calkowita());
    }
    return 0;
}

}   // namespace

std::optional<std::int64_t> ZaplataDokumentuKasowego(const DokumentKasowy& d)
{
    if (Przytnij(d.numerDok).empty() && Przytnij(d.nazwaSkr).empty())
        return std::nullopt;
    const KluczDokumentu k = d.kluczDokumentu();
    const Liczba kwotaZaplaty = typRozliczenia(k) == 2 ? -d.kwota : d.kwota;
    auto q = XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                 {k.rok, k.nazwaSkr, k.numerDok, k.dataDok});
    while (q.XqlNext())
        if (q[KWOTA] == kwotaZaplaty)
            return q.rekord();
    return std::nullopt;
}

std::optional<std::int64_t> DokumentKasowyZaplaty(const KluczDokumentu& k, const Liczba& kwotaZaplaty)
{
    const Liczba kwotaKasy = typRozliczenia(k) == 2 ? -kwotaZaplaty : kwotaZaplaty;
    auto q = XQL("FROM KASA WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                 {k.rokLubBiezacy(), k.nazwaSkr, k.numerDok, k.dataDok});
    while (q.XqlNext())
        if (q[KWOTA] == kwotaKasy)
            return q.rekord();
    return std::nullopt;
}
