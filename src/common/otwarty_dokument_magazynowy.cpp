/*
 * Tests whether the current record is an open stock document: the trimmed symbol has to be on the
 * list of the requested side, and only then are posting, invoice and settlement looked at.
 */
#include "common/otwarty_dokument_magazynowy.h"

#include <algorithm>
#include <array>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

bool SymbolRodzaju(std::string_view symbol, TypRozrachunku rozlTyp)
{
    static constexpr std::array<std::string_view, 6> sprzedaz = {"WZ", "KWZ", "FA", "KFA", "WZ+", "FA+"};
    static constexpr std::array<std::string_view, 4> zakup = {"PZ", "KPZ", "RR", "KRR"};
    const std::string s = Przytnij(symbol);
    const auto jest = [&s](const auto& lista) { return std::find(lista.begin(), lista.end(), s) != lista.end(); };
    // A type that is neither receivable nor payable matches no symbol, not even one on the
    // purchase list.
    return rozlTyp == TypRozrachunku::Naleznosc ? jest(sprzedaz)
                                                : rozlTyp == TypRozrachunku::Zobowiazanie && jest(zakup);
}

bool OtwartyDokumentMagazynowy(const ObszarRoboczy& rekord, TypRozrachunku rozlTyp)
{
    return SymbolRodzaju(rekord[SYMBOL], rozlTyp) && rekord[STAN].zero() && !Przytnij(rekord[FAKTURA]).empty()
           && FunkcjeRozliczenia::nieRozliczony(rekord);
}
