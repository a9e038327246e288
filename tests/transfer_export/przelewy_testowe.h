#pragma once
// Company data for the transfer line tests: the firm and the contractor HURT of the reference
// example, a way to change them, and a reading of a line into its sixteen fields.

#include <string>
#include <vector>

#include "support/magazyny.h"
#include "transfer_export/wiersz_przelewu.h"

struct Firma {
    std::string nazwa = "Biuro Rachunkowe Testowe";
    std::string ulica = "Lipowa", nrDomu = "7", nrLokalu = "2";
    std::string kod = "00-950", miejscowosc = "Warszawa";
};

struct Klient {
    std::string nazwaSkr = "HURT";
    std::string nazwa = "Hurtownia Przykładowa Sp. z o.o.";
    std::string adres = "ul. Polna 5";
    std::string kod = "30-001", miasto = "Kraków";
};

// The firm record and HURT written afresh for each test.
class DanePrzelewow : public NaMagazynach {
protected:
    void SetUp() override;
    static void zapiszFirme(const Firma& f);   // replaces the one record
    static void dopiszKlienta(const Klient& k);
};

// The reference row: 16 March 2020, 1234.50 from the firm's account to HURT's, for FV 12/03/2020;
// both names left to the registers.
WierszPrzelewu WierszPrzykladowy();

// The fields of a line split at the commas outside double quotes; the line must end with CR LF,
// which is not part of the last field. Quotes are kept.
std::vector<std::string> PolaLinii(const std::string& linia);
