#include "host/ledger/wiersze_terminarza.h"

#include <string>
#include <unordered_set>

#include "host/values/tekst.h"

WierszeTerminarza::WierszeTerminarza(TypRozrachunku rozlTyp) : rozlTyp_(rozlTyp) {}

WierszeTerminarza::Wiersze WierszeTerminarza::wczytaj()
{
    auto& magazyn = Magazyn::biezacy();
    const auto przed = magazyn.wersjaDanych();
    auto wiersze = std::make_shared<std::vector<WierszTerminarza>>(
        rozlTyp_ == TypRozrachunku::Naleznosc ? FunkcjeRozliczenia::przygotujTerminarzNaleznosciWPamieci()
                                              : FunkcjeRozliczenia::przygotujTerminarzZobowiazanWPamieci());
    // The rows are read year by year: a write in between would leave them of no one moment.
    const auto po = magazyn.wersjaDanych();
    wersja_ = przed && przed == po ? po : std::nullopt;
    wiersze_ = wersja_ ? wiersze : nullptr;
    return wiersze;
}

WierszeTerminarza::Wiersze WierszeTerminarza::bezRozliczonych(const std::function<Rozliczone()>& zapis)
{
    auto& magazyn = Magazyn::biezacy();
    const auto przed = magazyn.wersjaDanych();
    const Rozliczone rozliczone = zapis();
    const auto po = magazyn.wersjaDanych();
    // Nobody else committed from the read to the end of the write, and this workstation wrote
    // nothing between the read and the write.
    if (!wiersze_ || !wersja_ || !przed || !po || przed->obce != wersja_->obce || po->obce != wersja_->obce
        || przed->wlasne != wersja_->wlasne)
        return nullptr;
    // A document settled some other way could still show, so only a full read can tell.
    if (rozliczone.osobno)
        return nullptr;
    const auto klucz = [](int rok, std::string_view nazwaSkr, std::string_view numerDok, const Data& data) {
        return std::to_string(rok) + '\x1f' + PrzytnijPrawo(nazwaSkr) + '\x1f' + PrzytnijPrawo(numerDok) + '\x1f'
               + std::to_string(data.numer());
    };
    std::unordered_set<std::string> klucze;
    for (const auto& [k, typ] : rozliczone.dokumenty) {
        if (typ != rozlTyp_)
            return nullptr;
        klucze.insert(klucz(k.rok.numer(), k.nazwaSkr, k.numerDok, k.dataDok));
    }
    // The rows handed out are read only; the kept ones are changed only where nobody else holds them.
    if (wiersze_.use_count() > 1)
        wiersze_ = std::make_shared<std::vector<WierszTerminarza>>(*wiersze_);
    std::erase_if(*wiersze_, [&](const WierszTerminarza& w) {
        return klucze.contains(klucz(w.rok, w.nazwaSkr, w.numerDok, w.data));
    });
    wersja_ = po;
    return wiersze_;
}
