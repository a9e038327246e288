// The temporary table's database at work: files attached to copy rows from, each order built
// when it is first used, and the built orders kept in step with every write.

#include "host/tables/baza_tymczasowa.h"

#include <algorithm>
#include <utility>

std::optional<std::string> BazaTymczasowa::dolacz(const std::string& plik)
{
    // A file attached earlier keeps its alias, so asking again costs no second ATTACH.
    for (std::size_t i = 0; i < dolaczone.size(); ++i)
        if (dolaczone[i] == plik)
            return alias(i);
    // The second try comes after odlacz has freed what it can, so one refusal by the engine is not
    // yet final.
    for (int proba = 0; proba < 2; ++proba) {
        if (proba)
            odlacz();
        // A freed slot is used before the list grows: with {"a", "", "c"} the index is 1 and the
        // alias "z2"; with no gap it is 3 and "z4".
        auto wolne = std::find(dolaczone.begin(), dolaczone.end(), std::string());
        const auto i = static_cast<std::size_t>(wolne - dolaczone.begin());
        try {
            polaczenie->wykonaj("ATTACH DATABASE ?1 AS " + alias(i), {plik});
        } catch (const BladMagazynu&) {
            continue;   // the engine's limit of attached files
        }
        // The list changes only after ATTACH has succeeded, so a failed try leaves no false entry.
        if (wolne == dolaczone.end())
            dolaczone.push_back(plik);
        else
            *wolne = plik;
        return alias(i);
    }
    return std::nullopt;
}

void BazaTymczasowa::odlacz()
{
    for (std::size_t i = 0; i < dolaczone.size(); ++i) {
        if (dolaczone[i].empty())
            continue;
        try {
            polaczenie->wykonajSkrypt("DETACH DATABASE " + alias(i));
            // The slot is emptied, not erased, because a file's position gives its alias and
            // erasing would rename those after it.
            dolaczone[i].clear();
        } catch (const BladMagazynu&) {
            // Read in the transaction under way; let go of at its end.
        }
    }
}

PorzadekTymczasowej* BazaTymczasowa::porzadek(int n)
{
    const auto i = static_cast<std::size_t>(n);
    if (n <= 0 || i > porzadki.size() || opis->porzadki[i - 1].pola.empty())
        return nullptr;
    // A reference to the slot, so that the order built below stays there for later calls.
    auto& p = porzadki[i - 1];
    if (!p) {
        std::vector<OpisPola> pola;
        for (const auto& nazwa : opis->porzadki[i - 1].pola)
            pola.push_back(opis->pola[static_cast<std::size_t>(opis->indeksPola(nazwa))]);
        p = std::make_unique<PorzadekTymczasowej>(*polaczenie, "\"T\"", std::move(pola));
    }
    return p.get();
}

std::int64_t BazaTymczasowa::zapisz(std::int64_t rekord, const std::function<std::int64_t()>& zapis)
{
    try {
        // Stays empty for orders not built and for an appended row, which has no earlier key.
        std::vector<std::optional<std::string>> przed(porzadki.size());
        for (std::size_t i = 0; i < porzadki.size(); ++i)
            if (porzadki[i] && rekord)
                przed[i] = porzadki[i]->klucz(rekord);
        rekord = zapis();
        for (std::size_t i = 0; i < porzadki.size(); ++i) {
            if (!porzadki[i])
                continue;
            const auto po = porzadki[i]->klucz(rekord);
            // A write that left this order's fields alone needs no move in it.
            if (po == przed[i])
                continue;
            if (przed[i])
                porzadki[i]->usun(*przed[i], rekord);
            if (po)
                porzadki[i]->dodaj(*po, rekord);
        }
        return rekord;
    } catch (...) {
        // The failure may have come between usun and dodaj, so no built order can be relied on;
        // porzadek builds them anew.
        porzuc();
        throw;
    }
}
