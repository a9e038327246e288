#pragma once
// The firm and contractor that the interest windows and letters are tested with: the rates of
// 11.5 % from 2020 and 12.25 % from 1 April 2026, the firm with its address and default account,
// and the contractor ALFA with its full name, address and e-mail address.

#include <string>

#include "host/values/data.h"
#include "support/magazyny.h"

void DopiszStawke(const Data& od, const char* stawka);
void DopiszFirmeIKontrahenta(const std::string& email = "ksiegowosc@alfa.test");
void UstawEmailKontrahenta(const std::string& nazwaSkr, const std::string& email);

class PismaOdsetkowe : public NaMagazynach {
protected:
    void SetUp() override;
};
