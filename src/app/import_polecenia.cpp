#include "app/import_polecenia.h"

#include "host/ledger/funkcje_rozliczenia.h"

#include <cstdio>
#include <functional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "app/dane_firmy.h"
#include "host/ledger/klucz_dokumentu.h"
#include "host/tables/dsv_import.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

namespace {

struct PorzadekKluczy {
    bool operator()(const KluczDokumentu& a, const KluczDokumentu& b) const
    {
        return std::tie(a.rok, a.nazwaSkr, a.numerDok, a.dataDok) < std::tie(b.rok, b.nazwaSkr, b.numerDok, b.dataDok);
    }
};

// The settled document a row names, for the tables whose rows change a document's paid amount.
std::optional<KluczDokumentu> dokumentWiersza(std::string_view tabela, const ObszarRoboczy& o)
{
    if (tabela == "ZAPLATK")
        return KluczDokumentu{o[NAZWA_SKR], o[NUMER_DOK], o[DATA_DOK], *o.rokRekordu()};
    if (tabela == "DZIENNIK" || tabela == "WPISY")
        return KluczDokumentu{o[NAZWA_SKR], o[NUMER_DOK], o[DATA], *o.rokRekordu()};
    if (tabela == "OBROTYD")
        return KluczDokumentu{o[NAZWA_SKR], o[FAKTURA], o[DATA_FAKT], *o.rokRekordu()};
    return std::nullopt;
}

// The date that a row of these tables cannot be without: a payment, a cash document, a bank
// operation and a compensation belong to a day, and so does the document a compensation line
// names.
struct DataWymagana {
    const char* tabela;
    const char* pole;
};
constexpr DataWymagana DatyWymagane[] = {
    {"ZAPLATK", "DATA"}, {"KASA", "DATA"}, {"BANK", "DATA"}, {"KOMPENS", "DATA_DOK"}, {"KompensP", "DATA_DOK"},
};

int blad(const std::string& komunikat)
{
    std::fprintf(stderr, "%s\n", JednaLinia(komunikat).c_str());
    return 1;
}

}   // namespace

std::string ImportujTabele(const std::string& nazwa, const std::string& plik, const std::function<void()>& otworzDane)
{
    const OpisTabeli* tabela = ZnajdzDefinicje(nazwa);
    if (!tabela || tabela->tymczasowa)
        throw std::runtime_error("Nieznana tabela \u201e" + nazwa + "\u201d.");

    DsvImport import;
    import.toTable(tabela->nazwa);
    import.tylkoPolaTabeli();
    // A date field given its own name as a header must have a column, and a value in every row.
    for (const auto& d : DatyWymagane)
        if (Wielkie(tabela->nazwa) == Wielkie(d.tabela))
            import.addDefault(d.pole, {d.pole});
    std::set<KluczDokumentu, PorzadekKluczy> dokumenty;
    import.afterAppend([&](ObszarRoboczy& o) {
        if (auto klucz = dokumentWiersza(tabela->nazwa, o); klucz && !Przytnij(klucz->numerDok).empty())
            dokumenty.insert(std::move(*klucz));
});
if (!import.sprawdz(plik))
    throw std::runtime_error(plik + ": " + import.blad());
if (otworzDane)
    otworzDane();
Transakcja transakcja;
if (!import.zapisz())
    throw std::runtime_error(plik + ": " + import.blad());
// Every document whose payments or settlement rows the file changed gets its paid amount
// brought up to date, inside the import's transaction.
FunkcjeRozliczenia::aktualizujZaplacono(std::vector<KluczDokumentu>(dokumenty.begin(), dokumenty.end()));
transakcja.zatwierdz();
return import.podsumowanie();
}

int ImportujZWierszaPolecen(const Opcje& opcje)
{
    const auto& [nazwa, plik] = *opcje.import;
    try {
        const std::string wynik = ImportujTabele(nazwa, plik, [&] { OtworzDaneFirmy(opcje); });
        std::printf("%s\n", wynik.c_str());
        return 0;
    } catch (const std::exception& e) {
        return blad(UkryjHaslo(e.what(), opcje.dane.value_or("")));
    }
}
