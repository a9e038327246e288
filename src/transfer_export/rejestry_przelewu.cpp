#include "transfer_export/rejestry_przelewu.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "transfer_export/eksport_polecenia_przelewu.h"

namespace {

std::string bezpieczny(std::string_view tekst)
{
    return EksportPoleceniaPrzelewu::bezpieczny(tekst);
}

// "Lipowa 7/2": the bar only between a house and a flat number; a flat number without a
// house number follows the street with no blank ("Lipowa2").
std::string liniaUlicy(const std::string& ulica, const std::string& nrDomu, const std::string& nrLokalu)
{
    std::string w = Przytnij(Przytnij(ulica) + " " + Przytnij(nrDomu));
    if (!Przytnij(nrDomu).empty() && !Przytnij(nrLokalu).empty())
        w += "/";
    w += Przytnij(nrLokalu);
    return Przytnij(w);
}

// Postal code and town; not trimmed again, so an empty code leaves one leading blank.
std::string miejscowosc(const std::string& kod, const std::string& miasto)
{
    return Przytnij(kod) + " " + Przytnij(miasto);
}

// Past this many contractors one pass over the register is cheaper than a query for each.
constexpr std::size_t OdbiorcyNaJednoPrzejscie = 64;

AdresRejestru adresKlienta(const ObszarRoboczy& klient)
{
    return {.nazwa = bezpieczny(klient[NAZWA_PEL]),
            .ulica = bezpieczny(klient[ADRES]),
            .miejscowosc = miejscowosc(bezpieczny(klient[KOD]), bezpieczny(klient[MIASTO]))};
}

std::optional<AdresRejestru> czytajOdbiorce(const std::string& nazwaSkr)
{
    // A row without a short name names no contractor, even one stored with an empty name.
    if (Przytnij(nazwaSkr).empty())
        return std::nullopt;
    auto klient = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(nazwaSkr)});
    if (!klient)
        return std::nullopt;
    return adresKlienta(klient);
}

std::optional<AdresRejestru> czytajFirme()
{
    auto firma = OtworzZbior("FIRMA");
    if (!firma)
        return std::nullopt;
    return AdresRejestru{
        .nazwa = bezpieczny(firma[NAZWAPELNA]),
        .ulica = liniaUlicy(bezpieczny(firma[ULICA]), bezpieczny(firma[NRDOMU]), bezpieczny(firma[NRLOKALU])),
        .miejscowosc = miejscowosc(bezpieczny(firma[KOD]), bezpieczny(firma[MIEJSCOWOS]))};
}

}   // namespace

const std::optional<AdresRejestru>& RejestryPrzelewu::odbiorca(const std::string& nazwaSkr)
{
    // Keyed as the storage compares: trailing blanks do not count.
    const std::string klucz = PrzytnijPrawo(nazwaSkr);
    auto it = odbiorcy_.find(klucz);
    if (it == odbiorcy_.end())
        it = odbiorcy_.emplace(klucz, czytajOdbiorce(klucz)).first;
    return it->second;
}

void RejestryPrzelewu::wczytajOdbiorcow(const std::vector<std::string>& nazwySkr)
{
    std::unordered_map<std::string, std::optional<AdresRejestru>> brakujace;
    for (const auto& n : nazwySkr) {
        const std::string klucz = PrzytnijPrawo(n);
        if (!odbiorcy_.contains(klucz))
            brakujace.emplace(klucz, std::nullopt);
    }
    if (brakujace.size() <= OdbiorcyNaJednoPrzejscie)
        return;
    auto klient = OtworzZbior("KLIENT");
    klient.czytajTylkoPola(NAZWA_SKR, NAZWA_PEL, ADRES, KOD, MIASTO);
    for (bool jest = klient.idzNaPoczatek(); jest; jest = klient.pomin()) {
        const auto it = brakujace.find(PrzytnijPrawo(klient[NAZWA_SKR]));
        // The first of two records with one short name, as a query's first row would be.
        if (it != brakujace.end() && !it->second && !Przytnij(it->first).empty())
            it->second = adresKlienta(klient);
    }
    odbiorcy_.merge(brakujace);
}

const std::optional<AdresRejestru>& RejestryPrzelewu::firma()
{
    if (!firma_)
        firma_ = czytajFirme();
    return *firma_;
}
