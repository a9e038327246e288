#pragma once
// DrukujRozliczeniePotwierdzenieSalda: the balance confirmation as a letter to the contractor:
// the firm as sender and the contractor as addressee side by side, the place and date, the
// open documents as of the date with their amounts (receivables positive, payables negative)
// and the balance, then the request to confirm it and a part the contractor fills in and signs:
// agreement, or disagreement with its own balance. Places for both signatures at the foot.

#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"

class Wydruk;

struct PozycjaSaldaDoDruku {
    std::string numer{};
    Data data{};
    Liczba kwota{};
};

struct PotwierdzenieSaldaDoDruku {
    std::string nazwaSkr{};
    Data naDzien{};
    Data dataWystawienia{};
    std::vector<PozycjaSaldaDoDruku> pozycje{};
    Liczba saldo{};
};

Wydruk WydrukPotwierdzeniaSalda(const PotwierdzenieSaldaDoDruku& potwierdzenie);
void DrukujRozliczeniePotwierdzenieSalda(const PotwierdzenieSaldaDoDruku& potwierdzenie);
