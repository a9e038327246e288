/*
 * Links a payment and its cash document, in both directions, by comparing rows stored under the
 * same document key. A search takes the sign from the document's journal type, lists the years to
 * try and queries them one by one until a row passes ZaplataWKasie::pasuje.
 * ZaplataDokumentuKasowego negates the cash amount of a payable, DokumentKasowyZaplaty the stored
 * KWOTA, and both therefore compare in the payment's sign. Nothing is written, and no match in the
 * years tried gives nullopt.
 */
#include "cash/zaplata_dokumentu_kasowego.h"

#include <algorithm>
#include <vector>

#include "host/ledger/kwota.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/ledger/waluta.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

// The settlement type of the document: its journal rows of its year, posted first.
TypRozrachunku typRozliczenia(const KluczDokumentu& k)
{
    // A row whose ROZL_TYP is zero settles nothing: the search goes on through the other rows and
    // then WPISY. Brak, when no row has a type, counts as a receivable for both callers, since
    // they test only for Zobowiazanie.
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        auto q =
            XQL(std::string("FROM ") + tabela + " WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                {k.rok, k.nazwaSkr, k.numerDok, k.dataDok});
        while (q.XqlNext())
            if (!q[ROZL_TYP].zero())
                return TypRozrachunkuZ(q[ROZL_TYP]);
    }
    return TypRozrachunku::Brak;
}

constexpr const char* ZaplatyDokumentu =
    "FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";
constexpr const char* KasaDokumentu = "FROM KASA WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";

// The first row of a query on the document's key in one year that `pasuje` takes.
template <typename Pasuje>
std::optional<std::int64_t> pierwszy(const char* zapytanie, const KluczDokumentu& k, int rok, Pasuje pasuje)
{
    // The year is given apart from the key because DokumentKasowyZaplaty also looks in years other
    // than k.rok.
    auto q = XQL(zapytanie, {rok, k.nazwaSkr, k.numerDok, k.dataDok});
    while (q.XqlNext())
        if (pasuje(q))
            return q.rekord();
    return std::nullopt;
}

std::vector<int> lataDanych()
{
    auto lata = Magazyn::biezacy().lata();
    std::sort(lata.begin(), lata.end());
    return lata;
}

}   // namespace

ZaplataWKasie ZaplataWKasie::z(const Liczba& kwota, std::string_view waluta, const Liczba& kurs, const Data& data)
{
    // A home-currency amount ignores the rate. A foreign 100 at 4.25 gives 425; with a zero rate
    // the złoty stay unknown.
    if (Waluta::krajowa(waluta))
        return {kwota, data};
    if (kurs.zero())
        return {std::nullopt, data};
    return {Kwota(kwota, waluta).wZlotych(kurs).liczba(), data};
}

ZaplataWKasie ZaplataWKasie::czytaj(const ObszarRoboczy& zaplata)
{
    return z(zaplata[KWOTA], zaplata[WALUTA], zaplata[KURS], zaplata[DATA]);
}

bool ZaplataWKasie::pasuje(const Liczba& kwotaKasy, const Data& dataKasy) const
{
    // The day decides only when the złoty are unknown; a known amount matches whatever the day.
    return zlote ? kwotaKasy == *zlote : dataKasy == data;
}

std::optional<RekordRoku> ZaplataDokumentuKasowego(const DokumentKasowy& d, int rokKasy)
{
    // A blank number and a blank symbol together end the search; either one filled in is enough to
    // go on.
    if (Przytnij(d.numerDok).empty() && Przytnij(d.nazwaSkr).empty())
        return std::nullopt;
    auto lata = lataDanych();
    // Newest first: with data for 2022 to 2025 and rokKasy 2024 the years tried are 2024, 2023,
    // 2022.
    std::reverse(lata.begin(), lata.end());
    for (const int rok : lata) {
        if (rok > rokKasy)
            continue;
        // The type is read again for each year, as it belongs to that year's document. For a
        // payable, a cash KWOTA of -500 looks for a payment of 500.
        const KluczDokumentu k{d.nazwaSkr, d.numerDok, d.dataDok, Rok(rok)};
        const Liczba kwotaZaplaty = typRozliczenia(k) == TypRozrachunku::Zobowiazanie ? -d.kwota : d.kwota;
        const auto zapisuje = [&](const ObszarRoboczy& q) {
            return ZaplataWKasie::czytaj(q).pasuje(kwotaZaplaty, d.data);
        };
        if (const auto rekord = pierwszy(ZaplatyDokumentu, k, rok, zapisuje))
            return RekordRoku{rok, *rekord};
    }
    return std::nullopt;
}

std::optional<RekordRoku> DokumentKasowyZaplaty(const KluczDokumentu& klucz, const ZaplataWKasie& zaplata)
{
    const int rokDokumentu = klucz.rok.numer();
    const KluczDokumentu& k = klucz;
    const bool zobowiazanie = typRozliczenia(k) == TypRozrachunku::Zobowiazanie;
    const auto zapisuje = [&](const ObszarRoboczy& q) {
        return zaplata.pasuje(zobowiazanie ? -q[KWOTA] : q[KWOTA], q[DATA]);
    };
    const Data& dataZaplaty = zaplata.data;
    const auto lata = lataDanych();
    std::vector<int> kolejnosc;
    // Years without data and repeats are left out. A document of 2023 paid in 2025, with data for
    // 2022 to 2025, is looked for in 2025, 2023, then 2024.
    for (const int rok : {dataZaplaty.pusta() ? 0 : dataZaplaty.rok(), rokDokumentu})
        if (std::find(lata.begin(), lata.end(), rok) != lata.end()
            && std::find(kolejnosc.begin(), kolejnosc.end(), rok) == kolejnosc.end())
            kolejnosc.push_back(rok);
    // A cash document is never written before the year of the document it pays.
    for (const int rok : lata)
        if (rok > rokDokumentu && std::find(kolejnosc.begin(), kolejnosc.end(), rok) == kolejnosc.end())
            kolejnosc.push_back(rok);
    for (const int rok : kolejnosc)
        if (const auto rekord = pierwszy(KasaDokumentu, k, rok, zapisuje))
            return RekordRoku{rok, *rekord};
    return std::nullopt;
}
