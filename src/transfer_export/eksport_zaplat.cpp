#include "transfer_export/eksport_zaplat.h"

#include "host/windows/dialogi.h"

std::shared_ptr<EksportZaplat> EksportZaplat::nowy()
{
    return std::make_shared<EksportZaplat>();
}

void EksportZaplat::dodajWiersz(const ObszarRoboczy& /*unused*/)
{
    ++wierszy_;
}

void EksportZaplat::eksport()
{
    Powiadomienie("Eksport przelewów nie jest jeszcze dostępny.");
}
