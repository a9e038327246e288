/*
 * Turns plain documents into the rows of the note and the reminder, touching neither tables nor
 * windows. Both builders sort by document date, keep the given order within one day and append
 * totals. PrzelaczDokument later edits the note's rows in place, relying on the group numbers and
 * on the final total that WierszeNoty left there.
 */
#include "interest/wiersze_pism.h"

#include <algorithm>

std::vector<WierszNoty> WierszeNoty(std::vector<DokumentNoty> dokumenty)
{
    std::stable_sort(dokumenty.begin(), dokumenty.end(),
                     [](const DokumentNoty& a, const DokumentNoty& b) { return a.data < b.data; });
    std::vector<WierszNoty> wiersze;
    int grupa = 0;
    Liczba razem;
    for (const auto& d : dokumenty) {
        if (d.okresy.empty())
            continue;
        // Counted only for documents with periods, so a skipped one leaves no gap.
        ++grupa;
        Liczba suma;
        for (std::size_t i = 0; i < d.okresy.size(); ++i) {
            const auto& o = d.okresy[i];
            WierszNoty w{
                .kwota = o.kwota, .od = o.od, .do_ = o.do_, .stawka = o.stawka, .odsetki = o.odsetki, .grupa = grupa};
            if (i == 0) {
                w.numerDok = d.numerDok;
                w.data = d.data;
                w.wartosc = d.wartosc;
                w.termin = d.termin;
            }
            suma += o.odsetki;
            wiersze.push_back(w);
        }
        wiersze.push_back({.numerDok = TekstRazem, .odsetki = suma, .grupa = grupa});
        razem += suma;
    }
    if (grupa > 1)
        wiersze.push_back({.numerDok = TekstRazem, .odsetki = razem, .grupa = 0});
    return wiersze;
}

void PrzelaczDokument(std::vector<WierszNoty>& wiersze, int grupa)
{
    if (wiersze.empty() || grupa == 0)
        return;
    Liczba suma;
    for (auto& w : wiersze) {
        // The document's total row changes sign together with its periods, so a second call with
        // either sign restores them all.
        if (w.grupa == grupa || w.grupa == -grupa)
            w.grupa = -w.grupa;
        // Total rows are left out, or their interest would count twice.
        if (!w.razem() && w.grupa > 0)
            suma += w.odsetki;
    }
    // With documents of 10 and 5, unmarking the second leaves 10 here, while its own total still
    // says 5. A single document has no grand total, so its own total row becomes 0.
    wiersze.back().odsetki = suma;
}

std::vector<WierszWezwania> WierszeWezwania(std::vector<WierszWezwania> dokumenty)
{
    struct Suma {
        std::string waluta;
        Liczba wartosc;
        Liczba zaplacono;
    };
    std::vector<Suma> sumy;
    // Summed before sorting, so the totals follow the order in which the currencies arrive, not
    // the dates.
    for (const auto& d : dokumenty) {
        auto s = std::find_if(sumy.begin(), sumy.end(), [&](const Suma& x) { return x.waluta == d.waluta; });
        if (s == sumy.end())
            s = sumy.insert(sumy.end(), {d.waluta, Liczba(), Liczba()});
        s->wartosc += d.wartosc;
        s->zaplacono += d.zaplacono;
    }
    std::stable_sort(dokumenty.begin(), dokumenty.end(),
                     [](const WierszWezwania& a, const WierszWezwania& b) { return a.data < b.data; });
    // A total asks for what is owed in its currency, so only one that is owed gets it.
    for (const auto& s : sumy)
        if ((s.wartosc - s.zaplacono).znak() > 0)
            dokumenty.push_back(
                {.numerDok = TekstRazem, .wartosc = s.wartosc, .zaplacono = s.zaplacono, .waluta = s.waluta});
    return dokumenty;
}
