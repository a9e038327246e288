/*
 * Both functions ask Waluta::krajowa first, so a home-currency amount is neither multiplied nor
 * looked up.
 */
#include "host/ledger/kursy.h"

#include "host/ledger/waluta.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

Liczba Kursy::przelicz(const Liczba& kwota, const Liczba& kurs, std::string_view waluta)
{
    if (Waluta::krajowa(waluta) || kurs.zero())
        return kwota;
    return Zaokraglij(kwota * kurs, 2);
}

std::optional<KursWaluty> Kursy::kursPrzed(std::string_view waluta, const Data& dzien)
{
    if (Waluta::krajowa(waluta))
        return std::nullopt;
    const std::string kod = Wielkie(Przytnij(waluta));
    // Order 1 is WALUTA+DATA: the first rate of the day or later, and the one before it.
    auto kursy = OtworzZbior("KURSY");
    kursy.ustawPorzadek(1);
    // With rates on the 8th and the 10th, asking before the 10th lands on the 10th and steps back
    // to the 8th; when the seek runs off the end, the table's last row is the candidate.
    kursy.szukaj({kod, dzien}, true);
    if (kursy.eof()) {
        if (!kursy.idzNaKoniec())
            return std::nullopt;
    } else {
        kursy.pomin(-1);
        if (kursy.bof())
            return std::nullopt;
    }
    // The candidate may belong to another currency, when this one has no earlier rate.
    if (kursy[WALUTA] != kod || !(kursy[DATA] < dzien))
        return std::nullopt;
    return KursWaluty{kursy[KURS], kursy[TABELA], kursy[DATA]};
}
